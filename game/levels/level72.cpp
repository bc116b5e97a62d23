// Level 72: all the fruits into the box, and "all the fruits" means the word too: it lies in
// the task line's gap and drags like the three fruits below.
#include <string>

#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "levels/widgets/HiddenHotspot.h"
#include "levels/widgets/Places.h"
#include "services/Fonts.h"
#include "services/Palette.h"

namespace game {
namespace {

constexpr int kToDrop = 4;       // three fruits and the word
constexpr float kWordSize = 40;  // the task line's own size
// The game font's blanks are narrow: at the line's size the word would run into the words
// either side of the run, so it is set smaller, until it leaves about a blank's room (this
// much of one) each side and the line reads as a sentence.
constexpr float kWordRoom = 0.8f;

class Level72 : public LevelScene {
public:
    // The task line keeps the font's own spacing: the word and its handle are placed from
    // the line as it is set, and the box below then stands whole on the screen.
    Level72() { useSound("audio/crack.mp3"); }

private:
    std::shared_ptr<eng::Image> box;
    std::shared_ptr<eng::Text> word;
    std::shared_ptr<eng::RectShape> handle;
    std::vector<std::unique_ptr<widgets::DragHandler>> drags;
    int boxCount = 0;

    void buildPuzzle() override {
        const float rowY = halfLineBelowTask() + 75;
        auto peach = eng::newImage(view(), "graphics/peach.png", midX() - 1.2f * 150, rowY, 150, 150);
        auto orange = eng::newImage(view(), "graphics/orange.png", midX(), rowY, 150, 150);
        auto apple = eng::newImage(view(), "graphics/apple02.png", midX() + 1.2f * 150, rowY, 150, 169);
        box = eng::newImage(view(), "graphics/box.png", midX(), peach->y + 75 + 180 + 135, 350, 270);

        // The word stands in the first line's run of blanks, in its middle.
        word = eng::newText(view(), byLanguage("φρούτα", "fruits"), 0, 0, fonts::game, kWordSize);
        word->fillColor = palette::blue;
        word->x = taskLine()->x;
        if (const auto run = widgets::blankRunIn(*taskLine())) {
            word->shrinkToWidth(run->right - run->left - 2 * kWordRoom * run->blank);
            word->x = run->middle();
        }
        word->y = taskLine()->y - taskLine()->lineHeight() / 2;  // the first line's middle
        handle = widgets::newHiddenHotspot(view(), *word, 120, 80);

        draggable(peach, {});
        draggable(orange, {});
        draggable(apple, {});
        draggable(handle, {word});
    }

    void draggable(const eng::ObjectPtr& obj, std::vector<eng::ObjectPtr> companions) {
        drags.push_back(std::make_unique<widgets::DragHandler>(
            widgetHooks(), obj,
            widgets::DragHandler::Settings{.companions = std::move(companions),
                                           .moveTest = [this, obj](const eng::TouchEvent& e, widgets::DragHandler& d) {
                                               if (box->contentBounds().contains(e.x, e.y)) dropped(obj, d);
                                           }}));
    }

    // The object vanishes into the box at the first move that brings the finger over it.
    void dropped(const eng::ObjectPtr& obj, widgets::DragHandler& d) {
        d.release();
        obj->alpha = 0;
        if (handle->alpha == 0) word->alpha = 0;
        if (++boxCount == kToDrop) winStep();
    }
};

static LevelRegistration reg(72, [] { return std::make_unique<Level72>(); });

}  // namespace
}  // namespace game
