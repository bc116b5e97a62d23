// Count the planets: six earths and five saturns; the moon is no planet.
#include "levels/LevelScene.h"
#include "levels/widgets/AnswerStepper.h"

namespace game {
namespace {

class Level7 : public LevelScene {
    std::unique_ptr<AnswerStepper> stepper;

    void buildPuzzle() override {
        const float midX = G().W / 2;
        auto pic = [&](const char* path, float size, float x, float y) {
            return eng::newImage(view(), path, x, y, size, size);
        };
        const float row1 = taskLine()->y + taskLine()->height() + 40;
        const float row2 = row1 + 80 / 1.4f + 50;
        auto p1 = pic("graphics/earth.png", 80, midX - 2.5f * 80, row1);
        pic("graphics/saturn.png", 70, midX - 1.5f * 70, row1);
        pic("graphics/earth.png", 50, midX, row1);
        pic("graphics/saturn.png", 50, midX + 75, row1);
        auto p5 = pic("graphics/earth.png", 50, midX + 150, row1);
        auto p6 = pic("graphics/saturn.png", 50, p1->x + 50, row2);
        auto p7 = pic("graphics/earth.png", 50, p6->x + 80, row2);
        auto p8 = pic("graphics/moon.png", 50, p7->x + 80, row2);
        pic("graphics/saturn.png", 100, p8->x + 80, row2);
        pic("graphics/earth.png", 50, p1->x - 40, row2 + 60);
        pic("graphics/saturn.png", 50, p5->x + 20, row2 + 60);
        auto p12 = pic("graphics/earth.png", 50, midX, row2 + 90);

        stepper = std::make_unique<AnswerStepper>(
            view(), language, AnswerStepper::Options{11, 0, p12.get(), 80},
            AnswerStepper::Actions{[this] { playTap(); }, [this] { winStep(); }, [this] { loseStep(); }});
    }
};

static LevelRegistration reg(7, [] { return std::make_unique<Level7>(); });

}  // namespace
}  // namespace game
