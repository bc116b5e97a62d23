// Level 16: "Give up!" The home button of the top bar wins; the coloured buttons are wrong.
#include "levels/LevelScene.h"
#include "levels/widgets/DiamondLayout.h"

namespace game {
namespace {

class Level16 : public LevelScene {
    void buildPuzzle() override {
        auto d = widgets::newDiamond(view(), *taskLine());
        for (auto& wrong : d.all()) onTap(wrong, [this] { loseStep(); });
    }

    // The scaffold has already played the tap sound; the back-to-menu box never opens here.
    bool topBarPressed(TopButton b) override {
        if (b != TopButton::Home) return false;
        winStep();
        return true;
    }
};

static LevelRegistration reg(16, [] { return std::make_unique<Level16>(); });

}  // namespace
}  // namespace game
