#pragma once
#include <array>
#include <functional>

namespace game::arcade {

// The falling-blocks well of level 75 as a plain model: 12 × 12 cells, rows and columns
// numbered from 1 at the top left, one falling piece of four cells and the landed cells
// ("floor"). It draws nothing: every cell whose content changes is reported through
// `onPaint`, and the level repaints that cell.
//
// Rules kept as the level has always played them:
//   - outside the well counts as blocked, so no move or turn leaves it;
//   - a piece turns a quarter counter-clockwise about its cell 2; the O never turns;
//   - a landing marks all four cells blocked; it counts the cells resting on a blocked cell
//     (one refusal sound each);
//   - the row walk goes from row 12 up to row 3; a full row is removed, the rows above it down
//     to row 2 move one down, and the row that moved in is not examined again.
//
//   FallingBlocks well;
//   well.onPaint = [&](int r, int c, char letter) { cell(r, c)->setFill(colour(letter)); };
//   well.place('T');
//   if (well.canMove(Direction::Down)) well.move(Direction::Down);
//   else { int resting = well.land(); int removed = well.checkRows(); ... }
enum class Direction { Down, Left, Right };

class FallingBlocks {
public:
    static constexpr int size = 12;
    static constexpr char empty = 'g';  // the well's own "grid" cell

    struct Cell {
        char type = empty;     // the letter of the piece that fills it
        bool isFloor = false;  // a landed piece's cell: blocked
    };
    struct Place {
        int row, col;
        bool operator==(const Place&) const = default;
    };
    using Piece = std::array<Place, 4>;

    // The letters in the order a draw of 1..7 picks them.
    static constexpr const char* letters = "IJLSOZT";
    static Piece spawnCells(char letter);

    std::function<void(int row, int col, char letter)> onPaint;

    const Cell& cell(int row, int col) const { return cells_[idx(row, col)]; }
    bool blocked(int row, int col) const;
    bool falling() const { return falling_; }
    char letter() const { return letter_; }
    const Piece& piece() const { return piece_; }
    // True when a landed cell stands in row 2: the well is full and play stops.
    bool full() const;

    // Puts a new falling piece on its spawn cells.
    void place(char letter);
    // Whether every cell of the falling piece has a free cell on that side.
    bool canMove(Direction d) const;
    void move(Direction d);
    // The quarter turn; false (nothing changes) when the piece is an O or a target is blocked.
    bool rotate();
    // The falling piece becomes floor; gives how many of its cells rest on a blocked cell.
    int land();
    // The row walk; gives how many full rows it removed.
    int checkRows();

    // For tests and set-ups: a landed cell of this letter, or an empty one.
    void setFloor(int row, int col, char letter);

private:
    static int idx(int row, int col) { return (row - 1) * size + (col - 1); }
    void setCell(int row, int col, Cell c);
    void paintPiece(char letter);
    std::array<Cell, size * size> cells_{};
    Piece piece_{};
    char letter_ = empty;
    bool falling_ = false;
};

}  // namespace game::arcade
