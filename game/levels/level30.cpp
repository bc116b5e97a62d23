// Level 30: destroy the ice: drag the sun down towards it; once the finger is low enough the
// ice melts away and the level is won, silently.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "levels/widgets/HiddenHotspot.h"
#include "services/Palette.h"

namespace game {
namespace {

constexpr float kSunW = 200, kSunH = 169;

class Level30 : public LevelScene {
    std::shared_ptr<eng::Image> ice, sun;
    std::shared_ptr<eng::RectShape> target;
    std::unique_ptr<widgets::DragHandler> drag;
    bool sunFree = true;

    void buildPuzzle() override {
        ice = eng::newImage(view(), "graphics/icecube.png", midX(), contentHeight() - 110, 200, 200);
        sun = eng::newImage(view(), "graphics/sun.png", taskLine()->x, belowTaskBottom(kSunH, 10), kSunW, kSunH);
        // Marks the height the sun must reach; it takes no touch of its own.
        target = eng::newRect(view(), ice->x, ice->y - 120, 80, 80);
        target->fillColor = palette::black;
        target->alpha = widgets::hotspotAlpha;

        drag = std::make_unique<widgets::DragHandler>(
            widgetHooks(), sun,
            widgets::DragHandler::Settings{.gate = [this] { return sunFree; },
                                           // As though the sun were held at its centre: the finger's height decides.
                                           .moveTest =
                                               [this](const eng::TouchEvent& ev, widgets::DragHandler& d) {
                                                   if (ev.y + kSunH / 2 < target->y - target->height() / 2) return;
                                                   target->alpha = 0;
                                                   ice->alpha = 0;
                                                   sunFree = false;
                                                   d.release();
                                                   winStep(WinSound::Silent);
                                               }});
    }
};

static LevelRegistration reg(30, [] { return std::make_unique<Level30>(); });

}  // namespace
}  // namespace game
