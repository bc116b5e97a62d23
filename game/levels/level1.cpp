// Level 1: four coloured buttons; the task line names the red one.
#include "levels/LevelScene.h"
#include "levels/widgets/DiamondLayout.h"
#include "levels/widgets/TapHandler.h"

namespace game {
namespace {

class Level1 : public LevelScene {
    void buildPuzzle() override {
        auto d = widgets::newDiamond(view(), *taskLine());
        listen(d.top, widgets::tapHandler([this] { winStep(); }));
        for (auto& wrong : {d.left, d.right, d.bottom}) listen(wrong, widgets::tapHandler([this] { loseStep(); }));
    }
};

static LevelRegistration reg(1, [] { return std::make_unique<Level1>(); });

}  // namespace
}  // namespace game
