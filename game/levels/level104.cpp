// "Turn on all the lamps you can see!" The left lamp cannot be lit: hide it under its own
// switch, dragged over it, and light the two others.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "levels/widgets/HiddenHotspot.h"
#include "services/Palette.h"

namespace game {
namespace {

// Each lamp is a group of images whose alpha values are the puzzle's state; there is no separate
// on/off flag. Two events can complete the level, so both test for the win: the drop of the left
// switch, and a tap on one of the other two. The drop sets the left unlit image to alpha 0, which
// is what switchOver() later looks for. The order of the player's steps therefore doesn't matter.
struct Lamp {
    std::shared_ptr<eng::Image> lit, unlit, toggle;
    // A lamp built without a lit image has a null pointer here and counts as not lit.
    bool isLit() const { return lit && lit->alpha == 1; }
};

class Level104 : public LevelScene {
    Lamp left, middle, right;
    std::shared_ptr<eng::RectShape> cover;
    std::unique_ptr<widgets::DragHandler> drag;
    bool draggable = true;

    Lamp lamp(float x, float y, bool canLight) {
        Lamp l;
        if (canLight) {
            l.lit = eng::newImage(view(), "graphics/bulbon.png", x, y, 201, 250);
            l.lit->alpha = 0;
        }
        l.unlit = eng::newImage(view(), "graphics/bulboff.png", x, y + 14, 108, 190);
        l.toggle = eng::newImage(view(), "graphics/switch2.png", x, y + 154, 200, 198);
        return l;
    }

    void buildPuzzle() override {
        const float y = taskBottom() + 185;
        left = lamp(midX() - 211, y, false);
        // The square reaches 50 below y, while the switch, 198 high and centred at y + 154, begins
        // at y + 55. The finger therefore has to travel up to get inside.
        cover = eng::newRect(view(), left.unlit->x, y, 100, 100);
        cover->fillColor = palette::red;
        cover->alpha = palette::touchableAlpha;
        middle = lamp(midX(), y, true);
        right = lamp(midX() + 211, y, true);

        onTap(middle.toggle, [this] { switchOver(middle); });
        onTap(right.toggle, [this] { switchOver(right); });

        // The finger, not the switch, has to come into the square.
        drag = std::make_unique<widgets::DragHandler>(
            widgetHooks(), left.toggle,
            widgets::DragHandler::Settings{.gate = [this] { return draggable; },
                                           .moveTest =
                                               [this](const eng::TouchEvent& ev, widgets::DragHandler& d) {
                                                   if (!widgets::insideHotspot(*cover, ev.x, ev.y)) return;
                                                   draggable = false;
                                                   d.release();
                                                   left.toggle->x = cover->x;
                                                   left.toggle->y = cover->y;
                                                   // Hiding the bulb also records the drop for the test
                                                   // in switchOver().
                                                   left.unlit->alpha = 0;
                                                   if (middle.isLit() && right.isLit())
                                                       winStep();
                                                   else
                                                       playRefusal();
                                               }});
    }

    // Needs a lamp made with canLight, since l.lit is used unchecked; the left one has none.
    void switchOver(Lamp& l) {
        playRefusal();
        const bool on = !l.isLit();
        l.lit->alpha = on ? 1 : 0;
        l.unlit->alpha = on ? 0 : 1;
        // If the left switch is still in its place, its bulb has alpha 1 and lighting both others
        // doesn't win yet.
        if (left.unlit->alpha == 0 && middle.unlit->alpha == 0 && right.unlit->alpha == 0) winStep();
    }
};

static LevelRegistration reg(104, [] { return std::make_unique<Level104>(); });

}  // namespace
}  // namespace game
