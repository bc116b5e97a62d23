// Level 3: pop the five balloons from left to right.
#include "levels/LevelScene.h"
#include "levels/widgets/TapSequence.h"

namespace game {
namespace {

class Level3 : public LevelScene {
    std::unique_ptr<widgets::TapSequence> balloons_;

    void buildPuzzle() override {
        // A zigzag from left to right; the first balloon in the top place's height.
        const float Y = belowTask(150);
        struct Balloon {
            const char* picture;
            float x, y;
        };
        const Balloon row[] = {
            {"graphics/redballoon.png", 115, Y},        {"graphics/greenballoon.png", 210, Y + 160},
            {"graphics/pinkballoon.png", 305, Y - 10},  {"graphics/blueballoon.png", 420, Y + 160},
            {"graphics/redballoon.png", 515, Y - 10},
        };
        std::vector<eng::ObjectPtr> order;
        for (const auto& b : row) order.push_back(eng::newImage(view(), b.picture, b.x, b.y, 150, 150));
        using widgets::TapSequence;
        balloons_ = std::make_unique<TapSequence>(widgetHooks(),
                                                  TapSequence::Settings{.order = order,
                                                                        .wrongTap = TapSequence::Rule::Keep,
                                                                        .counted = TapSequence::Counted::Hidden});
    }
};

static LevelRegistration reg(3, [] { return std::make_unique<Level3>(); });

}  // namespace
}  // namespace game
