// Level 86: each lower number is the one above it plus 1, 5, 9 and then 13: the missing one is
// 10 + 13 = 23, a number the grid already shows.
#include "levels/LevelScene.h"
#include "levels/widgets/AnswerStepper.h"
#include "services/Fonts.h"
#include "services/Palette.h"

namespace game {
namespace {

struct Square {
    int row, column;
    eng::Color fill;
    const char* number;
};
constexpr Square kGrid[] = {
    {0, 0, palette::red, "25"},       {0, 1, {0, 1, 0, 1}, "18"},         {0, 2, palette::blue, "61"},
    {0, 3, {0.5f, 0.2f, 1, 1}, "10"}, {1, 0, {1, 0.2f, 0.5f, 1}, "26"},   {1, 1, {0.2f, 0.7f, 0.5f, 1}, "23"},
    {1, 2, {1, 0.7f, 0.5f, 1}, "70"}, {1, 3, {0.7f, 0.6f, 0.8f, 1}, "?"},
};
constexpr float kSide = 120;
constexpr float kColumnX[] = {-240, -80, 80, 240};  // from the centre line
constexpr float kRowY[] = {60, 230};                // from the base line
constexpr int kAnchorSquare = 5;                    // the "23" under the "18"

class Level86 : public LevelScene {
    std::unique_ptr<widgets::AnswerStepper> stepper;

    void buildPuzzle() override {
        const float base = halfLineBelowTask();
        std::vector<std::shared_ptr<eng::RectShape>> squares;
        for (const auto& s : kGrid) {
            auto r = eng::newRect(view(), midX() + kColumnX[s.column], base + kRowY[s.row], kSide, kSide);
            r->fillColor = s.fill;
            squares.push_back(r);
        }
        // The numbers keep the default text colour, in front of every square.
        for (size_t i = 0; i < squares.size(); ++i)
            eng::newText(view(), kGrid[i].number, squares[i]->x, squares[i]->y, fonts::game, 80);
        stepper = std::make_unique<widgets::AnswerStepper>(
            widgetHooks(), view(), language,
            widgets::AnswerStepper::Options{.answer = 23, .anchor = squares[kAnchorSquare].get()});
    }
};

static LevelRegistration reg(86, [] { return std::make_unique<Level86>(); });

}  // namespace
}  // namespace game
