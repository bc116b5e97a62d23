// Lift the crate: it is stuck until the device has been turned upside down once; then it
// has to be dragged far enough (down the upright screen, up for the upside-down player).
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "levels/widgets/UpsideDownSwitch.h"
#include "services/Fonts.h"
#include "services/Palette.h"

namespace game {
namespace {

class Level21 : public LevelScene {
    std::shared_ptr<eng::Image> crate;
    std::shared_ptr<eng::Text> topLabel, bottomLabel;
    std::unique_ptr<widgets::DragHandler> drag;
    bool crateFree = false;
    widgets::UpsideDownSwitch turn{widgetHooks(), {.needsActive = false, .onTurn = [this] { crateFree = true; }}};

    std::shared_ptr<eng::Text> label(const char* text) {
        auto t = eng::newText(view(), text, crate->x, 0, fonts::game, 40);
        t->fillColor = palette::black;
        t->rotation = 180;
        return t;
    }

    void buildPuzzle() override {
        crate = eng::newImage(view(), "graphics/crate.png", midX(), halfLineBelowTask() + 220, 300, 300);
        crate->rotation = 90;
        topLabel = label("πάνω");
        topLabel->y = crate->y - 150 + topLabel->height() / 2;
        bottomLabel = label("εύθραυστο");
        bottomLabel->y = crate->y + 150 - bottomLabel->height() / 2;

        using widgets::DragHandler;
        drag = std::make_unique<DragHandler>(
            widgetHooks(), crate,
            DragHandler::Settings{
                .axes = DragHandler::Axes::YOnly,
                .gate = [this] { return crateFree; },
                // The crate's centre may not come above content y 300.
                .moveCondition = [](const eng::TouchEvent& ev, const DragHandler& d) { return ev.y >= d.y0() + 300; },
                .companions = {topLabel, bottomLabel},
                .moveTest =
                    [this](const eng::TouchEvent& ev, DragHandler& d) {
                        if (ev.y < d.y0() + 600) return;
                        crateFree = false;
                        d.release();
                        winStep();
                    }});
    }
};

static LevelRegistration reg(21, [] { return std::make_unique<Level21>(); });

}  // namespace
}  // namespace game
