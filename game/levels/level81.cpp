// Level 81: the mouse moves the pointer on the computer's screen. Rest the pointer on the
// screen's button, then touch the mouse once more: that is the click.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"

namespace game {
namespace {

class Level81 : public LevelScene {
    std::shared_ptr<eng::Image> button, pointer;
    std::unique_ptr<widgets::DragHandler> drag;
    bool pointerOnButton = false, clickStarted = false;

    void buildPuzzle() override {
        auto screen = eng::newImage(view(), "graphics/computerscreen.png", midX(), belowTaskBottom(378, 10), 350, 378);
        auto mouse = eng::newImage(view(), "graphics/computermouse.png", midX(), screen->y + 189 + 20 + 106, 130, 212);
        button = eng::newImage(view(), "graphics/greenbutton01.png", screen->x - 175 + 30 + 50,
                               screen->y - 189 + 30 + 50, 100, 100);
        pointer = eng::newImage(view(), "graphics/mousepointer.png", screen->x, screen->y, 30, 49);

        onTap(button, [this] { loseStep(); });
        drag = std::make_unique<widgets::DragHandler>(
            widgetHooks(), mouse,
            widgets::DragHandler::Settings{
                .companions = {pointer},
                .onBegan =
                    [this](const eng::TouchEvent&, widgets::DragHandler&) {
                        if (pointerOnButton) clickStarted = true;
                    },
                .endTest = [this](const eng::TouchEvent&, widgets::DragHandler&) { rested(); }});
    }

    // The pointer's centre, not its tip, must lie over the button, edges included.
    void rested() {
        const bool on = std::abs(pointer->x - button->x) <= button->width() / 2 &&
                        std::abs(pointer->y - button->y) <= button->height() / 2;
        if (!on) {
            pointerOnButton = clickStarted = false;
            return;
        }
        pointerOnButton = true;
        if (clickStarted) winStep();
    }
};

static LevelRegistration reg(81, [] { return std::make_unique<Level81>(); });

}  // namespace
}  // namespace game
