// Level 31: the task line's sum is 31, the level's own number: a touch on the number in the
// title wins. The big numbers below are decoys.
#include "levels/LevelScene.h"
#include "levels/widgets/HiddenHotspot.h"
#include "levels/widgets/ScatteredLayout.h"
#include "services/Fonts.h"

namespace game {
namespace {

struct Decoy {
    const char* text;
    float size;
    eng::Color colour;
};
constexpr Decoy kDecoys[5] = {
    {"82", 200, {0.9f, 0.5f, 0.1f}}, {"24", 150, {0.2f, 0.6f, 0.2f}}, {"17", 120, {0.6f, 0.2f, 0.8f}},
    {"?", 150, {0.9f, 0.1f, 0.4f}},  {"47", 150, {0.1f, 0.6f, 0.8f}},
};

class Level31 : public LevelScene {
    void buildPuzzle() override {
        // Over the title's number, however the font sets it.
        auto number = widgets::newHiddenHotspot(view(), *title(), 120, 100, {.dx = 90, .dy = 15});
        onTap(number, [this] { winStep(); });
        const auto at = widgets::scatteredPlaces(*taskLine());
        for (size_t i = 0; i < 5; ++i) {
            const auto& d = kDecoys[i];
            auto t = eng::newText(view(), d.text, at[i].x, at[i].y, fonts::game, d.size);
            t->fillColor = d.colour;
            onTap(t, [this] { loseStep(); });
        }
    }
};

static LevelRegistration reg(31, [] { return std::make_unique<Level31>(); });

}  // namespace
}  // namespace game
