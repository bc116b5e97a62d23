// Level 24: touch the scoops in the order the ice cream was made, bottom scoop first.
#include "levels/LevelScene.h"
#include "levels/widgets/TapSequence.h"

namespace game {
namespace {

class Level24 : public LevelScene {
    std::unique_ptr<widgets::TapSequence> scoops_;

    void buildPuzzle() override {
        const float T = taskLine()->y + taskLine()->height();

        // The cone stack: each scoop lies over the one put on before it, which is the answer.
        eng::newImage(view(), "graphics/icecream01.png", 139, T + 435, 139, 239);
        const char* const built[] = {"graphics/icecream03.png", "graphics/icecream05.png", "graphics/icecream02.png",
                                     "graphics/icecream04.png"};
        for (int i = 0; i < 4; ++i) eng::newImage(view(), built[i], 139, T + 315.5f - 65.f * float(i), 150, 150);

        // The choices, in a 2 x 2 grid on the right.
        auto yellow = eng::newImage(view(), "graphics/icecream02.png", 347.5f, T + 175, 150, 150);
        auto brown = eng::newImage(view(), "graphics/icecream03.png", 537.5f, T + 175, 150, 150);
        auto red = eng::newImage(view(), "graphics/icecream04.png", 347.5f, T + 365, 150, 150);
        auto green = eng::newImage(view(), "graphics/icecream05.png", 537.5f, T + 365, 150, 150);

        widgets::TapSequence::Settings s;
        s.order = {brown, green, yellow, red};
        s.wrongTap = widgets::TapSequence::Rule::Restart;
        s.counted = widgets::TapSequence::Counted::Stays;
        scoops_ = std::make_unique<widgets::TapSequence>(widgetHooks(), std::move(s));
        scoops_->listenAll();
    }
};

static LevelRegistration reg(24, [] { return std::make_unique<Level24>(); });

}  // namespace
}  // namespace game
