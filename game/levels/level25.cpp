// Take the cake without getting burned: shake the candle out, then touch the cake.
#include "levels/LevelScene.h"
#include "levels/widgets/ShakeTrigger.h"

namespace game {
namespace {

class Level25 : public LevelScene {
    std::shared_ptr<eng::Image> cake, flame;
    ShakeTrigger shake{[this] { flame->alpha = 0; }};

    void buildPuzzle() override {
        cake = eng::newImage(view(), "graphics/cake.png", G().W / 2, belowTask(228), 300, 228);
        // No handler on the flame: a touch on it over the cake reaches the cake.
        flame = eng::newImage(view(), "graphics/flame.png", cake->x, cake->y - 130, 50, 69);
        onMotion([this](eng::MotionEvent& ev) { shake.report(ev); });
        listen(cake, [this](eng::TouchEvent& ev) {
            if (ev.phase != eng::TouchPhase::Ended || !active()) return false;
            if (flame->alpha == 0)
                winStep();
            else
                loseStep();
            return false;
        });
    }
};

static LevelRegistration reg(25, [] { return std::make_unique<Level25>(); });

}  // namespace
}  // namespace game
