// "15 - 5 = 0": a second "1" hides under the first; carried to the "0" it makes "10".
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "levels/widgets/HiddenHotspot.h"
#include "services/Fonts.h"
#include "services/Palette.h"

namespace game {
namespace {

using widgets::DragHandler;

class Level53 : public LevelScene {
    std::vector<std::shared_ptr<eng::Text>> equation;
    // The zero is also the last entry of the equation, while the ace is not in it and has to be
    // hidden and shown separately.
    std::shared_ptr<eng::Text> zero, ace;
    std::shared_ptr<eng::RectShape> handle;
    std::unique_ptr<DragHandler> drag;

    // Around the finger, not the dragged "1": the "0" widened by 30 to the left.
    bool atTheZero(const eng::TouchEvent& ev) const {
        // With a "0" 60 wide centred at x = 400, the finger counts from 340 to 430; vertically
        // there is no extra margin.
        const float halfW = zero->width() / 2, halfH = zero->height() / 2;
        return ev.x >= zero->x - halfW - 30 && ev.x <= zero->x + halfW && ev.y >= zero->y - halfH &&
               ev.y <= zero->y + halfH;
    }

    void buildPuzzle() override {
        struct Glyph {
            const char* text;
            float widths;  // from the middle, in widths of "1"
            eng::Color colour;
        };
        const Glyph row[] = {{"1", -3.75f, palette::red},      {"5", -2.75f, palette::red},
                             {"-", -1.25f, palette::darkRed},  {"5", 0.25f, palette::red},
                             {"=", 1.75f, palette::darkGreen}, {"0", 3.75f, palette::red}};
        float w1 = 0, y = 0;
        for (const auto& g : row) {
            auto t = eng::newText(view(), g.text, 0, 0, fonts::game, 100);
            t->fillColor = g.colour;
            // The first glyph must be the "1": its width is the unit for every offset and its
            // height sets the shared y. Were it 40 wide, -3.75 would put it 150 left of the
            // middle.
            if (equation.empty()) {
                w1 = t->width();
                y = belowHalfLineBelowTask(t->height(), 0);
            }
            t->x = midX() + g.widths * w1;
            t->y = y;
            equation.push_back(t);
        }
        // Relies on "0" closing the row; a glyph added after it would become the target.
        zero = equation.back();
        handle = widgets::newHiddenHotspot(view(), *equation.front(), 140, 140);
        // Same text, place, size and colour as the first "1", so the two look like one until the
        // drag parts them.
        ace = eng::newText(view(), "1", equation.front()->x, y, fonts::game, 100);
        ace->fillColor = palette::red;
        // The equation shows once the level is on screen.
        for (auto& t : equation) t->alpha = 0;
        ace->alpha = handle->alpha = 0;

        // The finger drags the handle and the ace comes along as its companion. Without an
        // endTest, letting go short of the "0" calls no loseStep() here.
        drag = std::make_unique<DragHandler>(
            widgetHooks(), handle,
            DragHandler::Settings{
                .toFront = false, .companions = {ace}, .moveTest = [this](const eng::TouchEvent& ev, DragHandler& d) {
                    if (!atTheZero(ev)) return;
                    d.release();
                    // The new text brings its own "1", so the carried one vanishes and the line
                    // reads 15 - 5 = 10.
                    ace->alpha = 0;
                    zero->setText("10");
                    winStep(WinSound::Silent);
                }});
    }

    void puzzleShown() override {
        for (auto& t : equation) t->alpha = 1;
        ace->alpha = 1;
        handle->alpha = palette::touchableAlpha;
    }
};

static LevelRegistration reg(53, [] { return std::make_unique<Level53>(); });

}  // namespace
}  // namespace game
