// Level 41: which house is more durable? A shake, an earthquake, turns three houses upside
// down; the one left standing, lower right, is the answer, but only after the shake.
#include "levels/LevelScene.h"
#include "levels/widgets/ShakeTrigger.h"

namespace game {
namespace {

constexpr float kHouseW = 200, kHouseH = 209;

struct House {
    const char* picture;
    float dx;
    float rows;  // house heights below the first row's top
};
// Added in this order; the first, lower right, stays upright.
constexpr House kHouses[4] = {
    {"graphics/house1.png", 150, 2},
    {"graphics/house2.png", -150, 0.5f},
    {"graphics/house3.png", 150, 0.5f},
    {"graphics/house4.png", -150, 2},
};

class Level41 : public LevelScene {
    std::vector<std::shared_ptr<eng::Image>> houses;
    bool shaken = false;
    widgets::ShakeTrigger quake{widgetHooks(), {.onShake = [this] { earthquake(); }}};

    void buildPuzzle() override {
        const float top = halfLineBelowTask() + 20;
        for (const auto& h : kHouses)
            houses.push_back(eng::newImage(view(), h.picture, midX() + h.dx, top + h.rows * kHouseH, kHouseW, kHouseH));
        onTap(houses.front(), [this] {
            if (shaken)
                winStep();
            else
                loseStep();
        });
        for (size_t i = 1; i < houses.size(); ++i) onTap(houses[i], [this] { loseStep(); });
    }

    void earthquake() {
        shaken = true;
        for (size_t i = 1; i < houses.size(); ++i) houses[i]->yScale = -1;
    }
};

static LevelRegistration reg(41, [] { return std::make_unique<Level41>(); });

}  // namespace
}  // namespace game
