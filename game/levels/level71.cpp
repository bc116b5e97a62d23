// Level 71: the row reads as two runs laid into one, 1 2 3 4 and 5 6 7: the next number is 8.
#include "levels/LevelScene.h"
#include "levels/widgets/AnswerStepper.h"
#include "services/Fonts.h"
#include "services/Palette.h"

namespace game {
namespace {

constexpr const char* kRow[] = {"1", "5", "2", "6", "3", "7", "4", "..."};

class Level71 : public LevelScene {
    std::unique_ptr<widgets::AnswerStepper> stepper;

    void buildPuzzle() override {
        // Each number starts where the one before it ends; the row's left end lies four
        // widths of the "1" left of the centre line.
        std::shared_ptr<eng::Text> prev;
        for (const char* n : kRow) {
            auto t = eng::newText(view(), n, 0, 0, fonts::game, 100);
            t->fillColor = palette::red;
            if (!prev) {
                t->x = midX() - 3.5f * t->width();
                t->y = belowTaskBottom(t->height(), 20);
            } else {
                t->x = prev->x + prev->width() / 2 + t->width() / 2;
                t->y = prev->y;
            }
            prev = t;
        }
        stepper = std::make_unique<widgets::AnswerStepper>(
            widgetHooks(), view(), language, widgets::AnswerStepper::Options{.answer = 8, .anchor = prev.get()});
    }
};

static LevelRegistration reg(71, [] { return std::make_unique<Level71>(); });

}  // namespace
}  // namespace game
