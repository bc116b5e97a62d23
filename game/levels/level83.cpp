// Level 83: each ring holds the disc of the other colour; put each disc into its own ring.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "services/Palette.h"

namespace game {
namespace {

// The disc's radius is the ring's less half the stroke: 130 - 10 = 120.
constexpr float kRingRadius = 130, kRingStroke = 20, kDiscRadius = 120;

class Level83 : public LevelScene {
    std::unique_ptr<widgets::DragHandler> blueDrag, onTouch4;
    // The callbacks made in judged keep references to these flags, so they must be members, not
    // locals of buildPuzzle.
    bool bluePlaced = false, redPlaced = false;

    std::shared_ptr<eng::Circle> ring(float y, eng::Color colour) {
        auto c = eng::newCircle(view(), midX(), y, kRingRadius);
        c->fillColor = palette::white;
        c->strokeColor = colour;
        c->strokeWidth = kRingStroke;
        return c;
    }

    std::shared_ptr<eng::Circle> disc(const eng::DisplayObject& in, eng::Color colour) {
        auto c = eng::newCircle(view(), in.x, in.y, kDiscRadius);
        c->fillColor = colour;
        c->strokeWidth = 0;
        return c;
    }

    // The disc is inside when its centre lies within the ring's square box, corners included;
    // it then snaps onto the ring's centre.
    std::unique_ptr<widgets::DragHandler> judged(const std::shared_ptr<eng::Circle>& d,
                                                 const std::shared_ptr<eng::Circle>& own, bool& placed) {
        // The callback outlives this call, so it copies both shared pointers; placed is held by
        // reference so that the member itself changes.
        return std::make_unique<widgets::DragHandler>(
            widgetHooks(), d,
            widgets::DragHandler::Settings{
                .endTest = [this, d, own, &placed](const eng::TouchEvent&, widgets::DragHandler& drag) {
                    drag.release();
                    // Set afresh at the end of each drag, so a disc taken out again no longer
                    // counts. A disc 130 off in both x and y passes; 131 off in either fails.
                    placed = std::abs(d->x - own->x) <= kRingRadius && std::abs(d->y - own->y) <= kRingRadius;
                    if (placed) {
                        d->x = own->x;
                        d->y = own->y;
                    }
                    // Either disc may be the last one in, so each drag's end tests both flags.
                    if (bluePlaced && redPlaced) winStep();
                }});
    }

    void buildPuzzle() override {
        auto blueRing = ring(belowTaskBottom(2 * kRingRadius, 50), palette::blue);
        auto redRing = ring(blueRing->y + 2 * kRingRadius + 20, palette::red);
        // Each disc starts on the other ring, 2 * 130 + 20 = 280 from its own and past the limit
        // of 130, which agrees with both flags starting false.
        auto blue = disc(*redRing, palette::blue);
        auto red = disc(*blueRing, palette::red);
        blueDrag = judged(blue, blueRing, bluePlaced);
        onTouch4 = judged(red, redRing, redPlaced);
    }
};

static LevelRegistration reg(83, [] { return std::make_unique<Level83>(); });

}  // namespace
}  // namespace game
