// Level 37: touch the Earth, which starts beyond the right edge of the screen: an invisible
// background below the task line drags it into view. Letting the background go is wrong;
// any touch of the Earth wins.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "levels/widgets/HiddenHotspot.h"
#include "services/Palette.h"

namespace game {
namespace {

class Level37 : public LevelScene {
    std::shared_ptr<eng::RectShape> background;
    std::shared_ptr<eng::Image> earth;
    std::unique_ptr<widgets::DragHandler> slide, press;

    void buildPuzzle() override {
        const float visibleW = eng::stage().actualContentWidth();
        const float h = contentHeight() + 440;
        // From the screen's left edge to one visible width beyond its right edge.
        background = eng::newRect(view(), midX() + visibleW / 2, belowTaskBottom(h, 0), 2 * visibleW, h);
        background->fillColor = palette::white;
        background->alpha = widgets::hotspotAlpha;
        earth = eng::newImage(view(), "graphics/earth.png", background->x + background->width() / 5,
                              background->y - 400, 200, 200);

        slide = std::make_unique<widgets::DragHandler>(
            widgetHooks(), background,
            widgets::DragHandler::Settings{
                .axes = widgets::DragHandler::Axes::XOnly,
                .toFront = false,
                .companions = {earth},
                .endTest = [this](const eng::TouchEvent&, widgets::DragHandler&) { loseStep(); }});
        // The Earth never moves under its own touch; its release wins wherever the finger is.
        press = std::make_unique<widgets::DragHandler>(
            widgetHooks(), earth,
            widgets::DragHandler::Settings{.axes = widgets::DragHandler::Axes::None,
                                           .toFront = false,
                                           .endTest = [this](const eng::TouchEvent&, widgets::DragHandler& d) {
                                               d.release();
                                               winStep();
                                           }});
    }
};

static LevelRegistration reg(37, [] { return std::make_unique<Level37>(); });

}  // namespace
}  // namespace game
