// Level 44: the windmill lies on its side; turning the device upside down four times spins it
// upright, and the win box opens when the spin ends.
#include "levels/LevelScene.h"
#include "levels/widgets/UpsideDownSwitch.h"

namespace game {
namespace {

constexpr int kTurnsToWin = 4;
constexpr double kSpinMs = 4000;
constexpr float kLying = 90, kUpright = -360;  // one and a quarter turns counter-clockwise

class Level44 : public LevelScene {
public:
    Level44() { winBoxDelayMs = kSpinMs; }

private:
    std::shared_ptr<eng::Image> windmill;
    int turns = 0;
    // Counts with a box open too.
    widgets::UpsideDownSwitch turn{widgetHooks(), {.needsActive = false, .onTurn = [this] { turned(); }}};

    void buildPuzzle() override {
        windmill = eng::newImage(view(), "graphics/windmill01.png", midX(), belowHalfLineBelowTask(377, 10), 300, 377);
        windmill->rotation = kLying;
    }

    void turned() {
        if (++turns != kTurnsToWin) return;
        tween(windmill, {.rotation = kUpright}, {.time = kSpinMs});
        winStep();
    }
};

static LevelRegistration reg(44, [] { return std::make_unique<Level44>(); });

}  // namespace
}  // namespace game
