/*
 * Builds the settings screen from a small table: each row pairs a button's id and its two labels
 * with the action behind it, and one loop turns the rows into a column of buttons under the title.
 * A press plays the tap sound and then runs its row's action, which either changes scene or opens
 * the privacy page. The home button and the memory line are added last.
 */
#include <memory>

#include "MemoryLine.h"
#include "engine/app/App.h"
#include "engine/device/Device.h"
#include "infohelp/generaldata.h"
#include "screens/ShellScenes.h"
#include "screens/ShellScreen.h"
#include "services/GameState.h"
#include "services/Palette.h"
#include "services/SoundBank.h"
#include "services/Values.h"
#include "services/config.h"

namespace game {

namespace {

class Settingz : public shell::Screen {
public:
    void create() override {
        bank_.load(sounds::tap);
        auto* v = &view();
        const float cx = G().W / 2;
        shell::whiteBackground(v);
        const auto& gd = infohelp::generaldata();
        auto title = shell::titleAt(v, greek() ? gd.settingsgreek : gd.settingsenglish, 50);
        struct Entry {
            const char *id, *greek, *english;
            std::function<void()> fn;
        };
        const Entry entries[] = {
            {"languages", "Αλλαγή Γλώσσας", "Change Language",
             [] {
                 // 0 makes the language screen ask again, even after a restart.
                 values::write(values::languagechosen, 0);
                 eng::app().scenes.gotoScene("languagez", eng::Effect::slideLeft(800));
             }},
            {"ads", "Διαφημίσεις", "Ads Experience",
             [this] {
                 eng::app().scenes.gotoScene(greek() ? "gdprcheckE" : "gdprcheckA", eng::Effect::slideLeft(800));
             }},
            {"ppolicy", "Privacy Policy", "Privacy Policy",
             [] { eng::device().openURL(config::settings().privacyPage); }},
        };
        // This is the first button's centre. Each further one lies 131 / 2 + 80 = 145.5 lower,
        // which leaves 80 - 65.5 = 14.5 clear between neighbours.
        float y = shell::bottomOf(*title) + 130;
        for (const auto& e : entries) {
            // The action is copied out of the row because the table is local to create(), while
            // the press comes after it has returned; a captured reference to the row would dangle
            // by then.
            auto fn = e.fn;
            auto b = shell::blueButton(
                v, greek() ? e.greek : e.english, 350, 131,
                [this, fn] {
                    bank_.play(sounds::tap);
                    fn();
                },
                e.id);
            b->x = cx;
            b->y = y;
            y += 131 / 2.f + 80;  // the next centre lies 80 below this one's bottom edge
        }
        addHomeButton(eng::Effect::crossFade(1000));
        addMemoryLine();
    }
};

}  // namespace

std::unique_ptr<eng::Scene> settingz() { return std::make_unique<Settingz>(); }

}  // namespace game
