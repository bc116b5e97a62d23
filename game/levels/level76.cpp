// Level 76: the smallest number is not 24 but 2.4: the task line's full stop, dragged onto
// the 24, makes it so.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "levels/widgets/HiddenHotspot.h"
#include "services/Fonts.h"
#include "services/Palette.h"

namespace game {
namespace {

// The full stop's handle from the task line's centre: right after the second line's last
// word, on its baseline, as the game font sets them.
constexpr widgets::HotspotPlace kStopGreek{.dx = 111, .dy = 17.5f}, kStopEnglish{.dx = 26.5f, .dy = 17.5f};
// From the centre of 24 to where the stop reads 2.4: between the digits, on their baseline.
constexpr widgets::HotspotPlace kOnTwentyFour{.dx = -3, .dy = 7};
// The drop area is the 24 widened on its left, so that a stop let go just before it counts.
constexpr float kDropReachLeft = 30;

class Level76 : public LevelScene {
public:
    Level76() { taskWordsTouched = true; }

private:
    std::shared_ptr<eng::Text> twentyFour, stop;
    std::shared_ptr<eng::RectShape> handle;
    std::unique_ptr<widgets::DragHandler> drag;
    bool stopPlaced = false;

    std::shared_ptr<eng::Text> number(const char* n, float size, eng::Color colour) {
        auto t = eng::newText(view(), n, 0, 0, fonts::game, size);
        t->fillColor = colour;
        return t;
    }

    void buildPuzzle() override {
        auto n27 = number("27", 100, palette::brightGreen);
        auto n25 = number("25", 100, palette::red);
        auto n26 = number("26", 100, palette::darkRed);
        auto n51 = number("51", 100, palette::red);
        auto n52 = number("52", 70, palette::darkGreen);
        twentyFour = number("24", 100, palette::magenta);
        // A column, each top on the bottom of the one above.
        float top = halfLineBelowTask();
        for (auto& t : {n27, n25, n26, n51}) {
            t->x = midX();
            t->y = top + t->height() / 2;
            top += t->height();
        }
        n52->x = n27->x - n27->width() / 2 - 60 - n52->width() / 2;
        n52->y = n51->y;
        twentyFour->x = n27->x + n27->width() / 2 + 60 + twentyFour->width() / 2;
        twentyFour->y = n27->y + n27->height() / 2 + n25->height() / 2;

        handle = widgets::newHiddenHotspot(view(), *taskLine(), 140, 140, kStopGreek, kStopEnglish, language);
        handle->fillColor = palette::yellow;
        stop = eng::newText(view(), ".", handle->x, handle->y, fonts::game, 80);
        stop->fillColor = palette::blue;

        for (auto& t : {n27, n25, n26, n51, n52}) onTap(t, [this] { loseStep(); });
        onTap(twentyFour, [this] {
            if (stopPlaced)
                winStep();
            else
                loseStep();
        });
        drag = std::make_unique<widgets::DragHandler>(
            widgetHooks(), handle,
            widgets::DragHandler::Settings{
                .toFront = false,
                .companions = {stop},
                .endTest = [this](const eng::TouchEvent& e, widgets::DragHandler&) { letGo(e); }});
    }

    void letGo(const eng::TouchEvent& e) {
        auto area = twentyFour->contentBounds();
        area.xMin -= kDropReachLeft;
        if (stopPlaced || !area.contains(e.x, e.y)) return;
        handle->x = stop->x = twentyFour->x + kOnTwentyFour.dx;
        handle->y = stop->y = twentyFour->y + kOnTwentyFour.dy;
        handle->alpha = 0;
        stopPlaced = true;
    }
};

static LevelRegistration reg(76, [] { return std::make_unique<Level76>(); });

}  // namespace
}  // namespace game
