#pragma once

// The rules of the 4 x 4 sliding-tile game, with no display. The scene drives it: it
// passes touches or directions in and animates what each call reports. The grid and the
// values change at once; only the pictures wait, so a swipe made while tiles still slide
// acts on the board as it now stands.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game::firstgame {

inline constexpr int boardSize = 4;
inline constexpr int guestureLength = 32;
inline constexpr int adsHeight = 50;
inline constexpr int winNumber = 2048;
inline constexpr std::array<int, 8> milestoneNumbers{8, 16, 32, 64, 128, 256, 512, 1024};

// Draws a whole number from lo to hi, both included.
using RandomInt = std::function<int(int lo, int hi)>;

enum class Direction { Left, Right, Up, Down };

enum class Message {
    Instruction,
    Milestone8,
    Milestone16,
    Milestone32,
    Milestone64,
    Milestone128,
    Milestone256,
    Milestone512,
    Milestone1024,
    Win,
    NoMoves,
};

// Text of a message line event, or nothing when the line stays as it was. Only languages 1
// (Greek) and 2 (English) have texts; any other number keeps the Greek instruction.
std::optional<std::string> messageText(Message message, int language);

struct Tile {
    int id = 0;
    int number = 0;
    int level = 0;           // 1 for 2, one more per doubling
    int tx = 0;              // column, 1 at the left
    int ty = 0;              // row, 1 at the top
    bool moving = false;     // a slide of its picture is under way
    bool upgrading = false;  // merge mark, only while a move is worked out
    bool toUpgrade = false;  // picture step waits for the end of the slide
};

struct Slide {
    int id;
    int fromX, fromY;
    int toX, toY;
};

// A tile merged away: it has left the grid; its picture is removed after the slide time.
struct Vanish {
    int id;
    int fromX, fromY;
    int intoId;  // the tile that took the merge
};

// The value step of a merge has happened. The picture step runs now, or when the
// tile's slide ends (`slideEnded` says so).
struct Merge {
    int id;
    int number;
    int level;
    bool pictureNow;
};

struct Spawn {
    int id;
    int tx, ty;
    int number;
    int level;
};

struct MoveResult {
    bool made = false;          // false: the refusal sound, nothing else changed
    std::vector<Slide> slides;  // in the order the tiles were worked out
    std::vector<Vanish> vanishes;
    std::vector<Merge> merges;
    std::optional<Spawn> spawn;
    std::vector<Message> messages;  // events in order; the last one that has text shows
    bool messageChanged = false;
    int scoreGained = 0;
    bool wonNow = false;  // this move made 2048: the success sound in 200 ms
    bool gameOver = false;
};

using Cells = std::array<std::array<int, boardSize>, boardSize>;  // [row][column], 0 empty

class Board {
public:
    // bestScore and save are the settings record's: a score above the best raises it and
    // saves at once, at every merge.
    Board(int language, RandomInt random, int& bestScore, std::function<void()> save);

    // Score 0, not won, grid emptied, then two spawns. The milestone counter, the message
    // line and the swipe state are fresh because the scene builds a new board on every entry.
    std::vector<Spawn> newGame();

    MoveResult move(Direction direction);

    // Swipe listener. Every touch is ignored once the game is won; one touch makes at most
    // one move; ended and cancelled touches change nothing.
    void touchBegan(double x, double y);
    std::optional<MoveResult> touchMoved(double x, double y);

    // The picture of a tile finished its slide. True when its waiting picture step is due
    // now (the tile shows its values as they stand then); false for a tile no longer on
    // the board.
    bool slideEnded(int id);

    bool isGameOver() const;

    int score() const { return score_; }
    bool won() const { return won_; }
    int milestones() const { return milestones_; }
    int language() const { return language_; }
    const std::string& messageLine() const { return messageLine_; }

    Cells cells() const;
    const Tile* tileAt(int tx, int ty) const;
    const Tile* tile(int id) const;
    std::vector<const Tile*> tiles() const;

    // Puts a position on the board (0 for an empty cell; others powers of two from 2 to
    // 2048). Throws std::invalid_argument on any other value.
    void setCells(const Cells& cells);

private:
    Tile* at(int tx, int ty);
    Tile* find(int id);
    void clearGrid();
    int addTile(int tx, int ty, int number);
    std::optional<Spawn> spawn();
    void showMessage(Message message, MoveResult* result);

    int language_;
    RandomInt random_;
    int& bestScore_;
    std::function<void()> save_;

    std::vector<Tile> tiles_;  // tiles on the board
    Cells grid_{};             // tile id, 0 empty
    int nextId_ = 1;
    int score_ = 0;
    bool won_ = false;
    int milestones_ = 0;
    std::string messageLine_;

    std::optional<std::array<double, 2>> start_;
    bool touchMoved_ = false;
};

// Geometry in content units, for a screen whose bottom edge lies at `bottom`.
constexpr double boardTop(double bottom) { return (256 + (bottom - 612 - adsHeight)) / 2; }
constexpr double cellLeft(int tx) { return 34 + (tx - 1) * 148; }
constexpr double cellTop(int ty, double top) { return top + (ty - 1) * 148; }
constexpr double cellCenterX(int tx) { return cellLeft(tx) + 64; }
constexpr double cellCenterY(int ty, double top) { return cellTop(ty, top) + 64; }
constexpr double messageLineY(double top) { return (89 + top - 20) / 2 - 20; }

}  // namespace game::firstgame
