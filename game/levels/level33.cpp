// Level 33: hide! Each circle is dragged sideways into the band of its own colour, where it can
// no longer be told apart; the level is won when all three are inside, silently.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "services/Palette.h"

namespace game {
namespace {

// The three circles start in one column in the middle, and a band sits centred on each side edge
// of the content. Every circle has its own sideways drag handler, but all handlers run the same
// test over all three circles. So they can be hidden in any order, and the move that brings the
// last one in wins while the finger is still down.
constexpr float kRadius = 100;
constexpr float kSpacing = 220;
constexpr float kBandW = 400, kBandH = 680;

class Level33 : public LevelScene {
    std::shared_ptr<eng::Circle> topRed, green, bottomRed;
    std::shared_ptr<eng::RectShape> redBand, greenBand;
    std::vector<std::unique_ptr<widgets::DragHandler>> drags;

    std::shared_ptr<eng::Circle> circle(float y, eng::Color c) {
        auto o = eng::newCircle(view(), midX(), y, kRadius);
        o->fillColor = c;
        return o;
    }

    // Only each band's inner edge counts.
    bool hidden() const {
        // The red band is centred on x = 0, so its inner edge is at 400 / 2 = 200 and a red circle
        // counts once its centre is at 100 or less. The green side mirrors this.
        const float redInner = redBand->x + kBandW / 2;
        const float greenInner = greenBand->x - kBandW / 2;
        return topRed->x + kRadius <= redInner && bottomRed->x + kRadius <= redInner &&
               green->x - kRadius >= greenInner;
    }

    void buildPuzzle() override {
        const float y0 = belowHalfLineBelowTask(2 * kRadius, 0);
        topRed = circle(y0, palette::red);
        green = circle(y0 + kSpacing, palette::brightGreen);
        bottomRed = circle(y0 + 2 * kSpacing, palette::red);
        // The circles span 2 * 220 + 2 * 100 = 640 from top to bottom, so a 680 band centred on
        // the middle one covers them with 20 to spare at either end.
        redBand = eng::newRect(view(), 0, green->y, kBandW, kBandH);
        redBand->fillColor = palette::red;
        greenBand = eng::newRect(view(), contentWidth(), green->y, kBandW, kBandH);
        greenBand->fillColor = palette::brightGreen;

        for (const auto& c : {topRed, green, bottomRed}) {
            auto d = std::make_unique<widgets::DragHandler>(
                widgetHooks(), c,
                widgets::DragHandler::Settings{.axes = widgets::DragHandler::Axes::XOnly,
                                               .moveTest = [this](const eng::TouchEvent&, widgets::DragHandler& d) {
                                                   if (!hidden()) return;
                                                   d.release();
                                                   winStep(WinSound::Silent);
                                               }});
            drags.push_back(std::move(d));
        }
    }
};

static LevelRegistration reg(33, [] { return std::make_unique<Level33>(); });

}  // namespace
}  // namespace game
