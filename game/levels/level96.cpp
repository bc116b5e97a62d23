// "How many balloons are there?" Three in plain view and 28 tiny ones in the crate, which two
// fingers enlarge: 31.
#include "levels/LevelScene.h"
#include "levels/widgets/AnswerStepper.h"
#include "levels/widgets/PinchZoom.h"

namespace game {
namespace {

class Level96 : public LevelScene {
    static constexpr float balloon = 80;
    std::unique_ptr<widgets::PinchZoom> crate;
    std::unique_ptr<widgets::AnswerStepper> stepper;

    void buildPuzzle() override {
        const float rowY = belowTaskBottom(balloon, 30);
        std::shared_ptr<eng::Image> centre;
        for (float dx : {-110.f, 0.f, 110.f}) {
            auto b = eng::newImage(view(), "graphics/redballoon.png", midX() + dx, rowY, balloon, balloon);
            if (dx == 0) centre = b;
        }

        // Here any finger that lifts ends the whole gesture.
        crate = std::make_unique<widgets::PinchZoom>(
            widgetHooks(), view(),
            widgets::PinchZoom::Settings{.picture = "graphics/crateballs.png",
                                         .x = midX(),
                                         .y = rowY + balloon / 2 + 150,
                                         .lift = widgets::PinchZoom::Lift::EndsGesture});

        // Built after the crate, so that a crate enlarged into the stepper lies beneath it.
        stepper = std::make_unique<widgets::AnswerStepper>(
            widgetHooks(), view(), language,
            widgets::AnswerStepper::Options{.answer = 31, .startValue = 0, .anchor = centre.get(), .rowGap = 300});
    }
};

static LevelRegistration reg(96, [] { return std::make_unique<Level96>(); });

}  // namespace
}  // namespace game
