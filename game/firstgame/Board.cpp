/*
 * Holds the rules of the number-merging game without drawing anything: moves return a MoveResult
 * listing slides, merges, vanished tiles and the new tile for a view to play. Tiles live in
 * tiles_, and grid_ holds their ids by cell, so both must change together. A touch goes through
 * touchBegan and touchMoved into move, which settles the whole board at once. The view then
 * reports finished slides to slideEnded, which says when a delayed picture change is due.
 */
#include "firstgame/Board.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace game::firstgame {

namespace {

struct Vec {
    int dx, dy;
};

// Screen directions: y grows downwards, so Up is -1.
Vec vectorOf(Direction d) {
    switch (d) {
        case Direction::Left: return {-1, 0};
        case Direction::Right: return {1, 0};
        case Direction::Up: return {0, -1};
        case Direction::Down: return {0, 1};
    }
    return {0, 0};
}

bool onBoard(int tx, int ty) { return tx >= 1 && tx <= boardSize && ty >= 1 && ty <= boardSize; }

// The power of two behind a number, by repeated halving: 2 gives 1, 8 gives 3 and 2048 gives 11.
int levelOf(int number) {
    int level = 0;
    while (number > 1) {
        number /= 2;
        ++level;
    }
    return level;
}

}  // namespace

std::optional<std::string> messageText(Message message, int language) {
    // The instruction has a text for any language, with Greek as the fallback. The constructor
    // relies on this when it dereferences the result unchecked.
    if (message == Message::Instruction) {
        if (language == 2)
            return "Swipe left, right, up and\ndown! The boxes will\nmove and same numbers\nwill sum! Go on until 2048!";
        return "Σύρε το δάχτυλό σου στην οθόνη!\nΤα κουτάκια θα μετακινηθούν!\nΑν ακουμπήσουν δύο ίδιοι αριθμοί,\nθα προστεθούν! Συνέχισε μέχρι\nτο 2048!";
    }
    // The other messages exist in Greek and English; any other language gets no text, and
    // showMessage then leaves the line as it is.
    if (language != 1 && language != 2) return std::nullopt;
    const bool greek = language == 1;
    switch (message) {
        case Message::Instruction: break;
        case Message::Milestone8:
            return greek ? "Ωραία!\nΠας πολύ καλά!\nΣυνέχισε!" : "Nice!\nYou got it!\nKeep playing!";
        case Message::Milestone16:
            return greek ? "Ουάου!\nΈφτασες στον αριθμό 16!\nΠάμε δυνατά!" : "Sweet!\nNumber 16!\nKeep playing!";
        case Message::Milestone32:
            return greek ? "Τέλεια!\nΈφτασες στον αριθμό 32!\nΠάμε δυνατά!" : "Wow!\nNumber 32!\nKeep playing!";
        case Message::Milestone64:
            return greek ? "Τρομερό!\nΈφτασες στον αριθμό 64!\nΠάμε δυνατά!" : "Wow!\nNumber 64!\nKeep playing!";
        case Message::Milestone128:
            return greek ? "Ναι!\nΈφτασες στον αριθμό 128!\nΠάμε δυνατά!" : "Wow!\nNumber 128!\nKeep playing!";
        case Message::Milestone256:
            return greek ? "Υπέροχα!\nΈφτασες στον αριθμό 256!\nΠάμε δυνατά!" : "Wow!\nNumber 256!\nKeep playing!";
        case Message::Milestone512:
            return greek ? "Τώρα σοβαρεύει η κατάσταση!\nΈφτασες στον αριθμό 512!\nΠάμε δυνατά!"
                         : "It's getting serious now!\nNumber 512!\nKeep playing!";
        case Message::Milestone1024:
            return greek ? "Ένα βήμα πριν το τέλος!\nΈφτασες στον αριθμό 1024!\nΠάμε δυνατά!"
                         : "You are almost done!\nNumber 1024!\nKeep playing!";
        case Message::Win:
            return greek ? "Μπράβο! Τα κατάφερες!\nΕίσαι τρομερός παίκτης!"
                         : "Good job! You made it!\nYou are an amazing player!";
        case Message::NoMoves:
            return greek ? "Δεν έμειναν άλλες κινήσεις!\nΜπορείτε να παίξετε από\nτην αρχή! Θα τα καταφέρετε!"
                         : "No more moves left!\nYou can play again from start!\nYou can do it!";
    }
    return std::nullopt;
}

Board::Board(int language, RandomInt random, int& bestScore, std::function<void()> save)
    : language_(language), random_(std::move(random)), bestScore_(bestScore), save_(std::move(save)),
      messageLine_(*messageText(Message::Instruction, language)) {}

