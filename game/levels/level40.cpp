// Level 40: touch the highest tree: not the tallest one, but the small tree standing highest
// on the screen.
#include "levels/LevelScene.h"

namespace game {
namespace {

struct Tree {
    float w, h;
    float dx, dy;  // from the tall tree's centre
    bool wins;
};
// Drawn in this order; none overlap.
constexpr Tree kTrees[] = {
    {224, 300, 0, 0, false},
    {100, 134, -212, -150, true},
    {150, 201, 197, 260.5f, false},
    {130, 174, -172, 270.5f, false},
};

class Level40 : public LevelScene {
    void buildPuzzle() override {
        const float x = midX();
        const float y = belowHalfLineBelowTask(300, 50);
        for (const auto& t : kTrees) {
            auto tree = eng::newImage(view(), "graphics/tree01.png", x + t.dx, y + t.dy, t.w, t.h);
            onTap(tree, [this, wins = t.wins] {
                if (wins)
                    winStep();
                else
                    loseStep();
            });
        }
    }
};

static LevelRegistration reg(40, [] { return std::make_unique<Level40>(); });

}  // namespace
}  // namespace game
