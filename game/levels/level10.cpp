// Light the candle: the flame stands at the start of the title; carry it onto the candle.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"

namespace game {
namespace {

class Level10 : public LevelScene {
    std::shared_ptr<eng::Image> cake, flame;
    std::shared_ptr<eng::RectShape> candleArea;
    std::shared_ptr<DragHandler> drag;
    bool flameFree = true;

    void buildPuzzle() override {
        const float midX = G().W / 2;
        const float T = taskLine()->y + taskLine()->height();
        cake = eng::newImage(view(), "graphics/cake.png", midX, T + 214, 300, 228);
        const float titleLeft = title()->x - title()->width() / 2;
        flame = eng::newImage(view(), "graphics/flame.png", titleLeft - 20, title()->y, 40, 55);
        candleArea = eng::newRect(view(), cake->x, cake->y - 120, 80, 80);
        candleArea->alpha = 0.01f;

        DragHandler::Settings s;
        s.gate = [this] { return flameFree; };
        // The finger, not the flame, has to reach the candle.
        s.moveTest = [this](const eng::TouchEvent& ev, DragHandler& d) {
            const float l = candleArea->x - 40, r = candleArea->x + 40;
            const float t = candleArea->y - 40, b = candleArea->y + 40;
            if (ev.x < l || ev.x > r || ev.y < t || ev.y > b) return;
            flameFree = false;
            d.release();
            flame->x = candleArea->x;
            flame->y = candleArea->y;
            winStep();
        };
        drag = std::make_shared<DragHandler>(flame, s);
        listen(flame, DragHandler::listener(drag));
    }
};

static LevelRegistration reg(10, [] { return std::make_unique<Level10>(); });

}  // namespace
}  // namespace game
