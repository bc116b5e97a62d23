/*
 * Lets the player choose a language, stores it and sends them to the consent question or past it.
 * Stored values are read on construction and acted on at two points: show() moves on at once if a
 * language was stored before, and choose() decides the next scene after a press. The choice is 1
 * for Greek and 2 for English, and the base class's greek() tests for that 1.
 */
#include <memory>
#include <optional>

#include "ButtonPresets.h"
#include "engine/app/App.h"
#include "engine/device/Device.h"
#include "screens/ShellScenes.h"
#include "screens/ShellScreen.h"
#include "services/GameState.h"
#include "services/Palette.h"
#include "services/SoundBank.h"
#include "services/Values.h"

namespace game {

namespace {

class Languagez : public shell::Screen {
public:
    Languagez() : shell::Screen(shell::Music::LeaveAlone) {
        consent_ = values::read(values::gdprchecks);
        gdpr_ = eng::device().preferenceBool("app", "gdpr_result");
    }

    void create() override {
        shell::whiteBackground(&view());
        bank_.load(sounds::tap);
        const float cx = G().W / 2, cy = G().H / 2;
        button("english", "ENGLISH", palette::red, cx, cy - 80, 2);
        button("greek", "ΕΛΛΗΝΙΚΑ", palette::blue, cx, cy + 80, 1);
    }

    // A language already chosen passes straight on.
    void show(eng::ScenePhase phase) override {
        shell::Screen::show(phase);
        // language_ holds what was stored before this visit; 0 means no choice yet.
        if (phase == eng::ScenePhase::Did && language_ > 0) leave("mainOriginal");
    }

private:
    void button(const char* id, const char* label, eng::Color colour, float x, float y, int choice) {
        auto b = presets::newOutlineButton(&view(), {.id = id,
                                                     .label = label,
                                                     .width = 300,
                                                     .height = 60,
                                                     .labelSize = 38,
                                                     .colour = colour,
                                                     .onRelease = [this, choice] { choose(choice); }});
        b->x = x;
        b->y = y;
    }

    void choose(int language) {
        if (chosen_) return;  // one choice per visit
        chosen_ = true;
        bank_.play(sounds::tap);
        values::write(values::languagechosen, language);
        // The consent question is skipped if it was answered: a yes shows as a true preference, a
        // no as gdprchecks 2. An unset preference counts as false, so with gdprchecks 0 a first
        // choice of Greek leads to gdprcheckE.
        const bool answered = gdpr_.value_or(false) || consent_ == 2;
        leave(answered ? "mainOriginal" : language == 1 ? "gdprcheckE" : "gdprcheckA");
    }

    void leave(const char* next) { eng::app().scenes.gotoScene(next); }

    int consent_ = 0;
    std::optional<bool> gdpr_;
    bool chosen_ = false;
};

}  // namespace

std::unique_ptr<eng::Scene> languagez() { return std::make_unique<Languagez>(); }

}  // namespace game
