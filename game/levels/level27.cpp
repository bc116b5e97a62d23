// Level 27: tap the arrows in the order the task line spells out: right, down, down, right,
// up, left. The task line goes at the first right tap; a wrong tap starts the order again.
#include "levels/LevelScene.h"
#include "levels/widgets/TapSequence.h"

namespace game {
namespace {

constexpr float kArrowW = 200, kArrowH = 93;

class Level27 : public LevelScene {
    std::unique_ptr<widgets::TapSequence> order;

    std::shared_ptr<eng::Image> arrow(float x, float y) {
        return eng::newImage(view(), "graphics/arrow01.png", x, y, kArrowW, kArrowH);
    }

    void buildPuzzle() override {
        const float upY = belowHalfLineBelowTask(kArrowH) + 100;
        auto up = arrow(midX(), upY);
        up->rotation = -90;
        auto left = arrow(midX() - kArrowW + 40, upY + kArrowH - 50);
        left->xScale = -1;
        auto right = arrow(midX() + kArrowW - 40, upY + kArrowH - 50);
        auto down = arrow(midX(), upY + 2 * kArrowH + 50);
        down->rotation = 90;

        order = std::make_unique<widgets::TapSequence>(
            widgetHooks(), widgets::TapSequence::Settings{.order = {right, down, down, right, up, left},
                                                          .wrongTap = widgets::TapSequence::Rule::Restart,
                                                          .onCounted = [this](int step, const eng::ObjectPtr&) {
                                                              if (step == 1) taskLine()->alpha = 0;
                                                          }});
    }
};

static LevelRegistration reg(27, [] { return std::make_unique<Level27>(); });

}  // namespace
}  // namespace game
