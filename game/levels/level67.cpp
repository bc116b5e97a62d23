// "Touch the apple over this text!": the task line itself is dragged below the apple, then
// the apple is touched.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"

namespace game {
namespace {

using widgets::DragHandler;

class Level67 : public LevelScene {
    std::unique_ptr<DragHandler> lineDrag, applePress;
    bool belowApple = false;

    void buildPuzzle() override {
        auto apple = eng::newImage(view(), "graphics/apple02.png", midX(), belowTaskBottom(300, 40), 266, 300);
        const float fruitY = apple->y + 150 + 100 + 100;
        auto orange = eng::newImage(view(), "graphics/orange.png", midX() - 150, fruitY, 200, 200);
        auto yellow = eng::newImage(view(), "graphics/yellowbutton01.png", midX() + 150, fruitY, 200, 200);

        // The last move decides, by the finger's height alone.
        lineDrag = std::make_unique<DragHandler>(
            widgetHooks(), taskLine(),
            DragHandler::Settings{.moveTest = [this, apple](const eng::TouchEvent& ev, DragHandler&) {
                belowApple = ev.y >= apple->y + apple->height() / 2;
            }});
        // The apple does not move; a press that starts on it decides at its end.
        applePress = std::make_unique<DragHandler>(
            widgetHooks(), apple,
            DragHandler::Settings{.axes = DragHandler::Axes::None,
                                  .endTest = [this](const eng::TouchEvent&, DragHandler&) {
                                      if (belowApple)
                                          winStep();
                                      else
                                          loseStep();
                                  }});
        for (auto& wrong : {orange, yellow}) onTap(wrong, [this] { loseStep(); });
    }
};

static LevelRegistration reg(67, [] { return std::make_unique<Level67>(); });

}  // namespace
}  // namespace game
