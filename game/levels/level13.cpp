// Count the numbers: the frame's own numbers count too (title, hearts, the count box and the
// numbered boxes of the top bar), 24 in all.
#include "levels/LevelScene.h"
#include "levels/widgets/AnswerStepper.h"
#include "services/Fonts.h"
#include "services/Palette.h"

namespace game {
namespace {

// Scatters twelve red numbers under the task line and lets the player enter their count through an
// AnswerStepper. Each text is created at 0, 0 first and placed afterwards, because the layout is
// worked out from measured widths and heights. The stepper is built last, since it is anchored to
// the lowest-placed number.
class Level13 : public LevelScene {
    std::unique_ptr<widgets::AnswerStepper> stepper;

    std::shared_ptr<eng::Text> number(const char* text, float size) {
        auto t = eng::newText(view(), text, 0, 0, fonts::game, size);
        t->fillColor = palette::red;
        return t;
    }

    void buildPuzzle() override {
        auto n1 = number("3", 100);
        auto n2 = number("7", 50);
        auto n3 = number("6", 50);
        auto n4 = number("14", 60);
        auto n5 = number("5", 70);
        auto n6 = number("6", 50);
        auto n7 = number("7", 80);
        auto n8 = number("8", 50);
        auto n9 = number("9", 100);
        auto n10 = number("10", 100);
        auto n11 = number("11", 100);
        auto n12 = number("12", 70);

        const float row1 = belowHalfLineBelowTask(n1->height(), 0);
        const float row2 = row1 + n1->height() / 1.4f;
        auto at = [](const std::shared_ptr<eng::Text>& t, float x, float y) {
            t->x = x;
            t->y = y;
        };
        at(n1, midX() - 4 * n1->width(), row1);
        at(n2, midX() - 3 * n2->width(), row1);
        at(n3, midX(), row1);
        at(n4, midX() + 1.5f * n4->width(), row1);
        at(n5, midX() + 3 * n4->width(), row1);
        // From here places chain on earlier ones, so the order of these calls matters: n9 ends at
        // n1->x + 50 + 3 * 80 = n1->x + 290, and moving n1 shifts n6 to n10 with it.
        at(n6, n1->x + 50, row2);
        at(n7, n6->x + 80, row2);
        at(n8, n7->x + 80, row2);
        at(n9, n8->x + 80, row2);
        at(n10, n1->x - 40, row2 + 60);
        at(n11, n5->x + 20, row2 + 60);
        at(n12, midX(), row2 + 90);

        // Twelve of the 24 are drawn above, so adding or removing a number here changes the answer
        // too.
        stepper = std::make_unique<widgets::AnswerStepper>(
            widgetHooks(), view(), language, widgets::AnswerStepper::Options{.answer = 24, .anchor = n12.get()});
    }
};

static LevelRegistration reg(13, [] { return std::make_unique<Level13>(); });

}  // namespace
}  // namespace game
