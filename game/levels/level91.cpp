// "Where is the 3?" A grid of red 8s hides one 3; only a touch lifted over the 3 wins.
#include "levels/LevelScene.h"
#include "levels/widgets/GameText.h"
#include "levels/widgets/HiddenHotspot.h"
#include "services/Palette.h"

namespace game {
namespace {

class Level91 : public LevelScene {
    static constexpr int rows = 10, columns = 14;
    static constexpr int threeRow = 8, threeColumn = 11;  // counted from 1, top left
    static constexpr float firstX = 60, columnStep = 40, rowStep = 60;

    void buildPuzzle() override {
        const float y0 = halfLineBelowTask() + 50;
        std::shared_ptr<eng::Text> three;
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= columns; ++c) {
                const bool isThree = r == threeRow && c == threeColumn;
                auto t = widgets::newGameText(view(), isThree ? "3" : "8", 50, palette::red,
                                              firstX + float(c - 1) * columnStep, y0 + float(r - 1) * rowStep);
                if (isThree) three = t;
            }
        auto spot = widgets::newHiddenHotspotImage(view(), "graphics/redbutton01.png", *three, 80, 80);
        onTap(spot, [this] { winStep(); });
    }
};

static LevelRegistration reg(91, [] { return std::make_unique<Level91>(); });

}  // namespace
}  // namespace game
