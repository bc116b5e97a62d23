// Level 9: level 3's balloons, each with a number; pop them in the order of the numbers.
#include "levels/LevelScene.h"
#include "levels/widgets/BalloonRow.h"
#include "levels/widgets/TapSequence.h"
#include "services/Fonts.h"
#include "services/Palette.h"

namespace game {
namespace {

class Level9 : public LevelScene {
    std::unique_ptr<widgets::TapSequence> balloons_;

    void buildPuzzle() override {
        const auto made = widgets::newBalloonRow(view(), belowHalfLineBelowTask(150));
        // The numbers take no touches: a touch on one reaches its balloon. A popped balloon's
        // number stays, white on white.
        const char* const numbers[] = {"3", "1", "5", "4", "2"};
        for (size_t i = 0; i < made.size(); ++i)
            eng::newText(view(), numbers[i], made[i]->x, made[i]->y, fonts::game, 100)->fillColor = palette::white;

        using widgets::TapSequence;
        balloons_ = std::make_unique<TapSequence>(
            widgetHooks(), TapSequence::Settings{.order = {made[1], made[4], made[0], made[3], made[2]},
                                                 .wrongTap = TapSequence::Rule::Keep,
                                                 .counted = TapSequence::Counted::Hidden});
    }
};

static LevelRegistration reg(9, [] { return std::make_unique<Level9>(); });

}  // namespace
}  // namespace game
