// Level 46: lift the ball "with the power of your mind": it is simply dragged up until its top
// reaches the title. Letting it go short is wrong.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"

namespace game {
namespace {

constexpr float kBall = 200;

class Level46 : public LevelScene {
    std::shared_ptr<eng::Image> ball;
    std::unique_ptr<widgets::DragHandler> lift;

    void buildPuzzle() override {
        ball = eng::newImage(view(), "graphics/soccer01.png", midX(), belowHalfLineBelowTask(kBall, 200), kBall, kBall);
        lift = std::make_unique<widgets::DragHandler>(
            widgetHooks(), ball,
            widgets::DragHandler::Settings{
                .axes = widgets::DragHandler::Axes::YOnly,
                .moveTest =
                    [this](const eng::TouchEvent&, widgets::DragHandler& d) {
                        const float titleBottom = title()->y + title()->height() / 2;
                        if (ball->y - kBall / 2 > titleBottom) return;
                        d.release();
                        winStep();
                    },
                .endTest = [this](const eng::TouchEvent&, widgets::DragHandler&) { loseStep(); }});
    }
};

static LevelRegistration reg(46, [] { return std::make_unique<Level46>(); });

}  // namespace
}  // namespace game
