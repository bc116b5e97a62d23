// Level 28: save the ball: it falls slowly towards a nail from the moment the level is built;
// turning the device upside down before it lands sends it flying back up, and wins silently.
#include "levels/LevelScene.h"
#include "levels/widgets/ResetNotice.h"
#include "levels/widgets/UpsideDownSwitch.h"

namespace game {
namespace {

constexpr float kBall = 200;
constexpr float kNailW = 21, kNailH = 200;
constexpr double kTickMs = 10;  // shorter than a frame: one step a frame
constexpr float kFalling = 1, kSaved = -5;

class Level28 : public LevelScene {
    std::shared_ptr<eng::Image> ball, nail;
    eng::TimerHandle fall;
    float stepY = kFalling;
    widgets::UpsideDownSwitch turn{widgetHooks(), {.needsActive = true, .onTurn = [this] { saved(); }}};

    void buildPuzzle() override {
        ball = eng::newImage(view(), "graphics/soccer01.png", midX(), belowHalfLineBelowTask(kBall), kBall, kBall);
        ball->rotation = -45;
        nail = eng::newImage(view(), "graphics/nail01.png", midX(), ball->y + 400, kNailW, kNailH);
        // From create: the ball is already falling while the level fades in.
        fall = timer(
            kTickMs, [this](eng::TimerEvent&) { tick(); }, 0);
    }

    // Runs with a box open and after the win too.
    void tick() {
        ball->y += stepY;
        if (ball->y + kBall / 2 < nail->y - kNailH / 2) return;
        ball->alpha = 0;
        nail->alpha = 0;
        eng::Timers::cancel(fall);
        fall = nullptr;
        widgets::showResetNotice(view(), language, {"Ουπς! Πάει η μπάλα!", "Oops! The ball is gone!"}, midX(), midY());
    }

    void saved() {
        if (!fall) return;  // the ball is lost already
        stepY = kSaved;
        winStep(WinSound::Silent);
    }
};

static LevelRegistration reg(28, [] { return std::make_unique<Level28>(); });

}  // namespace
}  // namespace game
