/*
 * Moves one falling piece through a grid and turns it into floor when it lands. place() puts a
 * piece in, move() and rotate() shift it where blocked() allows, land() freezes it, and
 * checkRows() then clears full rows. Letters are written through setCell(), which tells the level
 * to repaint.
 */
#include "levels/arcade/FallingBlocks.h"

namespace game::arcade {

// The second cell listed is the pivot rotate() turns about, so the order within a piece matters.
FallingBlocks::Piece FallingBlocks::spawnCells(char letter) {
    switch (letter) {
        case 'I': return {{{1, 4}, {1, 5}, {1, 6}, {1, 7}}};
        case 'J': return {{{1, 4}, {1, 5}, {1, 6}, {2, 6}}};
        case 'L': return {{{2, 4}, {1, 4}, {1, 5}, {1, 6}}};  // the pivot is the corner
        case 'O': return {{{1, 4}, {1, 5}, {2, 4}, {2, 5}}};
        case 'S': return {{{2, 4}, {1, 5}, {2, 5}, {1, 6}}};
        case 'T': return {{{1, 4}, {1, 5}, {2, 5}, {1, 6}}};
        default: return {{{1, 4}, {1, 5}, {2, 5}, {2, 6}}};  // 'Z'
    }
}

bool FallingBlocks::blocked(int row, int col) const {
    // Bounds come first, as cell() does not check its index. Only floor blocks, so a falling piece
    // is never in its own way.
    if (row < 1 || row > size || col < 1 || col > size) return true;
    return cell(row, col).isFloor;
}

bool FallingBlocks::full() const {
    for (int c = 1; c <= size; ++c)
        if (cell(2, c).isFloor) return true;
    return false;
}

void FallingBlocks::setCell(int row, int col, Cell c) {
    cells_[idx(row, col)] = c;
    if (onPaint) onPaint(row, col, c.type);
}

void FallingBlocks::paintPiece(char letter) {
    for (const auto& p : piece_) setCell(p.row, p.col, {letter, false});
}

void FallingBlocks::place(char letter) {
    letter_ = letter;
    piece_ = spawnCells(letter);
    falling_ = true;
    paintPiece(letter);
}

bool FallingBlocks::canMove(Direction d) const {
    if (!falling_) return false;
    const int dr = d == Direction::Down ? 1 : 0;
    const int dc = d == Direction::Left ? -1 : d == Direction::Right ? 1 : 0;
    for (const auto& p : piece_)
        if (blocked(p.row + dr, p.col + dc)) return false;
    return true;
}

void FallingBlocks::move(Direction d) {
    if (!canMove(d)) return;
    // The old cells are cleared before the new ones are drawn because the two sets can overlap.
    paintPiece(empty);
    for (auto& p : piece_) {
        p.row += d == Direction::Down ? 1 : 0;
        p.col += d == Direction::Left ? -1 : d == Direction::Right ? 1 : 0;
    }
    paintPiece(letter_);
}

bool FallingBlocks::rotate() {
    if (!falling_ || letter_ == 'O') return false;
    const Place pivot = piece_[1];
    Piece target;
    for (size_t i = 0; i < piece_.size(); ++i) {
        const int a = piece_[i].row - pivot.row;  // rows below the pivot
        const int b = piece_[i].col - pivot.col;  // columns right of it
        // A T with its pivot at (2,5) has a cell at (2,6): a = 0 and b = 1 send it to (1,5). On
        // its spawn cells the pivot is in row 1, the same cell would need row 0, and the turn is
        // refused.
        target[i] = {pivot.row - b, pivot.col + a};
        if (blocked(target[i].row, target[i].col)) return false;
    }
    paintPiece(empty);
    piece_ = target;
    paintPiece(letter_);
    return true;
}

int FallingBlocks::land() {
    if (!falling_) return 0;
    int resting = 0;
    for (const auto& p : piece_)
        if (blocked(p.row + 1, p.col)) ++resting;
    for (const auto& p : piece_) cells_[idx(p.row, p.col)].isFloor = true;
    falling_ = false;
    return resting;
}

int FallingBlocks::checkRows() {
    int removed = 0;
    // If just rows 12 and 11 are full, old row 11 drops into 12 and the walk goes on with old row
    // 10, so this call returns 1.
    for (int r = size; r >= 3; --r) {
        bool isFull = true;
        for (int c = 1; c <= size && isFull; ++c) isFull = cell(r, c).isFloor;
        if (!isFull) continue;
        ++removed;
        // Rows r-1 up to row 2 move one down; row 2 keeps its (empty) content.
        for (int k = r; k >= 3; --k)
            for (int c = 1; c <= size; ++c) setCell(k, c, cell(k - 1, c));
        // The walk goes on above; the row that moved into r is not looked at again.
    }
    return removed;
}

void FallingBlocks::setFloor(int row, int col, char letter) { setCell(row, col, {letter, letter != empty}); }

}  // namespace game::arcade
