// The level plays stuck: the ninth press of the top bar's reset button wins, and the reset
// box never opens here.
#include "levels/LevelScene.h"
#include "levels/widgets/DiamondLayout.h"

namespace game {
namespace {

constexpr int kPresses = 9;

class Level56 : public LevelScene {
    int presses = 0;

    void buildPuzzle() override {
        auto d = widgets::newDiamond(view(), *taskLine());
        for (auto& wrong : d.all()) onTap(wrong, [this] { loseStep(); });
    }

    // The scaffold has played the tap sound already.
    bool topBarPressed(TopButton b) override {
        if (b != TopButton::Reset || N != 56) return false;
        if (++presses == kPresses) {
            presses = 0;
            winStep();
        }
        return true;
    }
};

static LevelRegistration reg(56, [] { return std::make_unique<Level56>(); });

}  // namespace
}  // namespace game