// Coordinates are 1-based and unchecked, while grid_ is 0-based with the row first. An id of 0
// marks an empty cell, so no tile may have it. The pointer leads into tiles_ and should be fetched
// again after a tile is added or removed.
Tile* Board::at(int tx, int ty) {
    const int id = grid_[ty - 1][tx - 1];
    return id ? find(id) : nullptr;
}

Tile* Board::find(int id) {
    auto it = std::find_if(tiles_.begin(), tiles_.end(), [id](const Tile& t) { return t.id == id; });
    return it == tiles_.end() ? nullptr : &*it;
}

const Tile* Board::tileAt(int tx, int ty) const {
    if (!onBoard(tx, ty)) return nullptr;
    // The cast lets the const form share the lookup; nothing is written through it.
    return const_cast<Board*>(this)->at(tx, ty);
}

const Tile* Board::tile(int id) const { return const_cast<Board*>(this)->find(id); }

std::vector<const Tile*> Board::tiles() const {
    std::vector<const Tile*> out;
    for (const Tile& t : tiles_) out.push_back(&t);
    return out;
}

Cells Board::cells() const {
    Cells out{};
    for (int ty = 1; ty <= boardSize; ++ty)
        for (int tx = 1; tx <= boardSize; ++tx)
            if (const Tile* t = tileAt(tx, ty)) out[ty - 1][tx - 1] = t->number;
    return out;
}

void Board::clearGrid() {
    tiles_.clear();
    grid_ = {};
}

int Board::addTile(int tx, int ty, int number) {
    Tile t;
    t.id = nextId_++;
    t.number = number;
    t.level = levelOf(number);
    t.tx = tx;
    t.ty = ty;
    tiles_.push_back(t);
    grid_[ty - 1][tx - 1] = t.id;
    return t.id;
}

void Board::setCells(const Cells& cells) {
    // All values are checked before the board is cleared, so a throw leaves the old tiles in
    // place. n & (n - 1) is 0 for a power of two: 8 & 7 is 0, but 12 & 11 is 8 and is refused.
    for (const auto& row : cells)
        for (int n : row)
            if (n != 0 && (n < 2 || n > winNumber || (n & (n - 1)) != 0))
                throw std::invalid_argument("tile value must be a power of two from 2 to 2048");
    clearGrid();
    for (int ty = 1; ty <= boardSize; ++ty)
        for (int tx = 1; tx <= boardSize; ++tx)
            if (int n = cells[ty - 1][tx - 1]) addTile(tx, ty, n);
}

std::optional<Spawn> Board::spawn() {
    std::vector<std::array<int, 2>> empty;
    for (int ty = 1; ty <= boardSize; ++ty)
        for (int tx = 1; tx <= boardSize; ++tx)
            if (!grid_[ty - 1][tx - 1]) empty.push_back({tx, ty});
    if (empty.empty()) return std::nullopt;
    // random_ must include both its bounds: 1 to the number of empty cells, less 1, gives the
    // index. A result outside that range makes at() throw.
    const auto cell = empty.at(random_(1, static_cast<int>(empty.size())) - 1);
    // 1 to 8 give a 2, and 9 and 10 give a 4.
    const int number = random_(1, 10) < 9 ? 2 : 4;
    const int id = addTile(cell[0], cell[1], number);
    return Spawn{id, cell[0], cell[1], number, levelOf(number)};
}

// Clears the score and the win but not the best score, then places two tiles.
std::vector<Spawn> Board::newGame() {
    score_ = 0;
    won_ = false;
    clearGrid();
    std::vector<Spawn> out;
    for (int i = 0; i < 2; ++i)
        if (auto s = spawn()) out.push_back(*s);
    return out;
}

// The message is recorded even when the language has no text for it; messageChanged is set when
// the shown line was replaced.
void Board::showMessage(Message message, MoveResult* result) {
    result->messages.push_back(message);
    if (auto text = messageText(message, language_)) {
        messageLine_ = *text;
        result->messageChanged = true;
    }
}

