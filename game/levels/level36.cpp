// Level 36: which number is missing? Three wrong sums run up by 2, but 4 + 4 is plainly 8.
#include "levels/LevelScene.h"
#include "levels/widgets/AnswerStepper.h"
#include "services/Fonts.h"
#include "services/Palette.h"

namespace game {
namespace {

constexpr const char* kSums[] = {"1 + 1 = 7", "2 + 2 = 9", "3 + 3 = 11", "4 + 4 = ?"};
constexpr int kAnswer = 8;
constexpr float kRowGap = 100;

class Level36 : public LevelScene {
    std::unique_ptr<widgets::AnswerStepper> stepper;

    void buildPuzzle() override {
        // Stacked without a gap under the task line.
        std::shared_ptr<eng::Text> last;
        for (const char* s : kSums) {
            auto t = eng::newText(view(), s, midX(), 0, fonts::game, 70);
            t->fillColor = palette::red;
            t->y = last ? last->y + last->height() : belowHalfLineBelowTask(t->height(), 0);
            last = t;
        }
        stepper = std::make_unique<widgets::AnswerStepper>(
            widgetHooks(), view(), language,
            widgets::AnswerStepper::Options{.answer = kAnswer, .anchor = last.get(), .rowGap = kRowGap});
    }
};

static LevelRegistration reg(36, [] { return std::make_unique<Level36>(); });

}  // namespace
}  // namespace game
