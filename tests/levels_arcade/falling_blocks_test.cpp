// The falling-blocks well of level 75 as a plain model: moves, turns, landings and the row walk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/arcade/FallingBlocks.h"

namespace {

using game::arcade::Direction;
using game::arcade::FallingBlocks;
using Place = FallingBlocks::Place;
using Piece = FallingBlocks::Piece;

// The lowest rows of a well, row 12 last: '#' a landed cell, '.' an empty one.
FallingBlocks wellWith(const std::vector<std::string>& bottom) {
    FallingBlocks w;
    // The strings end at the bottom row: two of them give first = 12 - 2 + 1 = 11, so they fill
    // rows 11 and 12. An empty list leaves the well empty.
    const int first = FallingBlocks::size - int(bottom.size()) + 1;
    for (size_t i = 0; i < bottom.size(); ++i)
        for (int c = 1; c <= FallingBlocks::size; ++c)
            if (bottom[i][size_t(c - 1)] == '#') w.setFloor(first + int(i), c, 'T');
    return w;
}

// Draws row r in the signs of wellWith(), plus 'o' for a cell of the falling piece. isFloor is
// asked first because a landed cell keeps its letter and would otherwise read as falling.
std::string row(const FallingBlocks& w, int r) {
    std::string s;
    for (int c = 1; c <= FallingBlocks::size; ++c)
        s += w.cell(r, c).isFloor ? '#' : w.cell(r, c).type == 'g' ? '.' : 'o';
    return s;
}

// Moves the falling piece by (rows, cols) from its spawn cells, one step at a time.
void shift(FallingBlocks& w, int rows, int cols) {
    // Down comes first, so the sideways steps are checked at the final height. With cols = -3 the
    // middle loop does not run and the last one makes three steps left. A refused step changes
    // nothing, so a count that is too large just ends at the obstacle.
    for (int i = 0; i < rows; ++i) w.move(Direction::Down);
    for (int i = 0; i < cols; ++i) w.move(Direction::Right);
    for (int i = 0; i < -cols; ++i) w.move(Direction::Left);
}

TEST(FallingBlocks, EveryLetterSpawnsOnItsCellsAndPaintsThem) {
    for (char letter : std::string(FallingBlocks::letters)) {
        SCOPED_TRACE(std::string(1, letter));
        FallingBlocks w;
        std::vector<Place> painted;
        // Set before place(), so that the painting done by the spawn itself is recorded.
        w.onPaint = [&](int r, int c, char l) {
            EXPECT_EQ(l, letter);
            painted.push_back({r, c});
        };
        w.place(letter);
        const Piece spawn = FallingBlocks::spawnCells(letter);
        EXPECT_EQ(w.piece(), spawn);
        // Equal vectors mean one paint for each cell, in the order of the piece's cells.
        EXPECT_EQ(painted, std::vector<Place>(spawn.begin(), spawn.end()));
        for (const auto& p : spawn) {
            EXPECT_EQ(w.cell(p.row, p.col).type, letter);
            EXPECT_FALSE(w.cell(p.row, p.col).isFloor) << "a falling piece blocks nothing";
        }
    }
    EXPECT_EQ(FallingBlocks::spawnCells('L')[1], (Place{1, 4})) << "the L turns about its corner";
}

TEST(FallingBlocks, MovesStopAtTheWallsTheFloorAndLandedCells) {
    struct Case {
        const char* name;
        char letter;
        int down, right;  // where the piece is taken first
        std::vector<std::string> bottom;
        Direction dir;
        bool free;
    } cases[] = {
        {"I steps left from spawn", 'I', 0, 0, {}, Direction::Left, true},
        {"I against the left wall", 'I', 0, -3, {}, Direction::Left, false},
        {"I against the right wall", 'I', 0, 5, {}, Direction::Right, false},
        {"O one short of the right wall", 'O', 0, 6, {}, Direction::Right, true},
        {"I on the bottom row", 'I', 11, 0, {}, Direction::Down, false},
        {"I just above the bottom row", 'I', 10, 0, {}, Direction::Down, true},
        {"T above a landed cell under its stem", 'T', 9, 0, {"....#......."}, Direction::Down, false},
        {"T beside the landed cell goes down", 'T', 9, 3, {"....#......."}, Direction::Down, true},
        {"J blocked on its right by a landed cell", 'J', 10, 0, {"......#....."}, Direction::Right, false},
    };
    // In the J case, ten steps down put the bar on row 11, columns 4 to 6, and the hook on row 12,
    // column 6. The landed cell in column 7 is then right beside the hook.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        FallingBlocks w = wellWith(k.bottom);
        w.place(k.letter);
        shift(w, k.down, k.right);
        const Piece before = w.piece();
        // canMove() only asks. move() has to reach the same answer by itself, since it is called
        // here whether or not the way is free.
        EXPECT_EQ(w.canMove(k.dir), k.free);
        w.move(k.dir);
        if (k.free)
            EXPECT_NE(w.piece(), before);
        else
            EXPECT_EQ(w.piece(), before) << "a refused move changes nothing";
    }
}

