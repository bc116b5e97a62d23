// Break the ice with 22 taps. After the 20th the ice slides away and the horse stands bare:
// a tap that goes on landing on the horse loses.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "levels/widgets/Places.h"
#include "levels/widgets/ResetNotice.h"

namespace game {
namespace {

constexpr const char* kCrack = "audio/crack.mp3";

class Level18 : public LevelScene {
public:
    Level18() { useSound(kCrack); }

private:
    std::shared_ptr<eng::Image> horse, ice, horse2, ice2;
    std::unique_ptr<widgets::DragHandler> iceTaps;
    int taps = 0;

    void buildPuzzle() override {
        const float y = belowHalfLineBelowTask(198);
        horse = eng::newImage(view(), "graphics/horse.png", midX(), y, 250, 198);
        ice = eng::newImage(view(), "graphics/icecube.png", midX(), y, 300, 300);
        ice->alpha = 0.9f;
        horse2 = eng::newImage(view(), "graphics/horse.png", midX(), y, 250, 198);
        horse2->alpha = 0;
        ice2 = eng::newImage(view(), "graphics/icecube.png", midX(), y, 300, 300);
        ice2->alpha = 0;

        // The ice never moves with the finger: the drag handler only counts presses that
        // began on it, and swallows them so they never reach the horse.
        iceTaps = std::make_unique<widgets::DragHandler>(
            widgetHooks(), ice,
            widgets::DragHandler::Settings{
                .axes = widgets::DragHandler::Axes::None,
                .endTest = [this](const eng::TouchEvent&, widgets::DragHandler&) { iceTapped(); }});
        onTap(horse, [this] { horseTouched(); });
    }

    void iceTapped() {
        ++taps;
        playSound(kCrack);
        if (taps == 20) ice->y += ice->height() + 50;
        if (taps == 22) {
            ice->alpha = 0;
            ice2->alpha = 0;
            winStep();
        }
    }

    void horseTouched() {
        loseStep();
        const float bottom = horse->y + horse->height() / 2;
        if (auto notice = widgets::showResetNotice(view(), language,
                                                   {"Ουπς! Πάει το άλογο!", "Oops! The horse is gone!"}, midX(), 0))
            notice->y = bottom + notice->height() / 2;
        horse2->x = horse->x;
        horse2->y = horse->y;
        widgets::moveOffScreen(*horse);
        horse2->alpha = 1;
        horse2->yScale = -1;
        ice2->x = ice->x;
        ice2->y = ice->y;
        widgets::moveOffScreen(*ice);
        ice2->alpha = 0.9f;
    }
};

static LevelRegistration reg(18, [] { return std::make_unique<Level18>(); });

}  // namespace
}  // namespace game
