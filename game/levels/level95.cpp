// Tic-tac-toe, "Win with one move!": the O beside the player's name goes into the empty
// bottom-middle cell and completes the bottom row.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "levels/widgets/GameText.h"
#include "levels/widgets/HiddenHotspot.h"
#include "services/Palette.h"

namespace game {
namespace {

// Builds the board downwards from the task line, each part placed from the one above, then gives a
// DragHandler a hidden handle laid over the player's O. Every move passed to the move test carries
// the O to the handle's place and checks the finger against the target cell. The first hit closes
// the gate, ends the drag, centres handle and O in the cell, reveals the winning line and wins the
// step.
class Level95 : public LevelScene {
    static constexpr float markSize = 100;
    std::unique_ptr<widgets::DragHandler> drag;
    bool draggable = true;

    std::shared_ptr<eng::Text> mark(const char* s, eng::Color colour, float x, float y) {
        return widgets::newGameText(view(), s, markSize, colour, x, y);
    }

    void buildPuzzle() override {
        // The labels are laid out with the Greek texts; English keeps the centres.
        auto you = mark("Εσύ: ", palette::blue, 0, 0);
        // The name's right edge lands 65 left of the middle: a width of 100 gives a centre of
        // midX() - 115. The width has to be read before the English text replaces the Greek.
        you->x = midX() - 65 - you->width() / 2;
        you->y = belowTaskBottom(you->height(), 0);
        if (inEnglish()) you->setText("You: ");
        // Made before the grid lines, so they are drawn over it. Its centre starts on the right
        // edge of the name as now shown, 5 further left in English.
        auto mine = mark("Ο", palette::blue, you->x + you->width() / 2 - byLanguage(0, 5), you->y);
        auto them = mark(byLanguage("Ρένα: ", "Jack: "), palette::red, 0, 0);
        them->x = midX() + byLanguage(5, 0) + them->width() / 2;
        them->y = belowTaskBottom(them->height(), 0);
        auto theirs = mark("Χ", palette::red, them->x + them->width() / 2, them->y);
        const float B = theirs->y + theirs->height() / 2;

        auto line = [&](float x1, float y1, float x2, float y2, eng::Color colour) {
            auto l = eng::newLine(view(), x1, y1, x2, y2);
            l->strokeColor = colour;
            l->strokeWidth = 10;
            return l;
        };
        // The bottom row runs from the line at 330 to the uprights' end at 450, so its centre is
        // (330 + 450) / 2 = 390, the offset shared by its marks, the winning line and the target
        // cell.
        line(midX() - 100, B + 50, midX() - 100, B + 450, palette::black);
        line(midX() + 100, B + 50, midX() + 100, B + 450, palette::black);
        line(midX() - 250, B + 180, midX() + 250, B + 180, palette::black);
        line(midX() - 250, B + 330, midX() + 250, B + 330, palette::black);
        struct Cell {
            const char* mark;
            bool player;
            float dx, dy;
        };
        const Cell position[] = {
            {"Χ", false, -180, 110}, {"Χ", false, -180, 260}, {"Χ", false, 0, 260},
            {"Ο", true, -180, 390},  {"Ο", true, 180, 390},
        };
        for (const auto& c : position) mark(c.mark, c.player ? palette::blue : palette::red, midX() + c.dx, B + c.dy);

        auto winLine = line(midX() - 250, B + 390, midX() + 250, B + 390, palette::blue);
        winLine->alpha = 0;
        auto handle = widgets::newHiddenHotspot(view(), *mine, 100, 100);
        auto cell = eng::newRect(view(), midX(), B + 390, 80, 80);
        cell->alpha = palette::touchableAlpha;

        // The mark follows its handle but stays under the grid while dragged.
        drag = std::make_unique<widgets::DragHandler>(
            widgetHooks(), handle,
            widgets::DragHandler::Settings{
                .gate = [this] { return draggable; },
                .moveTest =
                    [this, mine, cell, winLine](const eng::TouchEvent& ev, widgets::DragHandler& d) {
                        const auto handle = d.object();
                        mine->x = handle->x;
                        mine->y = handle->y;
                        // Checked after the O has moved, so the O also follows moves that miss the
                        // cell. The finger's position decides, not the O's.
                        if (!widgets::insideHotspot(*cell, ev.x, ev.y)) return;
                        draggable = false;
                        d.release();
                        handle->x = mine->x = cell->x;
                        handle->y = mine->y = cell->y;
                        winLine->alpha = 1;
                        winStep();
                    }});
    }
};

static LevelRegistration reg(95, [] { return std::make_unique<Level95>(); });

}  // namespace
}  // namespace game
