// The dinosaur goes into the crate only once two fingers have zoomed the crate to 1.5 or more.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "levels/widgets/PinchZoom.h"

namespace game {
namespace {

using widgets::DragHandler;

constexpr float kBigEnough = 1.5f;

class Level58 : public LevelScene {
    std::shared_ptr<eng::Image> dino;
    eng::Vec2 dinoStart;
    std::unique_ptr<widgets::PinchZoom> crate;
    std::unique_ptr<DragHandler> drag;

    // The finger over the crate's unscaled box, widened by 30 to the left, at any zoom.
    bool overCrate(const eng::TouchEvent& ev) const {
        const auto& c = *crate->container();
        return ev.x >= c.x - 105 && ev.x <= c.x + 75 && ev.y >= c.y - 75 && ev.y <= c.y + 75;
    }

    void buildPuzzle() override {
        dino = eng::newImage(view(), "graphics/dino1.png", midX() - 200, belowHalfLineBelowTask(214, 0), 200, 214);
        dinoStart = {dino->x, dino->y};
        // Built after the dinosaur, so it covers it.
        crate = std::make_unique<widgets::PinchZoom>(
            widgetHooks(), view(),
            widgets::PinchZoom::Settings{.picture = "graphics/crate.png", .x = midX(), .y = dino->y + 357});

        drag = std::make_unique<DragHandler>(
            widgetHooks(), dino,
            DragHandler::Settings{.toFront = false,  // it passes under the crate
                                  .moveTest =
                                      [this](const eng::TouchEvent& ev, DragHandler& d) {
                                          if (crate->scale() < kBigEnough || !overCrate(ev)) return;
                                          d.release();
                                          dino->alpha = 0;
                                          winStep();
                                      },
                                  .endTest =
                                      [this](const eng::TouchEvent&, DragHandler&) {
                                          if (crate->scale() >= kBigEnough) return;
                                          dino->x = dinoStart.x;
                                          dino->y = dinoStart.y;
                                      }});
    }
};

static LevelRegistration reg(58, [] { return std::make_unique<Level58>(); });

}  // namespace
}  // namespace game
