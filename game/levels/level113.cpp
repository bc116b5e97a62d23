// "Save the frog!" A car drives at the frog; drag the STOP sign past the frog's left side
// before the car gets there. Too late, and the frog is gone without a word.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"

namespace game {
namespace {

class Level113 : public LevelScene {
    static constexpr double tickMs = 10;  // at most one tick a frame
    static constexpr float carStep = 1;
    static constexpr float carHalfW = 100, frogHalfW = 30, signHalfW = 42.5f;
    std::shared_ptr<eng::Image> car, frog, sign;
    std::unique_ptr<widgets::DragHandler> drag;
    eng::TimerHandle drive;
    bool frogAlive = true;

    void buildPuzzle() override {
        constexpr float carH = 133, roadH = 213;
        car = eng::newImage(view(), "graphics/carside.png", -carHalfW, belowTaskBottom(carH, 90), 2 * carHalfW, carH);
        car->xScale = -1;  // the picture faces left; the car drives right
        const float roadTop = car->y + carH / 2 - 5;
        eng::newImage(view(), "graphics/land.png", 0, roadTop + roadH / 2, contentWidth(), roadH);
        eng::newImage(view(), "graphics/land.png", contentWidth(), roadTop + roadH / 2, contentWidth(), roadH);
        frog = eng::newImage(view(), "graphics/frog.png", midX() + 100, roadTop + 5 - 27.5f, 2 * frogHalfW, 55);
        sign = eng::newImage(view(), "graphics/stopsign.png", midX() + 200, roadTop + 5 - 100, 2 * signHalfW, 200);

        onTap(car, [this] { loseStep(); });
        onTap(frog, [this] { loseStep(); });

        drag = std::make_unique<widgets::DragHandler>(
            widgetHooks(), sign,
            widgets::DragHandler::Settings{.axes = widgets::DragHandler::Axes::XOnly,
                                           .moveTest = [this](const eng::TouchEvent&, widgets::DragHandler& d) {
                                               if (sign->x + signHalfW > frog->x - frogHalfW || !frogAlive) return;
                                               d.release();
                                               eng::Timers::cancel(drive);
                                               winStep();
                                           }});

        // The race counts only while play is on: a box holds the car still.
        drive = timer(
            tickMs, [this] { carMoves(); }, 0);
    }

    void carMoves() {
        if (!active()) return;
        car->x += carStep;
        if (car->x + carHalfW >= frog->x - frogHalfW) {
            frog->alpha = 0;
            frogAlive = false;
        }
    }
};

static LevelRegistration reg(113, [] { return std::make_unique<Level113>(); });

}  // namespace
}  // namespace game