// Tiles nearest the target edge settle first, so those behind see final positions. For 2 2 4 4
// moved left, the second 2 merges into the first to make 4. The third tile meets that 4, which has
// already merged, and slides to column 2. The last merges into it to make 8. The row ends as 4 8
// and the score gains 12.
MoveResult Board::move(Direction direction) {
    MoveResult result;
    const Vec v = vectorOf(direction);
    const bool vertical = v.dx == 0;
    // Walk each line from the edge the tiles move towards.
    const bool fromFar = v.dx > 0 || v.dy > 0;

    for (int line = 1; line <= boardSize; ++line) {
        // Cells freed so far between the edge and the current tile, which is how far a tile that
        // does not merge has to slide.
        int gap = 0;
        for (int k = 0; k < boardSize; ++k) {
            const int along = fromFar ? boardSize - k : 1 + k;
            const int tx = vertical ? line : along;
            const int ty = vertical ? along : line;
            Tile* t = at(tx, ty);
            if (!t) {
                ++gap;
                continue;
            }
            Tile* n = nullptr;
            // Finds the nearest tile ahead, skipping empty cells.
            for (int nx = tx + v.dx, ny = ty + v.dy; onBoard(nx, ny); nx += v.dx, ny += v.dy)
                if ((n = at(nx, ny))) break;

            // The upgrading marks stop a tile from merging twice in one move.
            if (n && n->number == t->number && !t->upgrading && !n->upgrading) {
                t->upgrading = true;
                n->upgrading = true;
                result.vanishes.push_back(Vanish{t->id, tx, ty, n->id});
                grid_[ty - 1][tx - 1] = 0;
                ++gap;

                n->level += 1;
                n->number *= 2;
                score_ += n->number;
                result.scoreGained += n->number;
                // If the surviving tile is itself sliding, its picture changes later, when
                // slideEnded reports the end of that slide.
                const bool pictureNow = !n->moving;
                if (!pictureNow) n->toUpgrade = true;
                result.merges.push_back(Merge{n->id, n->number, n->level, pictureNow});
                // Copied before the erase, which destroys the tile t points at and may move the
                // one n points at.
                const int number = n->number;
                const int vanishedId = t->id;
                std::erase_if(tiles_, [vanishedId](const Tile& x) { return x.id == vanishedId; });

                if (score_ > bestScore_) {
                    bestScore_ = score_;
                    // Runs on each merge that beats the best score, so it can run more than once
                    // in a move.
                    if (save_) save_();
                }
                if (number == winNumber) {
                    won_ = true;
                    result.wonNow = true;
                    showMessage(Message::Win, &result);
                } else if (milestones_ < static_cast<int>(milestoneNumbers.size()) &&
                           number == milestoneNumbers[milestones_]) {
                    // Milestones come strictly in order, and a merge is compared with the next one
                    // alone. The cast needs the Message milestones to be consecutive and in the
                    // order of milestoneNumbers.
                    showMessage(static_cast<Message>(static_cast<int>(Message::Milestone8) + milestones_), &result);
                    ++milestones_;
                }
                result.made = true;
            } else if (gap > 0) {
                const int nx = tx + v.dx * gap;
                const int ny = ty + v.dy * gap;
                grid_[ty - 1][tx - 1] = 0;
                grid_[ny - 1][nx - 1] = t->id;
                t->tx = nx;
                t->ty = ny;
                t->moving = true;
                result.slides.push_back(Slide{t->id, tx, ty, nx, ny});
                result.made = true;
            }
        }
    }

    // A move that changes nothing adds no tile. It has set no upgrading marks either, so there are
    // none to clear.
    if (!result.made) return result;
    result.spawn = spawn();
    for (Tile& t : tiles_) t.upgrading = false;
    // Checked after the spawn, because the new tile may fill the last empty cell.
    if (isGameOver()) {
        result.gameOver = true;
        showMessage(Message::NoMoves, &result);
    }
    return result;
}

void Board::touchBegan(double x, double y) {
    if (won_) return;
    start_ = std::array<double, 2>{x, y};
    touchMoved_ = false;
}

std::optional<MoveResult> Board::touchMoved(double x, double y) {
    // One touch makes at most one move; further movement is ignored until touchBegan resets the
    // mark.
    if (won_ || !start_ || touchMoved_) return std::nullopt;
    const double dx = x - (*start_)[0];
    const double dy = y - (*start_)[1];
    Direction d;
    // The vertical distance is tested first, so a diagonal swipe past the limit both ways moves up
    // or down.
    if (std::abs(dy) > guestureLength)
        d = dy > 0 ? Direction::Down : Direction::Up;
    else if (std::abs(dx) > guestureLength)
        d = dx > 0 ? Direction::Right : Direction::Left;
    else
        return std::nullopt;
    touchMoved_ = true;
    return move(d);
}

// True when the tile merged during its slide and its picture should change now. A tile that has
// since merged away is not found and gives false.
bool Board::slideEnded(int id) {
    Tile* t = find(id);
    if (!t) return false;
    t->moving = false;
    if (!t->toUpgrade) return false;
    t->toUpgrade = false;
    return true;
}

bool Board::isGameOver() const {
    const Cells c = cells();
    for (int r = 0; r < boardSize; ++r)
        for (int col = 0; col < boardSize; ++col) {
            if (c[r][col] == 0) return false;
            // Comparing with the right and lower neighbours is enough, since each adjacent pair is
            // then seen once.
            if (col + 1 < boardSize && c[r][col] == c[r][col + 1]) return false;
            if (r + 1 < boardSize && c[r][col] == c[r + 1][col]) return false;
        }
    return true;
}

}  // namespace game::firstgame
