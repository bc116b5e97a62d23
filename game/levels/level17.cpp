// The sum is the task line, and it goes after three seconds: remember it. 1+1+1-1+2+2+2 = 8.
#include "levels/LevelScene.h"
#include "levels/widgets/AnswerStepper.h"

namespace game {
namespace {

class Level17 : public LevelScene {
    std::unique_ptr<widgets::AnswerStepper> stepper;

    void buildPuzzle() override {
        // Started in create, so the scene change into the level counts into the 3000 ms; the
        // scaffold cancels it if the level leaves first.
        timer(3000, [this] { taskLine()->alpha = 0; });
        stepper = std::make_unique<widgets::AnswerStepper>(
            widgetHooks(), view(), language, widgets::AnswerStepper::Options{.answer = 8, .anchor = taskLine().get()});
    }
};

static LevelRegistration reg(17, [] { return std::make_unique<Level17>(); });

}  // namespace
}  // namespace game
