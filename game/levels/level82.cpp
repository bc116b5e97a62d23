// Level 82: the fruits from the biggest to the smallest: apple, orange, peach, tomato. The
// pepper, as tall as the apple, is no fruit.
#include "levels/LevelScene.h"
#include "levels/widgets/TapSequence.h"

namespace game {
namespace {

// A negative dy puts a picture above the apple, since y grows downwards.
struct Picture {
    const char* file;
    float w, h;
    float dx, dy;  // from the apple's centre
};
constexpr Picture kApple{"graphics/apple02.png", 250, 282, 0, 0};
constexpr Picture kOrange{"graphics/orange.png", 200, 200, -80, -371};
constexpr Picture kPeach{"graphics/peach.png", 190, 190, 162.5f, -256};
// Its box meets the apple's only at a corner: the right edge is at -187.5 + 62.5 = -125 and the
// bottom at -203.5 + 62.5 = -141, the apple's left and top.
constexpr Picture kTomato{"graphics/tomato01.png", 125, 125, -187.5f, -203.5f};
constexpr Picture kPepper{"graphics/pepper.png", 160, 282, 235, 0};

class Level82 : public LevelScene {
    std::unique_ptr<widgets::TapSequence> bySize;

    void buildPuzzle() override {
        // The other pictures hang on this point: the orange, the highest, has its top edge at 492
        // - 371 - 100 = 21 below the task.
        const float appleX = midX() - 20, appleY = taskBottom() + 492;
        auto place = [&](const Picture& p) {
            return eng::newImage(view(), p.file, appleX + p.dx, appleY + p.dy, p.w, p.h);
        };
        auto apple = place(kApple), orange = place(kOrange), peach = place(kPeach), tomato = place(kTomato),
             pepper = place(kPepper);
        using widgets::TapSequence;
        // The order list alone sets the answer. Widths and heights are never compared, so after
        // resizing a fruit, check its place in the list by hand.
        bySize = std::make_unique<TapSequence>(widgetHooks(),
                                               TapSequence::Settings{.order = {apple, orange, peach, tomato},
                                                                     .decoys = {pepper},
                                                                     .wrongTap = TapSequence::Rule::Restart,
                                                                     .decoy = TapSequence::Rule::Restart});
    }
};

static LevelRegistration reg(82, [] { return std::make_unique<Level82>(); });

}  // namespace
}  // namespace game
