// Level 2: four cats; the biggest one, at the bottom, wins.
#include "levels/LevelScene.h"
#include "levels/widgets/DiamondLayout.h"

namespace game {
namespace {

class Level2 : public LevelScene {
    void buildPuzzle() override {
        // Diamond places from a top of 200 and a left of 140; the right cat stands twice its
        // own width from the centre line, the bottom one 30 to its right.
        widgets::DiamondPieces cats{{
            {"graphics/cat1.png", 120, 200},
            {"graphics/cat1.png", 140, 181},
            {"graphics/cat1.png", 100, 151, 200 - 140},
            {"graphics/cat1.png", 200, 302, 30},
        }};
        auto d = widgets::newDiamond(view(), *taskLine(), cats);
        for (auto& wrong : {d.top, d.left, d.right}) onTap(wrong, [this] { loseStep(); });
        onTap(d.bottom, [this] { winStep(); });
    }
};

static LevelRegistration reg(2, [] { return std::make_unique<Level2>(); });

}  // namespace
}  // namespace game
