// "Touch the apple over this text!": the task line itself is dragged below the apple, then
// the apple is touched.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "levels/widgets/TapHandler.h"

namespace game {
namespace {

class Level67 : public LevelScene {
    std::shared_ptr<DragHandler> lineDrag, appleTap;
    bool belowApple = false;

    void buildPuzzle() override {
        const float midX = G().W / 2;
        auto apple = eng::newImage(view(), "graphics/apple02.png", midX, taskBottom() + 40 + 150, 266, 300);
        const float fruitY = apple->y + 150 + 100 + 100;
        auto orange = eng::newImage(view(), "graphics/orange.png", midX - 150, fruitY, 200, 200);
        auto yellow = eng::newImage(view(), "graphics/yellowbutton01.png", midX + 150, fruitY, 200, 200);

        DragHandler::Settings line;
        // The last move decides, by the finger's height alone.
        line.moveTest = [this, apple](const eng::TouchEvent& ev, DragHandler&) {
            belowApple = ev.y >= apple->y + apple->height() / 2;
        };
        lineDrag = std::make_shared<DragHandler>(taskLine(), line);
        listen(taskLine(), DragHandler::listener(lineDrag));

        DragHandler::Settings press;
        press.axes = DragHandler::Axes::None;
        press.endTest = [this](const eng::TouchEvent&, DragHandler&) {
            if (belowApple)
                winStep();
            else
                loseStep();
        };
        appleTap = std::make_shared<DragHandler>(apple, press);
        listen(apple, DragHandler::listener(appleTap));
        for (auto& wrong : {orange, yellow}) listen(wrong, widgets::tapHandler([this] { loseStep(); }));
    }
};

static LevelRegistration reg(67, [] { return std::make_unique<Level67>(); });

}  // namespace
}  // namespace game
