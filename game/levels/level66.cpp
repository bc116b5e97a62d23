// Count the horses: six unicorns and no horse. The answer is 0, and the stepper starts at 1.
#include "levels/LevelScene.h"
#include "levels/widgets/AnswerStepper.h"
#include "levels/widgets/DragHandler.h"

namespace game {
namespace {

class Level66 : public LevelScene {
    std::vector<std::shared_ptr<DragHandler>> drags;
    std::unique_ptr<AnswerStepper> stepper;

    void buildPuzzle() override {
        const float base = taskLine()->y + taskLine()->height();
        const float lower = base + 100 + 68 + 30 + 81.5f;  // unicorn 3's row, 30 below unicorn 2
        struct Unicorn {
            float w, h, x, y;
        };
        const Unicorn herd[] = {{148, 200, 320, base + 100}, {100, 136, 484, base + 100}, {120, 163, 484, lower},
                                {90, 122, 320, lower},       {80, 108, 185, lower},       {70, 95, 80, lower}};
        std::shared_ptr<eng::Image> last;
        for (const auto& u : herd) {
            last = eng::newImage(view(), "graphics/unicorn01.png", u.x, u.y, u.w, u.h);
            DragHandler::Settings s;
            s.endTest = [this](const eng::TouchEvent&, DragHandler&) { loseStep(); };
            drags.push_back(std::make_shared<DragHandler>(last, s));
            listen(last, DragHandler::listener(drags.back()));
        }
        stepper = std::make_unique<AnswerStepper>(
            view(), language, AnswerStepper::Options{0, 1, last.get(), 80},
            AnswerStepper::Actions{[this] { playTap(); }, [this] { winStep(); }, [this] { loseStep(); }});
    }
};

static LevelRegistration reg(66, [] { return std::make_unique<Level66>(); });

}  // namespace
}  // namespace game
