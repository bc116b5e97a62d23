// The yellow button went for a walk: it waits in the title menu. Once it has been taken
// there, the blue button here wins.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"

namespace game {
namespace {

using widgets::DragHandler;

// `hiddenbutton`: 0 none, 1 shown in the title menu, 2 taken there, 3 this level won.
constexpr int kNone = 0, kInMenu = 1, kTaken = 2, kWon = 3;

class Level68 : public LevelScene {
    std::unique_ptr<DragHandler> drag;

public:
    Level68() {
        // Every visit sends a button to the menu, unless one is there or taken already.
        auto& b = G().hiddenbutton;
        if (b == kWon) b = kNone;
        if (b == kNone) b = kInMenu;
    }

private:
    void buildPuzzle() override {
        auto blue = eng::newImage(view(), "graphics/bluebutton01.png", midX(), belowHalfLineBelowTask(200), 200, 200);
        // A tap decides as well as a drag; where the button goes plays no part.
        drag = std::make_unique<DragHandler>(
            widgetHooks(), blue, DragHandler::Settings{.endTest = [this](const eng::TouchEvent&, DragHandler&) {
                if (G().hiddenbutton != kTaken) {
                    loseStep();
                    return;
                }
                G().hiddenbutton = kWon;
                winStep();
            }});
    }
};

static LevelRegistration reg(68, [] { return std::make_unique<Level68>(); });

}  // namespace
}  // namespace game
