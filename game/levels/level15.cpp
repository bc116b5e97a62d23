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

        widgets::TapSequence::Settings s;
        s.order = {blue, yellow, green, blue, green, green};
        s.decoys = {d.top};
        s.wrongTap = widgets::TapSequence::Rule::Restart;
        s.decoy = widgets::TapSequence::Rule::Keep;
        s.counted = widgets::TapSequence::Counted::Stays;
        colours_ = std::make_unique<widgets::TapSequence>(widgetHooks(), std::move(s));
        colours_->listenAll();
    }
};

static LevelRegistration reg(15, [] { return std::make_unique<Level15>(); });

}  // namespace
}  // namespace game
