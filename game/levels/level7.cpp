// Count the planets: six earths and five saturns; the moon is no planet.
#include "levels/LevelScene.h"
#include "levels/widgets/AnswerStepper.h"

namespace game {
namespace {

// The scene keeps no count of its own: the answer given to the stepper is a fixed number, so a
// planet added to or taken from the table has to be matched there by hand.
class Level7 : public LevelScene {
    std::unique_ptr<widgets::AnswerStepper> stepper;

    void buildPuzzle() override {
        const float row1 = halfLineBelowTask() + 40;
        // The second row lies 80 / 1.4 + 50, about 107, below the first.
        const float rows[] = {row1, row1 + 80 / 1.4f + 50};
        // Square pictures: size, centre x from the middle, row and y below it.
        struct Planet {
            const char* picture;
            float size, dx;
            int row;
            float dy;
        };
        const Planet sky[] = {
            {"graphics/earth.png", 80, -200, 0, 0},  {"graphics/saturn.png", 70, -105, 0, 0},
            {"graphics/earth.png", 50, 0, 0, 0},     {"graphics/saturn.png", 50, 75, 0, 0},
            {"graphics/earth.png", 50, 150, 0, 0},   {"graphics/saturn.png", 50, -150, 1, 0},
            {"graphics/earth.png", 50, -70, 1, 0},   {"graphics/moon.png", 50, 10, 1, 0},
            {"graphics/saturn.png", 100, 90, 1, 0},  {"graphics/earth.png", 50, -240, 1, 60},
            {"graphics/saturn.png", 50, 170, 1, 60}, {"graphics/earth.png", 50, 0, 1, 90},
        };
        // Ends as the table's final entry, which the stepper takes as its anchor, so the table's
        // order matters. That entry is the lowest picture: its bottom edge is 90 + 25 = 115 below
        // the second row, against 85 for the two set 60 below it.
        std::shared_ptr<eng::Image> last;
        for (const auto& p : sky)
            last = eng::newImage(view(), p.picture, midX() + p.dx, rows[p.row] + p.dy, p.size, p.size);

        stepper = std::make_unique<widgets::AnswerStepper>(
            widgetHooks(), view(), language, widgets::AnswerStepper::Options{.answer = 11, .anchor = last.get()});
    }
};

static LevelRegistration reg(7, [] { return std::make_unique<Level7>(); });

}  // namespace
}  // namespace game
