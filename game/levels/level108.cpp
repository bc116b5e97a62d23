// "Make 10 by touching 3 numbers!" 3 + 7 and 8 + 2 take two touches; the three-touch answer
// is 2 + 2 + 6, in any order. Every press sounds alike, right or wrong.
#include "levels/LevelScene.h"
#include "levels/widgets/GameText.h"
#include "services/Palette.h"

namespace game {
namespace {

// Two counters hold the whole state, so the order of touches drops out: 2, 6, 2 wins just as 2, 2,
// 6 does. Taps on 3, 7 and 8 clear both counters, and pressTwo() and pressSix() count up and then
// let winOrCount() judge.
class Level108 : public LevelScene {
    int twos = 0, sixes = 0;  // presses of the "2" and of the "6" since the last start

    void buildPuzzle() override {
        auto make = [this](const char* s) { return widgets::newGameText(view(), s, 250, palette::red); };
        auto n3 = make("3");
        // The "3" is made first because its measured size spaces the other numbers.
        const float w = n3->width(), h = n3->height();
        n3->x = midX() - w - 50;
        n3->y = belowTaskBottom(h, 10);
        struct Place {
            const char* text;
            float x, y;
        };
        const Place places[] = {
            {"7", n3->x, n3->y + h + 10},
            {"8", midX(), n3->y + 100},
            {"6", midX() + w + 50, n3->y - 10},
            {"2", midX() + w + 50, n3->y + h + 10},
        };
        onTap(n3, [this] { startOver(); });
        for (const auto& p : places) {
            auto t = make(p.text);
            t->x = p.x;
            t->y = p.y;
            // The handler keeps its own copy, as p and the places array end with buildPuzzle().
            const std::string s = p.text;
            onTap(t, [this, s] {
                if (s == "2")
                    pressTwo();
                else if (s == "6")
                    pressSix();
                else
                    startOver();
            });
        }
    }

    void startOver() {
        playRefusal();
        twos = sixes = 0;
    }
    // A press too many clears both counters and isn't counted itself: after 2, 2, 2 twos is 0, and
    // the full series is needed again.
    void pressTwo() {
        if (++twos > 2) twos = sixes = 0;
        winOrCount();
    }
    void pressSix() {
        if (++sixes > 1) twos = sixes = 0;
        winOrCount();
    }
    void winOrCount() {
        if (twos == 2 && sixes == 1) {
            twos = sixes = 0;
            winStep();
        } else {
            playRefusal();
        }
    }
};

static LevelRegistration reg(108, [] { return std::make_unique<Level108>(); });

}  // namespace
}  // namespace game
