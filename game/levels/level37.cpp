// Level 37: touch the Earth, which starts beyond the right edge of the screen: an invisible
// background below the task line drags it into view. Letting the background go is wrong;
// any touch of the Earth wins.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "levels/widgets/HiddenHotspot.h"

namespace game {
namespace {

class Level37 : public LevelScene {
    std::shared_ptr<eng::RectShape> background;
    std::shared_ptr<eng::Image> earth;
    std::shared_ptr<DragHandler> slide, press;

    void buildPuzzle() override {
        const float visibleW = eng::stage().actualContentWidth();
        const float h = G().H + 440;
        // From the screen's left edge to one visible width beyond its right edge.
        background = eng::newRect(view(), G().W / 2 + visibleW / 2, taskBottom() + h / 2, 2 * visibleW, h);
        background->setFill(1, 1, 1);
        background->alpha = widgets::hotspotAlpha;
        earth = eng::newImage(view(), "graphics/earth.png", background->x + background->width() / 5, background->y - 400,
                              200, 200);

        slide = std::make_shared<DragHandler>(
            background, DragHandler::Settings{.axes = DragHandler::Axes::XOnly,
                                              .toFront = false,
                                              .companions = {earth},
                                              .endTest = [this](const eng::TouchEvent&, DragHandler&) { loseStep(); }});
        listen(background, DragHandler::listener(slide));
        // The Earth never moves under its own touch; its release wins wherever the finger is.
        press = std::make_shared<DragHandler>(
            earth, DragHandler::Settings{.axes = DragHandler::Axes::None,
                                         .toFront = false,
                                         .endTest = [this](const eng::TouchEvent&, DragHandler& d) {
                                             d.release();
                                             winStep();
                                         }});
        listen(earth, DragHandler::listener(press));
    }
};

static LevelRegistration reg(37, [] { return std::make_unique<Level37>(); });

}  // namespace
}  // namespace game
