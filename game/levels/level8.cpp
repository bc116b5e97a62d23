// Touch the red button: it hides whole under a blue one, which has to be dragged aside.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "levels/widgets/Places.h"

namespace game {
namespace {

class Level8 : public LevelScene {
    std::shared_ptr<eng::Image> red, blue;
    std::unique_ptr<widgets::DragHandler> drag;

    void buildPuzzle() override {
        red = eng::newImage(view(), "graphics/redbutton01.png", midX(), belowHalfLineBelowTask(200), 200, 200);
        blue = eng::newImage(view(), "graphics/bluebutton01.png", red->x, red->y, 200, 200);

        drag = std::make_unique<widgets::DragHandler>(
            widgetHooks(), blue,
            widgets::DragHandler::Settings{// Left where it was (a plain tap above all): the blue button is no answer.
                                           .endTest = [this](const eng::TouchEvent&, widgets::DragHandler&) {
                                               if (blue->x == red->x && blue->y == red->y) loseStep();
                                           }});
        onTap(red, [this] {
            widgets::moveOffScreen(*blue);
            winStep();
        });
    }
};

static LevelRegistration reg(8, [] { return std::make_unique<Level8>(); });

}  // namespace
}  // namespace game
