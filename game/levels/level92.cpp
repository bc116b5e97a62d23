// "Make a ____ sign!" The gap is filled by the words "no parking"; dragged into the red
// frame around the car they make a no-parking sign.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "levels/widgets/GameText.h"
#include "levels/widgets/HiddenHotspot.h"
#include "services/Palette.h"

namespace game {
namespace {

class Level92 : public LevelScene {
public:
    Level92() { taskWordsTouched = true; }

private:
    std::unique_ptr<widgets::DragHandler> onTouch;

    void buildPuzzle() override {
        // Into the run of blanks on the task line's second line.
        auto words = widgets::newGameText(view(), byLanguage("μην παρκάρετε", "no parking"), 40, palette::blue);
        words->x = taskLine()->x - byLanguage(10, 44);
        words->y = taskLine()->y + words->height() / 2 - 4;

        constexpr float frameW = 400, frameH = 300, carSize = 200;
        auto frame = eng::newRoundedRect(view(), midX(), words->y + words->height() / 2 + 180 + frameH / 2, frameW,
                                         frameH, 5);
        frame->fillColor = palette::white;
        frame->strokeColor = palette::red;
        frame->strokeWidth = 3;
        eng::newImage(view(), "graphics/car.png", midX(), frame->y + frameH / 2 - carSize / 2, carSize, carSize);
        words->toFront();  // the sign's text lies over the frame and the car

        auto handle = widgets::newHiddenHotspot(view(), *words, 250, 80);
        handle->fillColor = palette::yellow;
        // The finger inside the frame and at least 60 below its top: half the handle and 20.
        const eng::Rect2 box{frame->x - frameW / 2, frame->y - frameH / 2, frame->x + frameW / 2,
                             frame->y + frameH / 2};
        onTouch = std::make_unique<widgets::DragHandler>(
            widgetHooks(), handle,
            widgets::DragHandler::Settings{
                .companions = {words}, .moveTest = [this, box](const eng::TouchEvent& ev, widgets::DragHandler& d) {
                    if (ev.x < box.xMin || ev.x > box.xMax || ev.y > box.yMax || ev.y - 60 < box.yMin) return;
                    d.release();
                    winStep();
                }});
    }
};

static LevelRegistration reg(92, [] { return std::make_unique<Level92>(); });

}  // namespace
}  // namespace game
