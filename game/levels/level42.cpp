// Level 42: the four buttons light one at a time for a second each (red, blue, green, yellow)
// and must each be touched while lit, in that order. The schedule runs from the build of the
// scene; when the last has gone out without a win, a notice asks for the reset.
#include <array>

#include "levels/LevelScene.h"
#include "levels/widgets/DiamondLayout.h"
#include "levels/widgets/ResetNotice.h"

namespace game {
namespace {

constexpr double kFirstLitMs = 3000;
constexpr double kLitMs = 1000;
constexpr double kBetweenMs = 2000;  // from one button's lighting to the next one's
constexpr int kButtons = 4;

class Level42 : public LevelScene {
    int flashStep = 0;
    std::shared_ptr<eng::Image> red;

    void buildPuzzle() override {
        auto d = widgets::newDiamond(view(), *taskLine());
        red = d.top;
        // Red, blue, green, yellow: the order they light in and must be touched in.
        const auto order = std::array{d.top, d.left, d.right, d.bottom};
        for (int place = 1; place <= kButtons; ++place) {
            // The view owns the buttons; their own listeners hold them by plain pointer.
            eng::DisplayObject* b = order[size_t(place - 1)].get();
            b->alpha = 0;
            onTap(order[size_t(place - 1)], [this, b, place] { touched(*b, place); });
            const double litAt = kFirstLitMs + (place - 1) * kBetweenMs;
            // Counted from the build, not from the show.
            timer(litAt, [this, b, place] {
                b->alpha = 1;
                timer(kLitMs, [this, b, place] { wentOut(*b, place); });
            });
        }
    }

    void touched(eng::DisplayObject& b, int place) {
        ++flashStep;
        b.alpha = 0;
        if (flashStep != place) {
            loseStep();
            flashStep = 0;
        } else if (place == kButtons) {
            winStep();
        } else {
            playSound(sounds::win);
        }
    }

    // The last going out ends the run, whether play is held by a box or not.
    void wentOut(eng::DisplayObject& b, int place) {
        b.alpha = 0;
        if (place != kButtons || flashStep >= kButtons) return;
        if (auto notice = widgets::showResetNotice(view(), language, {"Πάτα πιο γρήγορα!", "Touch faster!"}, midX(), 0))
            notice->y = red->y + red->height() / 2 + notice->height() / 2;
    }
};

static LevelRegistration reg(42, [] { return std::make_unique<Level42>(); });

}  // namespace
}  // namespace game
