// Level 50: fill the glass: a finger held on the cloud brings rain after 100 frames and fills
// the glass at 200, which wins with the finger still down. Lifting it earlier starts over.
#include "levels/LevelScene.h"
#include "levels/widgets/TickCounter.h"

namespace game {
namespace {

constexpr int kRainTicks = 100, kFullTicks = 200;
constexpr float kCloudW = 400, kCloudH = 203;
constexpr float kDropsW = 200, kDropsH = 121;
constexpr float kGlassW = 100, kGlassH = 190;

class Level50 : public LevelScene {
    std::shared_ptr<eng::Image> cloud, drops, emptyGlass, fullGlass;
    std::unique_ptr<widgets::TickCounter> press;
    // Only ticked() moves this forward and only released() sets it back to 0, so each step up
    // happens once per hold however many ticks follow.
    int fillStage = 0;  // 0 dry, 1 raining, 2 full

    void buildPuzzle() override {
        const float x = midX();
        cloud = eng::newImage(view(), "graphics/cloud01.png", x, belowHalfLineBelowTask(kCloudH), kCloudW, kCloudH);
        drops = eng::newImage(view(), "graphics/stales01.png", x, cloud->y + kCloudH / 2 + kDropsH / 2, kDropsW,
                              kDropsH);
        drops->alpha = 0;
        // The glass top sits 50 below the drops' lower edge: 60.5 + 50 + 95 puts its centre 205.5
        // under theirs.
        const float glassY = drops->y + kDropsH / 2 + 50 + kGlassH / 2;
        // Both glasses share one place, so filling is just a swap of their alphas.
        emptyGlass = eng::newImage(view(), "graphics/potiri01.png", x, glassY, kGlassW, kGlassH);
        fullGlass = eng::newImage(view(), "graphics/potiri02.png", x, glassY, kGlassW, kGlassH);
        fullGlass->alpha = 0;

        press = std::make_unique<widgets::TickCounter>(
            widgetHooks(), cloud,
            widgets::TickCounter::Settings{.onTick = [this](widgets::TickCounter& t) { ticked(t); },
                                           .onRelease = [this](widgets::TickCounter& t) { released(t); }});
    }

    void ticked(widgets::TickCounter& t) {
        if (t.ticks() >= kRainTicks && fillStage == 0) {
            fillStage = 1;
            drops->alpha = 1;
        }
        // Not an else branch: stage 1 must already be set, by an earlier tick or by the test
        // above.
        if (t.ticks() >= kFullTicks && fillStage == 1) {
            fillStage = 2;
            t.stopTimer();
            emptyGlass->alpha = 0;
            fullGlass->alpha = 1;
            winStep();
        }
    }

    void released(widgets::TickCounter& t) {
        // Once full, lifting the finger must not undo the win picture.
        if (t.ticks() >= kFullTicks) return;
        // A lift at 150, say, clears count, stage and rain together, so the next hold needs all
        // 200 ticks again; no loseStep() is called.
        t.setTicks(0);
        fillStage = 0;
        drops->alpha = 0;
    }
};

static LevelRegistration reg(50, [] { return std::make_unique<Level50>(); });

}  // namespace
}  // namespace game
