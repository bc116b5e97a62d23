// Level 49: "_ . _" in Morse: three presses of the red button, long, short, long. A press is
// measured in frames; exactly 20 is neither long nor short.
#include "levels/LevelScene.h"
#include "levels/widgets/DiamondLayout.h"
#include "levels/widgets/TickCounter.h"

namespace game {
namespace {

constexpr int kDotDash = 20;  // ticks: longer is a dash, shorter a dot
enum class Sign { Dash, Dot };
constexpr Sign kPattern[] = {Sign::Dash, Sign::Dot, Sign::Dash};
constexpr int kSigns = 3;

class Level49 : public LevelScene {
    std::unique_ptr<widgets::TickCounter> press;
    int morseStep = 0;

    void buildPuzzle() override {
        const auto p = widgets::diamondPlaces(*taskLine(), 200, 200);
        auto red = eng::newImage(view(), "graphics/redbutton01.png", p.top.x, p.top.y, 200, 200);
        press = std::make_unique<widgets::TickCounter>(
            widgetHooks(), red,
            widgets::TickCounter::Settings{.onRelease = [this](widgets::TickCounter& t) { judge(t); }});
    }

    void judge(widgets::TickCounter& t) {
        const int ticks = t.ticks();
        t.setTicks(0);  // every press is measured from 0
        const bool passes = kPattern[morseStep] == Sign::Dash ? ticks > kDotDash : ticks < kDotDash;
        if (!passes) {
            loseStep();
            morseStep = 0;
            return;
        }
        if (++morseStep == kSigns) winStep();
    }
};

static LevelRegistration reg(49, [] { return std::make_unique<Level49>(); });

}  // namespace
}  // namespace game
