// Level 32: touch the red button without making noise: it wins only while the sounds are
// switched off, which the settings box of the top bar does.
#include "levels/LevelScene.h"
#include "levels/widgets/DiamondLayout.h"

namespace game {
namespace {

class Level32 : public LevelScene {
    void buildPuzzle() override {
        auto d = widgets::newDiamond(view(), *taskLine());
        onTap(d.top, [this] {
            if (G().soundtrick)
                winStep();  // on a muted channel: the win is silent
            else
                loseStep();
        });
        for (auto& wrong : {d.left, d.right, d.bottom}) onTap(wrong, [this] { loseStep(); });
    }
};

static LevelRegistration reg(32, [] { return std::make_unique<Level32>(); });

}  // namespace
}  // namespace game
