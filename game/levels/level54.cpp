// The smallest button is not among the four big ones: it stands beside the level's title.
#include "levels/LevelScene.h"
#include "levels/widgets/DiamondLayout.h"
#include "levels/widgets/HiddenHotspot.h"
#include "services/Palette.h"

namespace game {
namespace {

class Level54 : public LevelScene {
    void buildPuzzle() override {
        auto d = widgets::newDiamond(view(), *taskLine());
        for (auto& wrong : d.all()) onTap(wrong, [this] { loseStep(); });

        // Its left edge 10 right of the title's end, its centre 30 above the title's bottom.
        const auto& t = *title();
        auto tiny = eng::newImage(view(), "graphics/redbutton01.png", t.x + t.width() / 2 + 25,
                                  t.y + t.height() / 2 - 30, 30, 30);
        auto hotspot = widgets::newHiddenHotspot(view(), *tiny, 75, 75);
        hotspot->fillColor = palette::black;
        onTap(hotspot, [this] { winStep(); });
    }
};

static LevelRegistration reg(54, [] { return std::make_unique<Level54>(); });

}  // namespace
}  // namespace game
