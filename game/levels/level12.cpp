// The horse is hungry: a shake brings the apple down from the tree.
#include "levels/LevelScene.h"
#include "levels/widgets/ShakeTrigger.h"

namespace game {
namespace {

class Level12 : public LevelScene {
    std::shared_ptr<eng::Image> tree, apple, horse;
    widgets::ShakeTrigger shake{widgetHooks(), {.onShake = [this] { appleFalls(); }}};

    void buildPuzzle() override {
        tree = eng::newImage(view(), "graphics/tree01.png", midX() - 149.5f, halfLineBelowTask() + 220, 299, 400);
        apple = eng::newImage(view(), "graphics/apple02.png", tree->x + 60, tree->y - 60, 40, 40);
        const float treeBottom = tree->y + 200;
        horse = eng::newImage(view(), "graphics/horse.png", tree->x + 149.5f + 94.5f - 50, treeBottom - 75, 189, 150);
    }

    // No tween: the apple is on the ground at once, half behind the horse.
    void appleFalls() {
        apple->y = horse->y + horse->height() / 2 - apple->height() / 2;
        apple->x += 40;
        winStep();
    }
};

static LevelRegistration reg(12, [] { return std::make_unique<Level12>(); });

}  // namespace
}  // namespace game
