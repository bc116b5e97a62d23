// Level 9: level 3's balloons, each with a number; pop them in the order of the numbers.
#include "Fonts.h"
#include "Palette.h"
#include "levels/LevelScene.h"
#include "levels/widgets/TapSequence.h"

namespace game {
namespace {

class Level9 : public LevelScene {
    std::unique_ptr<widgets::TapSequence> balloons_;

    void buildPuzzle() override {
        const float Y = belowTask(150);
        struct Balloon {
            const char* picture;
            float x, y;
            const char* number;
        };
        const Balloon row[] = {
            {"graphics/redballoon.png", 115, Y, "3"},        {"graphics/greenballoon.png", 210, Y + 160, "1"},
            {"graphics/pinkballoon.png", 305, Y - 10, "5"},  {"graphics/blueballoon.png", 420, Y + 160, "4"},
            {"graphics/redballoon.png", 515, Y - 10, "2"},
        };
        std::vector<eng::ObjectPtr> made;
        for (const auto& b : row) made.push_back(eng::newImage(view(), b.picture, b.x, b.y, 150, 150));
        // The numbers take no touches: a touch on one reaches its balloon. A popped balloon's
        // number stays, white on white.
        for (const auto& b : row) eng::newText(view(), b.number, b.x, b.y, fonts::game, 100)->fillColor = palette::white;

        using widgets::TapSequence;
        balloons_ = std::make_unique<TapSequence>(widgetHooks(),
                                                  TapSequence::Settings{.order = {made[1], made[4], made[0], made[3], made[2]},
                                                                        .wrongTap = TapSequence::Rule::Keep,
                                                                        .counted = TapSequence::Counted::Hidden});
    }
};

static LevelRegistration reg(9, [] { return std::make_unique<Level9>(); });

}  // namespace
}  // namespace game
