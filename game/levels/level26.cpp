// Level 26: "4 settings!" The fourth press of the top bar's settings button wins; the
// coloured buttons are all wrong.
#include "levels/LevelScene.h"
#include "levels/widgets/DiamondLayout.h"

namespace game {
namespace {

constexpr int kOwnNumber = 26;
constexpr int kPressesToWin = 4;

class Level26 : public LevelScene {
    int presses = 0;

    void buildPuzzle() override {
        auto d = widgets::newDiamond(view(), *taskLine());
        for (auto& wrong : d.all()) onTap(wrong, [this] { loseStep(); });
    }

    // The scaffold has already played the tap sound. Only in its own level does the button
    // count; anywhere else it opens the settings box as usual.
    bool topBarPressed(TopButton b) override {
        if (b != TopButton::Settings || N != kOwnNumber) return false;
        if (++presses == kPressesToWin) {
            presses = 0;
            winStep();
        }
        return true;
    }
};

static LevelRegistration reg(26, [] { return std::make_unique<Level26>(); });

}  // namespace
}  // namespace game
