// Level 20: eight arrows point right, but one blue arrow is drawn mirrored and points left.
#include "levels/LevelScene.h"
#include "levels/widgets/TapHandler.h"

namespace game {
namespace {

class Level20 : public LevelScene {
    void buildPuzzle() override {
        const float Y = belowTask(84);
        auto arrow = [this](const char* picture, float h, float x, float y) {
            return eng::newImage(view(), picture, x, y, 180, h);
        };
        // A centre column with 10 between arrows, two side columns 10 beside it.
        auto a1 = arrow("graphics/arrow01.png", 84, 320, Y);
        auto a2 = arrow("graphics/arrow02.png", 180, 320, Y + 142);
        auto a3 = arrow("graphics/arrow01.png", 84, 320, Y + 284);
        auto a4 = arrow("graphics/arrow03.png", 84, 320, Y + 378);
        auto a5 = arrow("graphics/arrow02.png", 180, 130, Y);
        auto a6 = arrow("graphics/arrow02.png", 180, 510, Y + 378);
        auto a7 = arrow("graphics/arrow03.png", 84, 130, Y + 200);
        auto a8 = arrow("graphics/arrow03.png", 84, 510, Y + 84);
        a3->xScale = -1;  // the odd one out; its touch box stays the same

        for (auto& wrong : {a1, a2, a4}) listen(wrong, widgets::tapHandler([this] { loseStep(); }));
        listen(a3, widgets::tapHandler([this] { winStep(); }));
        listen(a5, [this](eng::TouchEvent& e) { return sphere05Handler(e); });
        listen(a6, [this](eng::TouchEvent& e) { return sphere06Handler(e); });
        listen(a7, [this](eng::TouchEvent& e) { return sphere07Handler(e); });
        listen(a8, [this](eng::TouchEvent& e) { return sphere08Handler(e); });
    }

    bool wrongArrow(eng::TouchEvent& e) { return widgets::tapHandler([this] { loseStep(); })(e); }
    bool sphere05Handler(eng::TouchEvent& e) { return wrongArrow(e); }
    bool sphere06Handler(eng::TouchEvent& e) { return wrongArrow(e); }
    bool sphere07Handler(eng::TouchEvent& e) { return wrongArrow(e); }
    bool sphere08Handler(eng::TouchEvent& e) { return wrongArrow(e); }
};

static LevelRegistration reg(20, [] { return std::make_unique<Level20>(); });

}  // namespace
}  // namespace game
