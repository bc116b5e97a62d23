// Count the horses: six unicorns and no horse. The answer is 0, and the stepper starts at 1.
#include "levels/LevelScene.h"
#include "levels/widgets/AnswerStepper.h"
#include "levels/widgets/DragHandler.h"

namespace game {
namespace {

using widgets::DragHandler;

class Level66 : public LevelScene {
    std::vector<std::unique_ptr<DragHandler>> drags;
    std::unique_ptr<widgets::AnswerStepper> stepper;

    void buildPuzzle() override {
        const float base = halfLineBelowTask();
        const float lower = base + 100 + 68 + 30 + 81.5f;  // unicorn 3's row, 30 below unicorn 2
        struct Unicorn {
            float w, h, x, y;
        };
        const Unicorn herd[] = {{148, 200, 320, base + 100}, {100, 136, 484, base + 100}, {120, 163, 484, lower},
                                {90, 122, 320, lower},       {80, 108, 185, lower},       {70, 95, 80, lower}};
        std::shared_ptr<eng::Image> last;
        for (const auto& u : herd) {
            last = eng::newImage(view(), "graphics/unicorn01.png", u.x, u.y, u.w, u.h);
            // Let go anywhere, even where it was: no horse.
            drags.push_back(std::make_unique<DragHandler>(
                widgetHooks(), last,
                DragHandler::Settings{.endTest = [this](const eng::TouchEvent&, DragHandler&) { loseStep(); }}));
        }
        stepper = std::make_unique<widgets::AnswerStepper>(
            widgetHooks(), view(), language,
            widgets::AnswerStepper::Options{.answer = 0, .startValue = 1, .anchor = last.get()});
    }
};

static LevelRegistration reg(66, [] { return std::make_unique<Level66>(); });

}  // namespace
}  // namespace game
