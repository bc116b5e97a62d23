/*
 * Builds a promotion page: a title with an icon beside it, four pictures in two rows, two selling
 * lines and a download button. Heights are chained downwards from the title's bottom edge, so
 * moving the title moves the pictures, the lines and the button with it. The store page is looked
 * up in the settings when the button is pressed, not when the screen is built.
 */
#include <memory>

#include "MemoryLine.h"
#include "engine/app/App.h"
#include "engine/device/Device.h"
#include "screens/ShellScenes.h"
#include "screens/ShellScreen.h"
#include "services/GameState.h"
#include "services/Palette.h"
#include "services/SoundBank.h"
#include "services/Values.h"
#include "services/config.h"

namespace game {

namespace {

// Between the two selling lines, so that the red one does not read as a third line of the blue.
constexpr float kSellingGap = 10;

// The promotion of the maker's word game; Greek in every language but the button.
class Word : public shell::Screen {
public:
    void create() override {
        bank_.load(sounds::tap);
        auto* v = &view();
        const float cx = G().W / 2;
        shell::whiteBackground(v);
        auto title = shell::titleAt(v, "ΣΟΡΒΑΝΤΑ", 50);
        // Half of the icon's width of 80 is added to the gap, so its left edge stands 20 to the
        // right of the title.
        eng::newImage(v, "graphics/sorv.png", shell::rightOf(*title) + 20 + 40, shell::topOf(*title), 80, 80);
        // Both rows are centre lines of pictures 280 high: the upper row starts 20 below the
        // title, and another 20 separates the rows.
        const float row1 = shell::bottomOf(*title) + 20 + 140, row2 = row1 + 280 + 20;
        eng::newImage(v, "graphics/sorv1.png", cx - 120, row1, 200, 280);
        eng::newImage(v, "graphics/sorv2.png", cx + 120, row1, 200, 280);
        eng::newImage(v, "graphics/sorv3.png", cx - 120, row2, 200, 280);
        eng::newImage(v, "graphics/sorv4.png", cx + 120, row2, 200, 280);
        auto line1 = shell::textAt(v,
                                   "16 ΕΞΤΡΑ ΚΑΤΗΓΟΡΙΕΣ:ΣΤΙΧΟΙ - ΤΡΑΓΟΥΔΙΑ,\nΖΟΡΙΚΕΣ, ΕΥΚΟΛΕΣ, VIDEO GAMES, CINEMA...",
                                   cx, row2 + 140 + 10, 30, palette::blue);
        auto line2 = shell::textAt(v, "ΠΑΝΩ ΑΠΟ 3.000 ΠΙΣΤΕΣ!", cx, shell::bottomOf(*line1) + kSellingGap, 30,
                                   palette::red);
        // The test is for language 2, so languages 1 and 3 both get the Greek label.
        auto download = shell::blueButton(v, language_ == 2 ? "DOWNLOAD" : "ΚΑΤΕΒΑΣΜΑ", 300, 112, [this] {
            bank_.play(sounds::tap);
            eng::device().openURL(config::settings().storePage);
        });
        download->x = cx;
        download->y = shell::bottomOf(*line2) + 56;
        addHomeButton(eng::Effect::slideUp(800));
        addMemoryLine();
    }
};

}  // namespace

std::unique_ptr<eng::Scene> word() { return std::make_unique<Word>(); }

}  // namespace game
