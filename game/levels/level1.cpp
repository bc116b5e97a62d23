// Level 1: four coloured buttons; the task line names the red one.
#include "levels/LevelScene.h"
#include "levels/widgets/DiamondLayout.h"

namespace game {
namespace {

class Level1 : public LevelScene {
    void buildPuzzle() override {
        auto d = widgets::newDiamond(view(), *taskLine());
        onTap(d.top, [this] { winStep(); });
        for (auto& wrong : {d.left, d.right, d.bottom}) onTap(wrong, [this] { loseStep(); });
    }
};

static LevelRegistration reg(1, [] { return std::make_unique<Level1>(); });

}  // namespace
}  // namespace game
