// Lift the crate: it is stuck until the device has been turned upside down once; then it
// has to be dragged far enough (down the upright screen, up for the upside-down player).
#include "Fonts.h"
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "levels/widgets/UpsideDownSwitch.h"

namespace game {
namespace {

class Level21 : public LevelScene {
    std::shared_ptr<eng::Image> crate;
    std::shared_ptr<eng::Text> topLabel, bottomLabel;
    std::shared_ptr<DragHandler> drag;
    bool crateFree = false;
    UpsideDownSwitch turn{{false, [this] { crateFree = true; }}};

    std::shared_ptr<eng::Text> label(const char* text) {
        auto t = eng::newText(view(), text, crate->x, 0, fonts::game, 40);
        t->setFill(0, 0, 0);
        t->rotation = 180;
        return t;
    }

    void buildPuzzle() override {
        const float T = taskLine()->y + taskLine()->height();
        crate = eng::newImage(view(), "graphics/crate.png", G().W / 2, T + 220, 300, 300);
        crate->rotation = 90;
        topLabel = label("πάνω");
        topLabel->y = crate->y - 150 + topLabel->height() / 2;
        bottomLabel = label("εύθραυστο");
        bottomLabel->y = crate->y + 150 - bottomLabel->height() / 2;

        onOrientation([this](eng::OrientationEvent& ev) { turn.report(ev); });

        DragHandler::Settings s;
        s.axes = DragHandler::Axes::YOnly;
        s.gate = [this] { return crateFree; };
        s.companions = {topLabel, bottomLabel};
        // The crate's centre may not come above content y 300.
        s.moveCondition = [](const eng::TouchEvent& ev, const DragHandler& d) { return ev.y >= d.y0() + 300; };
        s.moveTest = [this](const eng::TouchEvent& ev, DragHandler& d) {
            if (ev.y < d.y0() + 600) return;
            crateFree = false;
            d.release();
            winStep();
        };
        drag = std::make_shared<DragHandler>(crate, s);
        listen(crate, DragHandler::listener(drag));
    }
};

static LevelRegistration reg(21, [] { return std::make_unique<Level21>(); });

}  // namespace
}  // namespace game
