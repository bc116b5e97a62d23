// Level 3: pop the five balloons from left to right.
#include "levels/LevelScene.h"
#include "levels/widgets/BalloonRow.h"
#include "levels/widgets/TapSequence.h"

namespace game {
namespace {

class Level3 : public LevelScene {
    std::unique_ptr<widgets::TapSequence> balloons_;

    void buildPuzzle() override {
        // A zigzag from left to right; the first balloon in the top place's height.
        const auto row = widgets::newBalloonRow(view(), belowHalfLineBelowTask(150));
        const std::vector<eng::ObjectPtr> order(row.begin(), row.end());
        using widgets::TapSequence;
        balloons_ = std::make_unique<TapSequence>(
            widgetHooks(),
            TapSequence::Settings{
                .order = order, .wrongTap = TapSequence::Rule::Keep, .counted = TapSequence::Counted::Hidden});
    }
};

static LevelRegistration reg(3, [] { return std::make_unique<Level3>(); });

}  // namespace
}  // namespace game