TEST(FallingBlocks, AMovePaintsTheOldCellsEmptyThenTheNewOnes) {
    FallingBlocks w;
    w.place('O');
    std::vector<std::pair<Place, char>> painted;
    // Set after place(), so the list holds the paints of the one move and not those of the spawn.
    w.onPaint = [&](int r, int c, char l) { painted.push_back({{r, c}, l}); };
    w.move(Direction::Down);
    ASSERT_EQ(painted.size(), 8u);
    // The O goes from rows 1 and 2 to rows 2 and 3, so old and new cells share row 2. Painted the
    // other way round, the shared cells would end up empty on the screen.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(painted[size_t(i)].second, 'g');
    for (int i = 4; i < 8; ++i) EXPECT_EQ(painted[size_t(i)].second, 'O');
    EXPECT_EQ(row(w, 1), "............");
    EXPECT_EQ(row(w, 2), "...oo.......");
    EXPECT_EQ(row(w, 3), "...oo.......");
}

// An offset of (r, c) from the pivot becomes (-c, r). For the T one row down the pivot is (2, 5):
// its right cell (2, 6) has offset (0, 1) and goes to (1, 5), and its stem (3, 5) goes to (2, 6).
TEST(FallingBlocks, TurnsAQuarterCounterClockwiseAboutCellTwo) {
    struct Case {
        char letter;
        int down;
        Piece turned;  // relative to the spawn cells moved down by `down`
    } cases[] = {
        // A cell right of the pivot goes above it, a cell above it to its left.
        {'I', 2, {{{4, 5}, {3, 5}, {2, 5}, {1, 5}}}},
        {'T', 1, {{{3, 5}, {2, 5}, {2, 6}, {1, 5}}}},
        {'J', 1, {{{3, 5}, {2, 5}, {1, 5}, {1, 6}}}},
        {'L', 1, {{{2, 5}, {2, 4}, {1, 4}, {0, 4}}}},  // reaches above row 1: refused below
        {'S', 2, {{{4, 6}, {3, 5}, {3, 6}, {2, 5}}}},
        {'Z', 1, {{{3, 5}, {2, 5}, {2, 6}, {1, 6}}}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(1, k.letter));
        FallingBlocks w;
        w.place(k.letter);
        shift(w, k.down, 0);
        const Piece start = w.piece();
        bool reachesOut = false;
        // Only the L has a target in row 0. Its turn must be refused as a whole, with no cell
        // moved, so the checks on the turned shape are skipped.
        for (const auto& p : k.turned) reachesOut |= p.row < 1;
        EXPECT_EQ(w.rotate(), !reachesOut);
        if (reachesOut) {
            EXPECT_EQ(w.piece(), start);
            continue;
        }
        EXPECT_EQ(w.piece(), k.turned);
        EXPECT_EQ(w.piece()[1], start[1]) << "the pivot keeps its place";
        for (const auto& p : w.piece()) EXPECT_EQ(w.cell(p.row, p.col).type, k.letter);
        // Four turns bring back the shape and the order of the cells.
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(w.rotate());
        // The comparison goes cell by cell, so the right shape with its cells in another order
        // would fail. The order matters because the second cell is the pivot.
        EXPECT_EQ(w.piece(), start);
    }
}

TEST(FallingBlocks, TurnsThatWouldLeaveTheWellOrHitFloorAreRefused) {
    // A flat I in row 1 or 2 cannot stand up; in row 3 it can.
    for (int down : {0, 1, 2}) {
        FallingBlocks w;
        w.place('I');
        shift(w, down, 0);
        EXPECT_EQ(w.rotate(), down == 2) << "row " << down + 1;
    }
    // An upright I against the right wall cannot lie down again.
    FallingBlocks wall;
    wall.place('I');
    shift(wall, 2, 0);
    ASSERT_TRUE(wall.rotate());
    shift(wall, 0, 7);
    EXPECT_EQ(wall.piece()[1].col, 12);
    EXPECT_FALSE(wall.rotate());
    // A landed cell on a target blocks the turn: the T's right cell would turn onto it.
    FallingBlocks floor;
    floor.place('T');
    shift(floor, 2, 0);
    // Two rows down the T has its pivot at (3, 5), and its right cell (3, 6) would turn onto (2,
    // 5). The cell is landed only after the moves, because the T passes through (2, 5) on its way
    // down.
    floor.setFloor(2, 5, 'I');
    const Piece before = floor.piece();
    EXPECT_FALSE(floor.rotate());
    EXPECT_EQ(floor.piece(), before);
    // The O never turns.
    FallingBlocks o;
    o.place('O');
    // Three rows down the O has free cells all round, so the refusal comes from the letter and not
    // from an obstacle.
    shift(o, 3, 0);
    EXPECT_FALSE(o.rotate());
}

