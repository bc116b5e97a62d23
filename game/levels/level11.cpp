// Touch the up arrow: the arrow that counts shows only once the device has been turned.
#include "levels/LevelScene.h"
#include "levels/widgets/UpsideDownSwitch.h"

namespace game {
namespace {

class Level11 : public LevelScene {
    std::shared_ptr<eng::Image> first, second;
    // The turn acts with a box open too.
    widgets::UpsideDownSwitch turn{widgetHooks(), {.needsActive = false, .onTurn = [this] {
                                                       second->alpha = 1;
                                                       first->alpha = 0;
                                                   }}};

    void buildPuzzle() override {
        first = eng::newImage(view(), "graphics/arrow01.png", midX(), halfLineBelowTask() + 190, 300, 140);
        first->rotation = 90;
        second = eng::newImage(view(), "graphics/arrow03.png", first->x, first->y, 300, 140);
        second->rotation = 90;
        second->alpha = 0;

        onTap(second, [this] {
            if (second->alpha == 1) winStep();
        });
    }
};

static LevelRegistration reg(11, [] { return std::make_unique<Level11>(); });

}  // namespace
}  // namespace game
