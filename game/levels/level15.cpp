// Level 15: six taps in the colours of the task line; a wrong colour starts over, red is
// only a decoy that costs nothing.
#include "levels/LevelScene.h"
#include "levels/widgets/DiamondLayout.h"
#include "levels/widgets/TapSequence.h"

namespace game {
namespace {

class Level15 : public LevelScene {
    std::unique_ptr<widgets::TapSequence> colours_;

    void buildPuzzle() override {
        auto d = widgets::newDiamond(view(), *taskLine());
        const auto& blue = d.left;
        const auto& green = d.right;
        const auto& yellow = d.bottom;

        using widgets::TapSequence;
        colours_ = std::make_unique<TapSequence>(
            widgetHooks(), TapSequence::Settings{.order = {blue, yellow, green, blue, green, green},
                                                 .decoys = {d.top},
                                                 .wrongTap = TapSequence::Rule::Restart,
                                                 .decoy = TapSequence::Rule::Keep,
                                                 .counted = TapSequence::Counted::Stays});
    }
};

static LevelRegistration reg(15, [] { return std::make_unique<Level15>(); });

}  // namespace
}  // namespace game
