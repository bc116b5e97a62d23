// "Who put the cork in? Take it out!" A shake pops the cork off the bottle.
#include "levels/LevelScene.h"
#include "levels/widgets/ShakeTrigger.h"

namespace game {
namespace {

class Level102 : public LevelScene {
    std::shared_ptr<eng::Image> bottle, cork;
    float bottleTop = 0;
    widgets::ShakeTrigger shake{widgetHooks(), {.onShake = [this] { corkPops(); }}};

    void buildPuzzle() override {
        constexpr float bottleH = 522;
        bottleTop = taskBottom() + 100;
        bottle = eng::newImage(view(), "graphics/champagne.png", midX(), bottleTop + bottleH / 2, 297, bottleH);
        cork = eng::newImage(view(), "graphics/chamcup.png", bottle->x - 70, bottleTop - 15, 70, 70);
        cork->rotation = 20;
    }

    // At once, no flight: the cork is off, above the neck.
    void corkPops() {
        cork->x = bottle->x + 10;
        cork->y = bottleTop - 50;
        winStep();
    }
};

static LevelRegistration reg(102, [] { return std::make_unique<Level102>(); });

}  // namespace
}  // namespace game
