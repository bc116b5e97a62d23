// Touch the red button: it hides whole under a blue one, which has to be dragged aside.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"

namespace game {
namespace {

class Level8 : public LevelScene {
    std::shared_ptr<eng::Image> red, blue;
    std::shared_ptr<DragHandler> drag;

    void buildPuzzle() override {
        const float midX = G().W / 2;
        red = eng::newImage(view(), "graphics/redbutton01.png", midX, belowTask(200), 200, 200);
        blue = eng::newImage(view(), "graphics/bluebutton01.png", red->x, red->y, 200, 200);

        DragHandler::Settings s;
        // Left where it was (a plain tap above all): the blue button is no answer.
        s.endTest = [this](const eng::TouchEvent&, DragHandler&) {
            if (blue->x == red->x && blue->y == red->y) loseStep();
        };
        drag = std::make_shared<DragHandler>(blue, s);
        listen(blue, DragHandler::listener(drag));
        listen(red, [this](eng::TouchEvent& ev) {
            if (ev.phase == eng::TouchPhase::Ended && active()) {
                playSound(sounds::win);
                blue->x = 4 * G().H;
                winStep(WinSound::Silent);
            }
            return false;
        });
    }
};

static LevelRegistration reg(8, [] { return std::make_unique<Level8>(); });

}  // namespace
}  // namespace game
