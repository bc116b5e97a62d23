// Level 24: touch the scoops in the order the ice cream was made, bottom scoop first.
#include "levels/LevelScene.h"
#include "levels/widgets/TapSequence.h"

namespace game {
namespace {

class Level24 : public LevelScene {
    std::unique_ptr<widgets::TapSequence> scoops_;

    void buildPuzzle() override {
        const float halfLine = halfLineBelowTask();

        // The cone stack: each scoop lies over the one put on before it, which is the answer.
        eng::newImage(view(), "graphics/icecream01.png", 139, halfLine + 435, 139, 239);
        const char* const built[] = {"graphics/icecream03.png", "graphics/icecream05.png", "graphics/icecream02.png",
                                     "graphics/icecream04.png"};
        for (int i = 0; i < 4; ++i) eng::newImage(view(), built[i], 139, halfLine + 315.5f - 65.f * float(i), 150, 150);

        // The choices, in a 2 x 2 grid on the right: yellow, brown, red, green.
        struct Scoop {
            const char* picture;
            float x, dy;
        };
        const Scoop choices[] = {
            {"graphics/icecream02.png", 347.5f, 175},
            {"graphics/icecream03.png", 537.5f, 175},
            {"graphics/icecream04.png", 347.5f, 365},
            {"graphics/icecream05.png", 537.5f, 365},
        };
        std::shared_ptr<eng::Image> scoop[4];
        for (size_t i = 0; i < 4; ++i)
            scoop[i] = eng::newImage(view(), choices[i].picture, choices[i].x, halfLine + choices[i].dy, 150, 150);
        const auto& [yellow, brown, red, green] = scoop;

        using widgets::TapSequence;
        scoops_ = std::make_unique<TapSequence>(widgetHooks(),
                                                TapSequence::Settings{.order = {brown, green, yellow, red},
                                                                      .wrongTap = TapSequence::Rule::Restart,
                                                                      .counted = TapSequence::Counted::Stays});
    }
};

static LevelRegistration reg(24, [] { return std::make_unique<Level24>(); });

}  // namespace
}  // namespace game
