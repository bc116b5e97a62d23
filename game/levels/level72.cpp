// Level 72: all the fruits into the box, and "all the fruits" means the word too: it lies in
// the task line's gap and drags like the three fruits below.
#include "Fonts.h"
#include "Palette.h"
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "levels/widgets/HiddenHotspot.h"

namespace game {
namespace {

constexpr int kToDrop = 4;  // three fruits and the word
// The word's centre from the task line's centre: the middle of the first line's run of
// blanks, as the game font sets it.
constexpr widgets::HotspotPlace kWordGreek{.dx = 72}, kWordEnglish{.dx = 35};

class Level72 : public LevelScene {
public:
    Level72() {
        useSound("audio/crack.mp3");
        taskWordsTouched = true;
    }

private:
    std::shared_ptr<eng::Image> box;
    std::shared_ptr<eng::Text> word;
    std::shared_ptr<eng::RectShape> handle;
    std::vector<std::unique_ptr<widgets::DragHandler>> drags;
    int boxCount = 0;

    void buildPuzzle() override {
        const float midX = G().W / 2;
        const float rowY = firstPlaceBelowTask() + 75;
        auto peach = eng::newImage(view(), "graphics/peach.png", midX - 1.2f * 150, rowY, 150, 150);
        auto orange = eng::newImage(view(), "graphics/orange.png", midX, rowY, 150, 150);
        auto apple = eng::newImage(view(), "graphics/apple02.png", midX + 1.2f * 150, rowY, 150, 169);
        box = eng::newImage(view(), "graphics/box.png", midX, peach->y + 75 + 180 + 135, 350, 270);

        word = eng::newText(view(), language == 2 ? "fruits" : "φρούτα", 0, 0, fonts::game, 40);
        word->fillColor = palette::blue;
        const auto at = language == 2 ? kWordEnglish : kWordGreek;
        word->x = taskLine()->x + at.dx;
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
