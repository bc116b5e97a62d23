// Level 35: change the lamp: take the used bulb out (it vanishes when let go), then put the
// new bulb into the socket; the lamp lights and the level is won, silently.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "levels/widgets/HiddenHotspot.h"
#include "services/Palette.h"

namespace game {
namespace {

// Two drag handlers work through shared state. Releasing the used bulb hides it and clears
// usedInLamp; releasing the new bulb then wins if the finger is over the socket, an invisible copy
// of the used bulb's starting place. The lit bulb is built beforehand at alpha 0, so the win only
// has to swap which bulb shows.
constexpr float kBulbW = 100, kBulbH = 176;
constexpr float kSocketDx = -95;

class Level35 : public LevelScene {
    std::shared_ptr<eng::Image> lamp, usedBulb, newBulb, socket, litBulb;
    std::unique_ptr<widgets::DragHandler> usedDrag, newDrag;
    bool usedInLamp = true;

    std::shared_ptr<eng::Image> bulb(const char* picture, float x, float y, float w, float h) {
        auto b = eng::newImage(view(), picture, x, y, w, h);
        b->rotation = 180;
        return b;
    }

    void buildPuzzle() override {
        const float lampX = midX();
        const float lampY = belowHalfLineBelowTask(344, 50);  // the lamp's centre
        usedBulb = bulb("graphics/bulboff.png", lampX + kSocketDx, lampY, kBulbW, kBulbH);
        newBulb = bulb("graphics/bulboff.png", lampX + 200, lampY, kBulbW, kBulbH);
        // The drop area: never seen, so it takes no touches.
        socket = bulb("graphics/bulboff.png", usedBulb->x, usedBulb->y, kBulbW, kBulbH);
        socket->fillColor = palette::black;
        socket->alpha = 0;
        litBulb = bulb("graphics/bulbon.png", lampX + kSocketDx, lampY + 12, 195, 242);
        litBulb->alpha = 0;
        // Over every bulb, a dragged one too.
        lamp = eng::newImage(view(), "graphics/lamp01.png", lampX, lampY, 300, 344);

        // The gate shuts after the first release, so the hidden bulb cannot be dragged again.
        // toFront is off for both bulbs, since raising one would put it over the lamp.
        usedDrag = std::make_unique<widgets::DragHandler>(
            widgetHooks(), usedBulb,
            widgets::DragHandler::Settings{.toFront = false,
                                           .gate = [this] { return usedInLamp; },
                                           .endTest =
                                               [this](const eng::TouchEvent&, widgets::DragHandler&) {
                                                   // There is no test of distance: wherever the bulb is
                                                   // let go, it counts as taken out. The new bulb's
                                                   // test reads this alpha.
                                                   usedBulb->alpha = 0;
                                                   usedInLamp = false;
                                               }});
        newDrag = std::make_unique<widgets::DragHandler>(
            widgetHooks(), newBulb,
            widgets::DragHandler::Settings{.toFront = false,
                                           .endTest = [this](const eng::TouchEvent& ev, widgets::DragHandler& d) {
                                               // Comes before the test, so a miss ends the drag as
                                               // well. Nothing here moves the bulb back, and with
                                               // no gate it can be tried again.
                                               d.release();
                                               // The finger's position is tested, not the bulb's
                                               // centre, so a bulb held near its edge may overlap
                                               // the socket and still miss.
                                               if (usedBulb->alpha != 0 || !widgets::insideHotspot(*socket, ev.x, ev.y))
                                                   return;
                                               newBulb->x = socket->x;
                                               newBulb->y = socket->y;
                                               newBulb->alpha = 0;
                                               litBulb->alpha = 1;
                                               winStep(WinSound::Silent);
                                           }});
    }
};

static LevelRegistration reg(35, [] { return std::make_unique<Level35>(); });

}  // namespace
}  // namespace game
