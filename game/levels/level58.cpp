// The dinosaur goes into the crate only once two fingers have zoomed the crate to 1.5 or more.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "levels/widgets/PinchZoom.h"

namespace game {
namespace {

constexpr float kBigEnough = 1.5f;

class Level58 : public LevelScene {
    std::shared_ptr<eng::Image> dino;
    eng::Vec2 dinoStart;
    std::unique_ptr<widgets::PinchZoom> crate;
    eng::ListenerId crateListener = 0;
    std::shared_ptr<DragHandler> drag;

    // The finger over the crate's unscaled box, widened by 30 to the left, at any zoom.
    bool overCrate(const eng::TouchEvent& ev) const {
        const auto& c = *crate->container();
        return ev.x >= c.x - 105 && ev.x <= c.x + 75 && ev.y >= c.y - 75 && ev.y <= c.y + 75;
    }

    void buildPuzzle() override {
        const float midX = G().W / 2;
        dino = eng::newImage(view(), "graphics/dino1.png", midX - 200, taskLine()->y + taskLine()->height() + 107,
                             200, 214);
        dinoStart = {dino->x, dino->y};

        // Built after the dinosaur, so it covers it; it takes touches from now on.
        crate = std::make_unique<widgets::PinchZoom>(
            view(), widgets::PinchZoom::Settings{.picture = "graphics/crate.png", .x = midX, .y = dino->y + 357});
        crateListener = crate->container()->addTouch([this](eng::TouchEvent& ev) { return crate->onTouch(ev); });

        DragHandler::Settings s;
        s.toFront = false;  // it passes under the crate
        s.moveTest = [this](const eng::TouchEvent& ev, DragHandler& d) {
            if (crate->scale() < kBigEnough || !overCrate(ev)) return;
            d.release();
            dino->alpha = 0;
            winStep();
        };
        s.endTest = [this](const eng::TouchEvent&, DragHandler&) {
            if (crate->scale() >= kBigEnough) return;
            dino->x = dinoStart.x;
            dino->y = dinoStart.y;
        };
        drag = std::make_shared<DragHandler>(dino, s);
        listen(dino, DragHandler::listener(drag));
    }

    void puzzleLeaving() override { crate->container()->removeTouch(crateListener); }
};

static LevelRegistration reg(58, [] { return std::make_unique<Level58>(); });

}  // namespace
}  // namespace game