// A cell above another cell of the same piece does not count, so the O gives 2 and not 4. The J
// comes to rest with its bar on row 10 and its hook at (11, 3): columns 1 and 2 of the bar and the
// hook lie on landed cells, which makes 3.
TEST(FallingBlocks, ALandingBlocksTheFourCellsAndCountsThoseRestingOnBlockedOnes) {
    struct Case {
        const char* name;
        char letter;
        std::vector<std::string> bottom;
        int right;
        int resting;
    } cases[] = {
        {"flat I on the bottom", 'I', {}, 0, 4},
        {"T on its stem", 'T', {}, 0, 1},
        {"O on the bottom", 'O', {}, 0, 2},
        {"S on the bottom", 'S', {}, 0, 2},
        {"J on a step of landed cells", 'J', {"##..........", "###........."}, -3, 3},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        FallingBlocks w = wellWith(k.bottom);
        w.place(k.letter);
        shift(w, 0, k.right);
        while (w.canMove(Direction::Down)) w.move(Direction::Down);
        const Piece at = w.piece();
        EXPECT_EQ(w.land(), k.resting);
        EXPECT_FALSE(w.falling());
        for (const auto& p : at) {
            EXPECT_TRUE(w.cell(p.row, p.col).isFloor);
            EXPECT_EQ(w.cell(p.row, p.col).type, k.letter) << "a landed piece keeps its colour";
        }
    }
}

// The walk goes from row 12 upwards and looks at each row number once. With rows 10 to 12 full,
// removing row 12 brings the other two down to 11 and 12. The walk goes on at row 11, removes it,
// and leaves the full row now in 12.
TEST(FallingBlocks, TheRowWalkRemovesFullRowsAndSkipsTheRowThatMovedIn) {
    struct Case {
        const char* name;
        std::vector<std::string> bottom;
        int removed;
        std::vector<std::string> after;
    } cases[] = {
        {"nothing full", {"###########."}, 0, {"###########."}},
        {"row 12 full", {"#...........", "############"}, 1, {"............", "#..........."}},
        // Rows 11 and 12 full: 12 goes, 11 moves into 12 and is not looked at again.
        {"two full rows, one left",
         {"#...........", "############", "############"},
         1,
         {"............", "#...........", "############"}},
        {"three full rows: the first and the third go",
         {"############", "############", "############"},
         2,
         {"............", "............", "############"}},
        {"a full row above a gap", {"############", "#####.######"}, 1, {"............", "#####.######"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        FallingBlocks w = wellWith(k.bottom);
        EXPECT_EQ(w.checkRows(), k.removed);
        const int first = FallingBlocks::size - int(k.after.size()) + 1;
        for (size_t i = 0; i < k.after.size(); ++i)
            EXPECT_EQ(row(w, first + int(i)), k.after[i]) << "row " << first + i;
    }
    // Rows 1 and 2 are never examined.
    FallingBlocks top;
    // Landed cells this high make full() true, yet the row stays although it has no gap.
    for (int c = 1; c <= FallingBlocks::size; ++c) top.setFloor(2, c, 'I');
    EXPECT_TRUE(top.full());
    EXPECT_EQ(top.checkRows(), 0);
}

TEST(FallingBlocks, ARemovedRowTakesTheLettersAndBlocksOfTheRowsAbove) {
    FallingBlocks w = wellWith({"############"});
    w.setFloor(11, 3, 'Z');
    w.setFloor(3, 7, 'I');
    int repainted = 0;
    // Set after the setFloor() calls, so the count holds only the paints of the row walk.
    w.onPaint = [&](int, int, char) { ++repainted; };
    EXPECT_EQ(w.checkRows(), 1);
    // One removal repaints 10 rows of 12 cells, 120 in all, including cells that were empty before
    // and after.
    EXPECT_EQ(repainted, 10 * FallingBlocks::size) << "rows 3 to 12 repainted";
    EXPECT_EQ(w.cell(12, 3).type, 'Z');
    EXPECT_TRUE(w.cell(12, 3).isFloor);
    EXPECT_EQ(w.cell(4, 7).type, 'I');
    EXPECT_EQ(w.cell(3, 7).type, 'g') << "row 2's empty content moved into row 3";
    EXPECT_FALSE(w.cell(3, 7).isFloor);
}

// The T lands in the middle of the bottom with free columns to its right, so the refusals after
// land() come from the landing and not from a wall. piece() still returns the last cells.
TEST(FallingBlocks, NoMovesOrTurnsWithoutAFallingPiece) {
    FallingBlocks w;
    EXPECT_FALSE(w.canMove(Direction::Left));
    EXPECT_FALSE(w.rotate());
    w.place('T');
    while (w.canMove(Direction::Down)) w.move(Direction::Down);
    w.land();
    const Piece at = w.piece();
    EXPECT_FALSE(w.canMove(Direction::Right));
    EXPECT_FALSE(w.rotate());
    EXPECT_EQ(w.piece(), at);
    // A second land() has no falling piece to count and gives 0, where a T on its stem gives 1 the
    // first time.
    EXPECT_EQ(w.land(), 0);
}

}  // namespace
