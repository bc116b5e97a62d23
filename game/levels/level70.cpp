// How many buckets have water? None: the answer is the "0" of the level's own title.
#include "levels/LevelScene.h"
#include "levels/widgets/HiddenHotspot.h"
#include "services/Palette.h"

namespace game {
namespace {

class Level70 : public LevelScene {
    void buildPuzzle() override {
        // Over the title's last digit.
        auto zero = widgets::newHiddenHotspot(view(), *title(), 100, 100, {.dx = 120, .dy = 15});
        zero->fillColor = palette::yellow;
        onTap(zero, [this] { winStep(); });

        const float C = halfLineBelowTask() + 200;
        const eng::Vec2 buckets[] = {{midX(), C}, {150, C - 140}, {490, C - 140}, {150, C + 200}, {490, C + 200}};
        for (const auto& at : buckets)
            onTap(eng::newImage(view(), "graphics/bucket.png", at.x, at.y, 150, 147), [this] { loseStep(); });
    }
};

static LevelRegistration reg(70, [] { return std::make_unique<Level70>(); });

}  // namespace
}  // namespace game
