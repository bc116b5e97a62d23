// Level 75: falling blocks. Pieces fall in a 12 × 12 well and are steered with LEFT, RIGHT and
// ROTATE; the first full row wins. A well filled up to its second row simply stops.
#include <array>

#include "levels/LevelScene.h"
#include "levels/arcade/FallingBlocks.h"
#include "levels/widgets/RedOutlineButton.h"
#include "services/Palette.h"

namespace game {
namespace {

using arcade::Direction;
using arcade::FallingBlocks;

// The well's geometry, fixed: not measured from the task line.
constexpr float kPitch = 960.f / 20;        // 48
constexpr float kCellSide = 0.9f * kPitch;  // 43.2
constexpr float kShine = 0.081f * kPitch;   // 3.888
// Rows and columns count from 1, and these give a cell's centre: column 1 is at 56 and column 12
// at 584, row 1 at 278 and row 12 at 806.
constexpr float slotX(int col) { return 8 + kPitch * float(col); }
constexpr float slotY(int row) { return 230 + kPitch * float(row); }
constexpr double kFallMs = 500;

// The five small squares of a cell's highlight, in units of kShine from its centre.
constexpr std::array<std::array<float, 2>, 5> kShineAt{{{-3, -3}, {-2, -3}, {-1, -3}, {-3, -2}, {-3, -1}}};

struct FrameLine {
    float x1, y1, x2, y2;
};
// The lines run half a pitch outside the outer cells' centres: 56 - 24 = 32 and 584 + 24 = 608
// across, 254 and 830 down. They are written out as numbers, so a change of kPitch or of the
// slots' offsets has to be carried over here.
constexpr FrameLine kFrame[] = {
    {32, 254, 609.6f, 254}, {32, 830, 609.6f, 830}, {32, 254, 32, 830.4f}, {608, 254, 608, 830.4f}};

// The colour table `color`: one colour per letter, white for the empty cell.
eng::Color color(char letter) {
    switch (letter) {
        case 'I': return {0.5f, 0, 0, 1};
        case 'J': return {0.5f, 0.5f, 0.5f, 1};
        case 'L': return {0.5f, 0, 0.5f, 1};
        case 'O': return {0, 0, 0.8984375f, 1};
        case 'S': return {0, 0.69921875f, 0, 1};
        case 'T': return {0.484375f, 0.3046875f, 0.125f, 1};
        case 'Z': return {0, 0.5f, 1, 1};
        default: return palette::white;  // an empty cell, the colour of the background
    }
}

struct ButtonPlace {
    const char* id;
    const char* english;
    const char* greek;
    float x, labelSize;
};
constexpr ButtonPlace kLeft{"goLeft", "LEFT", "ΑΡΙΣΤΕΡΑ", 140, 30};
constexpr ButtonPlace kRight{"goRight", "RIGHT", "ΔΕΞΙΑ", 310, 30};
constexpr ButtonPlace kRotate{"", "ROTATE", "ΠΕΡΙΣΤΡΟΦΗ", 540, 25};
constexpr float kButtonY = 900;

// The well holds the state of play and the scene only shows it: the 144 cells never move, and a
// falling piece is seen because the well reports cells to repaint through onPaint. The fall timer
// and the buttons both act on the well alone.
class Level75 : public LevelScene {
    FallingBlocks well;
    std::array<std::shared_ptr<eng::RectShape>, FallingBlocks::size * FallingBlocks::size> cells;
    eng::TimerHandle myTimer;

    // Row by row, from 1-based places to a 0-based index: row 2, column 3 is 12 + 2 = 14. Both
    // arguments must lie in 1 to 12. It returns a reference so that buildWell can fill the slot.
    std::shared_ptr<eng::RectShape>& cellAt(int row, int col) {
        return cells[size_t((row - 1) * FallingBlocks::size + (col - 1))];
    }

    void buildPuzzle() override {
        buildWell();
        for (const auto& l : kFrame) {
            auto line = eng::newLine(view(), l.x1, l.y1, l.x2, l.y2);
            line->strokeColor = palette::blue;
            line->strokeWidth = 4;
        }
        button(kLeft, [this] { moveHandler(Direction::Left); });
        button(kRight, [this] { moveHandler(Direction::Right); });
        button(kRotate, [this] { rotateHandler(); });
    }

    void buildWell() {
        for (int r = 1; r <= FallingBlocks::size; ++r)
            for (int c = 1; c <= FallingBlocks::size; ++c) {
                auto& cell = cellAt(r, c);
                cell = eng::newRect(view(), slotX(c), slotY(r), kCellSide, kCellSide);
                cell->fillColor = color(FallingBlocks::empty);
                // The highlight squares are not kept, since they never change: half-faded white
                // does not show on a white cell and appears once the cell beneath takes a piece's
                // colour.
                for (const auto& at : kShineAt) {
                    auto shine = eng::newRect(view(), slotX(c) + at[0] * kShine, slotY(r) + at[1] * kShine, kShine,
                                              kShine);
                    shine->fillColor = palette::faded(palette::white, 0.5f);
                }
            }
        // Hooked up after the loops, so that a paint finds its cell already made.
        well.onPaint = [this](int r, int c, char letter) { paintCell(r, c, letter); };
    }

    void paintCell(int row, int col, char letter) { cellAt(row, col)->fillColor = color(letter); }

    void button(const ButtonPlace& p, std::function<void()> onRelease) {
        auto b = widgets::newRedOutlineButton(view(), {.id = p.id,
                                                       .label = byLanguage(p.greek, p.english),
                                                       .width = 150,
                                                       .height = 80,
                                                       .labelSize = p.labelSize,
                                                       .onRelease = std::move(onRelease)});
        b->x = p.x;
        b->y = kButtonY;
    }

    void puzzleShown() override { newPiece(); }

    // Runs once at the start and again after each landing. The previous piece's timer must be
    // cancelled before the call, because myTimer is overwritten here.
    void newPiece() {
        if (well.full()) return;  // play stops, silently
        if (well.checkRows() > 0) {
            // The first full row wins; the next piece is still placed and stands still.
            eng::Timers::cancel(myTimer);
            winStep();
        }
        const int draw = eng::app().random(1, 7);
        well.place(FallingBlocks::letters[draw - 1]);
        // Each piece gets its own repeating timer, so its first step down comes a whole 500 ms
        // after it is placed. With play no longer active, as after a win, none is started.
        if (active())
            myTimer = timer(
                kFallMs, [this](eng::TimerEvent&) { fallStep(); }, 0);
    }

    void fallStep() {
        if (!active()) return;
        if (well.canMove(Direction::Down)) {
            well.move(Direction::Down);
            return;
        }
        const int resting = well.land();
        // The refusal sound is played as many times as land() returns, all within this one step.
        for (int i = 0; i < resting; ++i) playRefusal();
        // This has to come before newPiece(), which stores the next piece's timer in the same
        // handle; cancelled afterwards, the new piece would never fall.
        eng::Timers::cancel(myTimer);
        newPiece();
    }

    // The tap sounds before the move, so a press is heard whatever the piece then does.
    void moveHandler(Direction d) {
        if (!active()) return;
        playTap();
        well.move(d);
    }

    void rotateHandler() {
        // A square looks the same after a quarter turn, so for the O the press is dropped without
        // a sound.
        if (!active() || well.letter() == 'O') return;
        playTap();
        well.rotate();
    }
};

static LevelRegistration reg(75, [] { return std::make_unique<Level75>(); });

}  // namespace
}  // namespace game
