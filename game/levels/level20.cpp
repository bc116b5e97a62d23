// Level 20: eight arrows point right, but one blue arrow is drawn mirrored and points left.
#include "levels/LevelScene.h"

namespace game {
namespace {

class Level20 : public LevelScene {
    void buildPuzzle() override {
        const float Y = belowHalfLineBelowTask(84);
        // A centre column with 10 between arrows, two side columns 10 beside it; all 180 wide.
        struct Arrow {
            const char* picture;
            float height, x, dy;
        };
        const Arrow arrows[] = {
            {"graphics/arrow01.png", 84, 320, 0},   {"graphics/arrow02.png", 180, 320, 142},
            {"graphics/arrow01.png", 84, 320, 284}, {"graphics/arrow03.png", 84, 320, 378},
            {"graphics/arrow02.png", 180, 130, 0},  {"graphics/arrow02.png", 180, 510, 378},
            {"graphics/arrow03.png", 84, 130, 200}, {"graphics/arrow03.png", 84, 510, 84},
        };
        constexpr size_t oddOne = 2;
        for (size_t i = 0; i < std::size(arrows); ++i) {
            const auto& a = arrows[i];
            auto img = eng::newImage(view(), a.picture, a.x, Y + a.dy, 180, a.height);
            if (i == oddOne) {
                img->xScale = -1;  // the odd one out; its touch box stays the same
                onTap(img, [this] { winStep(); });
            } else {
                onTap(img, [this] { loseStep(); });
            }
        }
    }
};

static LevelRegistration reg(20, [] { return std::make_unique<Level20>(); });

}  // namespace
}  // namespace game
