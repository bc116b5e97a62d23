// Level 89: the blue half, set against the red half of the same size, makes a full disc.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "services/Palette.h"

namespace game {
namespace {

struct Piece {
    float w, h;
    eng::Color tint;
    bool mirrored;
};
constexpr Piece kRed{200, 400, palette::red, false};
constexpr Piece kBlue{200, 400, palette::blue, true};
constexpr Piece kGreen{150, 300, {0, 1, 0, 1}, false};
constexpr Piece kGrey{180, 360, {0.5f, 0.5f, 0.5f, 1}, true};
constexpr Piece kViolet{120, 240, {0.9f, 0.5f, 0.9f, 1}, false};
// How far the blue half's left edge may stand right of the red half's right edge, and its top
// below the red half's top.
constexpr float kMeetWindow = 10;

class Level89 : public LevelScene {
    std::shared_ptr<eng::Image> red, blue;
    std::vector<std::unique_ptr<widgets::DragHandler>> drags;

    std::shared_ptr<eng::Image> piece(const Piece& p, float x, float y) {
        auto img = eng::newImage(view(), "graphics/halfcircle.png", x, y, p.w, p.h);
        img->fillColor = p.tint;
        if (p.mirrored) img->xScale = -1;
        return img;
    }

    void buildPuzzle() override {
        red = piece(kRed, midX(), belowTaskBottom(kRed.h, 40));
        const float lowerY = red->y + kRed.h / 2 + 100 + kBlue.h / 2;
        blue = piece(kBlue, midX() - 150, lowerY);
        auto green = piece(kGreen, midX() + 125, red->y + kRed.h / 2 + 100 + kGreen.h / 2);
        auto grey = piece(kGrey, 75, red->y);
        auto violet = piece(kViolet, midX() + 235, red->y);
        for (auto& p : {red, blue, green, grey, violet}) {
            drags.push_back(std::make_unique<widgets::DragHandler>(
                widgetHooks(), p,
                widgets::DragHandler::Settings{
                    .moveTest = [this](const eng::TouchEvent&, widgets::DragHandler& d) { test(d); }}));
        }
    }

    // The halves meet when the blue one stands right of the red one, touching or up to 10 away,
    // and level with it or up to 10 lower. A fast drag can jump over that window.
    void test(widgets::DragHandler& d) {
        const float dx = blue->x - red->x - kRed.w, dy = blue->y - red->y;
        if (dx < 0 || dx > kMeetWindow || dy < 0 || dy > kMeetWindow) return;
        blue->x = red->x + kRed.w;
        blue->y = red->y;
        d.release();
        winStep();
    }
};

static LevelRegistration reg(89, [] { return std::make_unique<Level89>(); });

}  // namespace
}  // namespace game
