// Level 22: the task line is "touch the kitten" written backwards; only the cat wins.
#include "levels/LevelScene.h"
#include "levels/widgets/DiamondLayout.h"

namespace game {
namespace {

class Level22 : public LevelScene {
    void buildPuzzle() override {
        auto d = widgets::newDiamond(view(), *taskLine());
        const float R = d.top->y;
        auto kitten = eng::newImage(view(), "graphics/cat1.png", 120, R + 360, 133, 200);
        auto dino = eng::newImage(view(), "graphics/dino1.png", 520, R + 360, 187, 200);
        auto comet = eng::newImage(view(), "graphics/comet.png", 120, R - 40.5f, 180, 161);
        auto planet = eng::newImage(view(), "graphics/saturn.png", 520, R - 35, 150, 150);
        auto box = eng::newImage(view(), "graphics/boxlevel.png", 320, R + 155, 80, 80);
        // Mirrored pictures are a red herring: none of them is the answer.
        for (auto& m : {comet, planet, box}) m->xScale = -1;

        onTap(kitten, [this] { winStep(); });
        for (auto& wrong :
             std::initializer_list<eng::ObjectPtr>{d.top, d.left, d.right, d.bottom, dino, comet, planet, box})
            onTap(wrong, [this] { loseStep(); });
    }
};

static LevelRegistration reg(22, [] { return std::make_unique<Level22>(); });

}  // namespace
}  // namespace game
