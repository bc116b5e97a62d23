// "Click on Volga river!" Drag the mouse until its pointer rests on the river's name in the
// task line, then touch the mouse again: a click. Touching the word itself is wrong.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "levels/widgets/HiddenHotspot.h"
#include "services/Palette.h"

namespace game {
namespace {

class Level112 : public LevelScene {
public:
    Level112() { taskWordsTouched = true; }

private:
    static constexpr float wordW = 120, wordH = 60;
    std::shared_ptr<eng::Image> pointer;
    std::shared_ptr<eng::RectShape> word;
    std::unique_ptr<widgets::DragHandler> drag;
    bool onTarget = false;  // the pointer's centre lay on the word at the last let-go
    bool click = false;     // a touch on the mouse began while on target

    void buildPuzzle() override {
        auto earth = eng::newImage(view(), "graphics/earth.png", midX(), belowTaskBottom(350, 10), 350, 350);
        auto mouse = eng::newImage(view(), "graphics/computermouse.png", earth->x, earth->y + 175 + 40 + 106, 130, 212);

        // English: "Volga" of the one-line task; Greek: the whole second line "Βόλγα!", which
        // starts at the task line's left edge.
        const auto task = taskLine()->contentBounds();
        const float wordX = byLanguage(task.xMin - 5 + wordW / 2, task.xMax - 100 - wordW / 2);
        word = eng::newRect(view(), wordX, task.yMax + 5 - wordH / 2, wordW, wordH);
        word->fillColor = palette::red;
        word->alpha = palette::touchableAlpha;
        pointer = eng::newImage(view(), "graphics/mousepointer.png", earth->x, earth->y, 30, 49);

        onTap(word, [this] { loseStep(); });
        // The pointer keeps its distance to the mouse; only its centre counts on the word.
        drag = std::make_unique<widgets::DragHandler>(
            widgetHooks(), mouse,
            widgets::DragHandler::Settings{.companions = {pointer},
                                           .onBegan =
                                               [this](const eng::TouchEvent&, widgets::DragHandler&) {
                                                   if (onTarget) click = true;
                                               },
                                           .endTest =
                                               [this](const eng::TouchEvent&, widgets::DragHandler&) {
                                                   if (widgets::insideHotspot(*word, pointer->x, pointer->y)) {
                                                       onTarget = true;
                                                       if (click) winStep();
                                                   } else {
                                                       onTarget = click = false;
                                                   }
                                               }});
    }
};

static LevelRegistration reg(112, [] { return std::make_unique<Level112>(); });

}  // namespace
}  // namespace game
