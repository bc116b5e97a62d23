// Level 5: "Touch the biggest!" again, but the biggest animal is the small dinosaur.
#include "levels/LevelScene.h"
#include "levels/widgets/DiamondLayout.h"

namespace game {
namespace {

class Level5 : public LevelScene {
    void buildPuzzle() override {
        // Diamond places from a top of 200 and a left of 140; the dinosaur stands 1.5 times
        // its width right of the centre line and raised to 60 below the top; the bottom cat
        // 30 right of the centre line.
        widgets::DiamondPieces animals{{
            {"graphics/cat1.png", 120, 200},
            {"graphics/dog1.png", 140, 217},
            {"graphics/dino1.png", 112, 120, 168 - 140, 60 - 150},
            {"graphics/cat1.png", 200, 302, 30},
        }};
        auto d = widgets::newDiamond(view(), *taskLine(), animals);
        for (auto& wrong : {d.top, d.left, d.bottom}) onTap(wrong, [this] { loseStep(); });
        onTap(d.right, [this] { winStep(); });
    }
};

static LevelRegistration reg(5, [] { return std::make_unique<Level5>(); });

}  // namespace
}  // namespace game
