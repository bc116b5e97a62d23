// Light the candle: the flame stands at the start of the title; carry it onto the candle.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "levels/widgets/HiddenHotspot.h"

namespace game {
namespace {

// buildPuzzle() sets up the images, a hidden square at the candle and a DragHandler for the flame.
// The moveTest compares the touch position with that square; on a hit it ends the drag, moves the
// flame to the square's centre and wins. The two callbacks share flameFree: the test clears it and
// the gate reads it through the scene, so it has to outlive buildPuzzle().
class Level10 : public LevelScene {
    std::shared_ptr<eng::Image> cake, flame;
    std::shared_ptr<eng::RectShape> candleArea;
    std::unique_ptr<widgets::DragHandler> drag;
    bool flameFree = true;

    void buildPuzzle() override {
        cake = eng::newImage(view(), "graphics/cake.png", midX(), halfLineBelowTask() + 214, 300, 228);
        const float titleLeft = title()->x - title()->width() / 2;
        // Images are placed by their centre: 40 wide and centred 20 left of the title's edge, the
        // flame just touches the text with its right side.
        flame = eng::newImage(view(), "graphics/flame.png", titleLeft - 20, title()->y, 40, 55);
        candleArea = widgets::newHiddenHotspot(view(), *cake, 80, 80, {.dy = -120});

        drag = std::make_unique<widgets::DragHandler>(
            widgetHooks(), flame,
            widgets::DragHandler::Settings{.gate = [this] { return flameFree; },
                                           // The finger, not the flame, has to reach the candle.
                                           .moveTest =
                                               [this](const eng::TouchEvent& ev, widgets::DragHandler& d) {
                                                   if (!widgets::insideHotspot(*candleArea, ev.x, ev.y)) return;
                                                   flameFree = false;
                                                   d.release();
                                                   flame->x = candleArea->x;
                                                   flame->y = candleArea->y;
                                                   winStep();
                                               }});
    }
};

static LevelRegistration reg(10, [] { return std::make_unique<Level10>(); });

}  // namespace
}  // namespace game
