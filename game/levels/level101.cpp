// "Turn off the light!" Each big number's colour names the switch it belongs to: switch 1
// (red) 4 times, then switch 2 (green) 7 times, then switch 3 (blue) 6 times. Any press out
// of that series starts it over.
#include "levels/LevelScene.h"
#include "levels/widgets/GameText.h"
#include "services/Palette.h"

namespace game {
namespace {

class Level101 : public LevelScene {
    static constexpr int targetA = 4, targetB = 7, targetC = 6;
    std::shared_ptr<eng::Text> four, seven, six;
    std::shared_ptr<eng::Image> lit, dark;
    int A = 0, B = 0, C = 0;  // presses of switches "1", "2", "3"

    void buildPuzzle() override {
        constexpr float switchW = 200, switchH = 173;
        const float switchY = belowTaskBottom(switchH, 150);

        auto left = eng::newImage(view(), "graphics/switch.png", midX() - 205, switchY, switchW, switchH);
        auto centre = eng::newImage(view(), "graphics/switch.png", midX(), switchY, switchW, switchH);
        auto right = eng::newImage(view(), "graphics/switch.png", midX() + 205, switchY, switchW, switchH);

        // The small labels sit in each switch's bottom-left corner.
        auto label = [&](const char* s, eng::Color colour, const eng::Image& on) {
            auto t = widgets::newGameText(view(), s, 70, colour);
            t->x = on.x - switchW / 2 + 5 + t->width() / 2;
            t->y = on.y + switchH / 2 - 5 - t->height() / 2;
        };
        label("1", palette::red, *right);
        label("2", palette::midGreen, *left);
        label("3", palette::blue, *centre);

        // The big numbers stand over the switch of another colour, their bottoms 20 into it.
        auto count = [&](const char* s, eng::Color colour, const eng::Image& over) {
            auto t = widgets::newGameText(view(), s, 170, colour);
            t->x = over.x;
            t->y = over.y - switchH / 2 + 20 - t->height() / 2;
            return t;
        };
        four = count("4", palette::red, *left);
        seven = count("7", palette::midGreen, *centre);
        six = count("6", palette::blue, *right);

        constexpr float lampH = 229;
        const float lampY = switchY + switchH / 2 + 50 + lampH / 2;
        lit = eng::newImage(view(), "graphics/bulbon.png", midX() - 65, lampY, 150, 186);
        dark = eng::newImage(view(), "graphics/bulboff.png", midX() - 65, lampY - 10, 80, 140);
        for (auto& bulb : {lit, dark}) bulb->yScale = -1;  // hanging from the lamp
        dark->alpha = 0;
        eng::newImage(view(), "graphics/lamp01.png", midX(), lampY, 200, lampH);

        onTap(right, [this] { pressOne(); });
        onTap(left, [this] { pressTwo(); });
        onTap(centre, [this] { pressThree(); });
    }

    void pressOne() {
        ++A;
        if (A <= targetA) playRefusal();
        if (A == targetA) {
            playRefusal();
            four->alpha = 0;
        }
        if (A > targetA) startOver();
    }

    void pressTwo() {
        ++B;
        if (B <= targetB && A == targetA) playRefusal();
        if (B == targetB) {
            playRefusal();
            seven->alpha = 0;
        }
        if (B > targetB || A < targetA) startOver();
    }

    // C reaches 6 only after the whole series: any earlier press of "3" starts over.
    void pressThree() {
        ++C;
        if (C <= targetC && A == targetA && B == targetB) playRefusal();
        if (C == targetC) {
            six->alpha = 0;
            lit->alpha = 0;
            dark->alpha = 1;
            winStep();
        }
        if (C > targetC || A < targetA || B < targetB) startOver();
    }

    void startOver() {
        loseStep();
        A = B = C = 0;
        for (auto& n : {four, seven, six}) n->alpha = 1;
    }
};

static LevelRegistration reg(101, [] { return std::make_unique<Level101>(); });

}  // namespace
}  // namespace game
