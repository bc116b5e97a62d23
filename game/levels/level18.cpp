// Break the ice with 22 taps. After the 20th the ice slides away and the horse stands bare:
// a tap that goes on landing on the horse loses.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "levels/widgets/ResetNotice.h"

namespace game {
namespace {

constexpr const char* kCrack = "audio/crack.mp3";

class Level18 : public LevelScene {
public:
    Level18() { useSound(kCrack); }

private:
    std::shared_ptr<eng::Image> horse, ice, horse2, ice2;
    std::shared_ptr<DragHandler> iceTaps;
    int taps = 0;

    void buildPuzzle() override {
        const float midX = G().W / 2;
        const float y = belowTask(198);
        horse = eng::newImage(view(), "graphics/horse.png", midX, y, 250, 198);
        ice = eng::newImage(view(), "graphics/icecube.png", midX, y, 300, 300);
        ice->alpha = 0.9f;
        horse2 = eng::newImage(view(), "graphics/horse.png", midX, y, 250, 198);
        horse2->alpha = 0;
        ice2 = eng::newImage(view(), "graphics/icecube.png", midX, y, 300, 300);
        ice2->alpha = 0;

        // The ice never moves with the finger: the drag handler only counts presses that
        // began on it, and swallows them so they never reach the horse.
        DragHandler::Settings s;
        s.axes = DragHandler::Axes::None;
        s.endTest = [this](const eng::TouchEvent&, DragHandler&) { iceTapped(); };
        iceTaps = std::make_shared<DragHandler>(ice, s);
        listen(ice, DragHandler::listener(iceTaps));
        listen(horse, [this](eng::TouchEvent& ev) {
            if (ev.phase == eng::TouchPhase::Ended && active()) horseTouched();
            return false;
        });
    }

    void iceTapped() {
        ++taps;
        playSound(kCrack);
        if (taps == 20) ice->y += ice->height() + 50;
        if (taps == 22) {
            playSound(sounds::win);
            ice->alpha = 0;
            ice2->alpha = 0;
            winStep(WinSound::Silent);
        }
    }

    void horseTouched() {
        loseStep();
        const float bottom = horse->y + horse->height() / 2;
        if (auto notice = showResetNotice(view(), language, {"Ουπς! Πάει το άλογο!", "Oops! The horse is gone!"},
                                          G().W / 2, 0))
            notice->y = bottom + notice->height() / 2;
        horse2->x = horse->x;
        horse2->y = horse->y;
        horse->x = 4 * G().H;
        horse2->alpha = 1;
        horse2->yScale = -1;
        ice2->x = ice->x;
        ice2->y = ice->y;
        ice->x = 4 * G().H;
        ice2->alpha = 0.9f;
    }
};

static LevelRegistration reg(18, [] { return std::make_unique<Level18>(); });

}  // namespace
}  // namespace game
