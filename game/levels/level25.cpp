// Take the cake without getting burned: shake the candle out, then touch the cake.
#include "levels/LevelScene.h"
#include "levels/widgets/ShakeTrigger.h"

namespace game {
namespace {

class Level25 : public LevelScene {
    std::shared_ptr<eng::Image> cake, flame;
    widgets::ShakeTrigger shake{widgetHooks(), {.onShake = [this] { flame->alpha = 0; }}};

    void buildPuzzle() override {
        cake = eng::newImage(view(), "graphics/cake.png", midX(), belowHalfLineBelowTask(228), 300, 228);
        // No handler on the flame: a touch on it over the cake reaches the cake.
        flame = eng::newImage(view(), "graphics/flame.png", cake->x, cake->y - 130, 50, 69);
        onTap(cake, [this] {
            if (flame->alpha == 0)
                winStep();
            else
                loseStep();
        });
    }
};

static LevelRegistration reg(25, [] { return std::make_unique<Level25>(); });

}  // namespace
}  // namespace game
