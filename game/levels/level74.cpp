// Level 74: the cat sleeps once it is dark: the cloud dragged over the whole sun.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "services/Palette.h"

namespace game {
namespace {

constexpr float kVeilAlpha = 0.6f;

class Level74 : public LevelScene {
    std::shared_ptr<eng::Image> awake, asleep, cloud, sun;
    std::shared_ptr<eng::RectShape> veil;
    std::unique_ptr<widgets::DragHandler> drag;

    void buildPuzzle() override {
        const float bottom = taskBottom();
        awake = eng::newImage(view(), "graphics/cata.png", midX(), belowHalfLineBelowTask(284, 300), 250, 284);
        // The cloud starts with its right edge at midX(), 59 short of the sun's left edge, and
        // with its top 50 below the sun's top. It has to go right by 177 to 354 and up by 50 to
        // 100 to cover the sun.
        cloud = eng::newImage(view(), "graphics/cloud01.png", midX() - 295 / 2.f, bottom + 50 + 75, 295, 150);
        sun = eng::newImage(view(), "graphics/sun.png", midX() + 118, bottom + 50, 118, 100);
        // Both cats stand on one centre from the start, so falling asleep is only a swap of alpha.
        asleep = eng::newImage(view(), "graphics/cats.png", awake->x, awake->y, 290, 268);
        asleep->alpha = 0;
        veil = eng::newRect(view(), midX(), midY(), eng::stage().actualContentWidth(), contentHeight() + 440);
        veil->fillColor = palette::black;
        veil->alpha = 0;

        // The test compares the two pictures' bounds and ignores where the finger is, so the win
        // can come in the middle of a drag.
        drag = std::make_unique<widgets::DragHandler>(
            widgetHooks(), cloud,
            widgets::DragHandler::Settings{.moveTest = [this](const eng::TouchEvent&, widgets::DragHandler& d) {
                if (covers(cloud->contentBounds(), sun->contentBounds())) sunCovered(d);
            }});
    }

    // True only if the inner box fits on all four sides; edges that lie flush still count.
    static bool covers(const eng::Rect2& outer, const eng::Rect2& inner) {
        return outer.xMin <= inner.xMin && outer.xMax >= inner.xMax && outer.yMin <= inner.yMin &&
               outer.yMax >= inner.yMax;
    }

    void sunCovered(widgets::DragHandler& d) {
        d.release();
        awake->alpha = 0;
        asleep->alpha = 1;
        veil->alpha = kVeilAlpha;
        winStep();
    }
};

static LevelRegistration reg(74, [] { return std::make_unique<Level74>(); });

}  // namespace
}  // namespace game
