/*
 * Tests the rules of a 4 by 4 number-merging board without any screen: moves, merges, spawns,
 * swipes, messages, winning, game over and scores. Most tests set the cells by hand, script the
 * spawn draws where they matter, make a move or a swipe, and compare the returned MoveResult with
 * the board's own state. The fixture owns the script, the best score and the record of saves,
 * which the board reaches through what it is given on construction. A seeded test plays long
 * games, and the last one checks screen positions alone.
 */
#include "firstgame/Board.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <stdexcept>
#include <utility>

using namespace game::firstgame;

namespace {

// Hands out scripted draws, then the lowest value; records every range asked for.
struct ScriptedRandom {
    // Used from the front. With an empty script a spawn lands on the first empty cell with the
    // value 2, which is what tests get that set no draws.
    std::deque<int> values;
    std::vector<std::pair<int, int>> calls;

    // The returned function holds a pointer to this object, so the object must stay in place for
    // as long as a board may draw.
    RandomInt fn() {
        return [this](int lo, int hi) {
            calls.emplace_back(lo, hi);
            if (values.empty()) return lo;
            const int v = values.front();
            values.pop_front();
            return v;
        };
    }
};

struct BoardFixture : ::testing::Test {
    ScriptedRandom random;
    // The board writes new best scores into this variable, so it must outlive the board; a test
    // may set it before the moves and read it after them.
    int bestScore = 0;
    int saves = 0;
    std::vector<int> savedBest;

    Board make(int language = 2) {
        return Board(language, random.fn(), bestScore, [this] {
            ++saves;
            // The board raises bestScore before it calls this, so the list holds the new values,
            // one for each save.
            savedBest.push_back(bestScore);
        });
    }
};

Cells withoutSpawn(const Board& board, const MoveResult& r) {
    Cells c = board.cells();
    // tx is the column and ty the row, both counted from 1, while cells are indexed row first from
    // 0: a spawn at tx 4, ty 1 is c[0][3]. The change is made to a copy, so the board keeps its
    // spawn.
    if (r.spawn) c[r.spawn->ty - 1][r.spawn->tx - 1] = 0;
    return c;
}

int sum(const Cells& c) {
    // A merge replaces two equal tiles by their sum, so a move leaves this total as it was apart
    // from the spawned tile.
    int s = 0;
    for (const auto& row : c) s += std::accumulate(row.begin(), row.end(), 0);
    return s;
}

const char* name(Direction d) {
    switch (d) {
        case Direction::Left: return "left";
        case Direction::Right: return "right";
        case Direction::Up: return "up";
        case Direction::Down: return "down";
    }
    return "?";
}

}  // namespace

// --- Moves and merges -------------------------------------------------------------------

struct MoveCase {
    const char* what;
    Cells before;
    Direction direction;
    Cells after;  // before the spawn
    // The sum of the new numbers the merges make: 2 2 2 2 gives 4 + 4 = 8.
    int gained;
};

TEST_F(BoardFixture, MovesAndMergesFollowTheWalkOrder) {
    const Cells row2222{{{2, 2, 2, 2}, {}, {}, {}}};
    const Cells col2222{{{2, 0, 0, 0}, {2, 0, 0, 0}, {2, 0, 0, 0}, {2, 0, 0, 0}}};
    // Tiles are taken from the edge they move towards, and a tile made in this move does not merge
    // again. So 2 2 2 0 to the right pairs the two nearest the right edge and gives 0 0 2 4, while
    // 2 0 2 2 to the left gives 4 2 0 0. For the same reason 8 4 4 0 stops at 8 8 instead of
    // becoming 16.
    const std::vector<MoveCase> cases = {
        {"row merging twice, left", row2222, Direction::Left, {{{4, 4, 0, 0}, {}, {}, {}}}, 8},
        {"row merging twice, right", row2222, Direction::Right, {{{0, 0, 4, 4}, {}, {}, {}}}, 8},
        {"new 4 does not merge again", {{{2, 2, 4, 0}, {}, {}, {}}}, Direction::Left, {{{4, 4, 0, 0}, {}, {}, {}}}, 4},
        {"new 8 beside an old 8 stays", {{{8, 4, 4, 0}, {}, {}, {}}}, Direction::Left, {{{8, 8, 0, 0}, {}, {}, {}}}, 8},
        {"two pairs", {{{4, 4, 8, 8}, {}, {}, {}}}, Direction::Left, {{{8, 16, 0, 0}, {}, {}, {}}}, 24},
        {"gap before a pair", {{{2, 0, 2, 2}, {}, {}, {}}}, Direction::Left, {{{4, 2, 0, 0}, {}, {}, {}}}, 4},
        {"pair nearest the right edge first",
         {{{2, 2, 2, 0}, {}, {}, {}}},
         Direction::Right,
         {{{0, 0, 2, 4}, {}, {}, {}}},
         4},
        {"merge across empty cells", {{{4, 0, 0, 4}, {}, {}, {}}}, Direction::Right, {{{0, 0, 0, 8}, {}, {}, {}}}, 8},
        {"column merging twice, up", col2222, Direction::Up, {{{4, 0, 0, 0}, {4, 0, 0, 0}, {}, {}}}, 8},
        {"column merging twice, down", col2222, Direction::Down, {{{}, {}, {4, 0, 0, 0}, {4, 0, 0, 0}}}, 8},
        {"whole board down",
         {{{2, 4, 0, 8}, {2, 0, 4, 8}, {0, 4, 4, 16}, {4, 2, 0, 16}}},
         Direction::Down,
         {{{0, 0, 0, 0}, {0, 0, 0, 0}, {4, 8, 0, 16}, {4, 2, 8, 32}}},
         4 + 8 + 8 + 16 + 32},
        {"whole board left",
         {{{0, 2, 2, 2}, {8, 8, 16, 0}, {2, 4, 2, 4}, {0, 0, 0, 2}}},
         Direction::Left,
         {{{4, 2, 0, 0}, {16, 16, 0, 0}, {2, 4, 2, 4}, {2, 0, 0, 0}}},
         4 + 16},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + name(c.direction));
        Board board = make();
        board.setCells(c.before);
        const int sumBefore = sum(c.before);
        const MoveResult r = board.move(c.direction);
        EXPECT_TRUE(r.made);
        EXPECT_EQ(withoutSpawn(board, r), c.after);
        EXPECT_EQ(r.scoreGained, c.gained);
        EXPECT_EQ(board.score(), c.gained);
        ASSERT_TRUE(r.spawn.has_value());
        EXPECT_EQ(sum(board.cells()), sumBefore + r.spawn->number);
        for (const Tile* t : board.tiles()) {
            EXPECT_FALSE(t->upgrading) << "merge marks are cleared after the move";
            EXPECT_EQ(board.tileAt(t->tx, t->ty), t);
        }
    }
}

TEST_F(BoardFixture, MoveThatChangesNothingIsRefused) {
    // The third case has an equal pair, but side by side in the top row, where moving up brings
    // nothing together. The last is an empty board.
    const std::vector<std::pair<Cells, Direction>> cases = {
        {{{{2, 4, 8, 16}, {}, {}, {}}}, Direction::Left},
        {{{{2, 4, 8, 16}, {}, {}, {}}}, Direction::Right},
        {{{{2, 2, 0, 0}, {}, {}, {}}}, Direction::Up},
        {{{{}, {}, {}, {0, 0, 0, 2}}}, Direction::Down},
        {{{{}, {}, {}, {}}}, Direction::Left},
    };
    for (const auto& [before, d] : cases) {
        SCOPED_TRACE(name(d));
        bestScore = 0;
        Board board = make();
        board.setCells(before);
        random.calls.clear();
        const MoveResult r = board.move(d);
        EXPECT_FALSE(r.made);
        EXPECT_FALSE(r.spawn.has_value());
        EXPECT_TRUE(r.slides.empty() && r.merges.empty() && r.vanishes.empty() && r.messages.empty());
        EXPECT_EQ(board.cells(), before);
        EXPECT_EQ(board.score(), 0);
        EXPECT_TRUE(random.calls.empty()) << "no spawn draws";
    }
}

TEST_F(BoardFixture, MoveReportsSlidesVanishesAndPictureSteps) {
    Board board = make();
    board.setCells({{{2, 2, 2, 2}, {}, {}, {}}});
    const int a = board.tileAt(1, 1)->id, b = board.tileAt(2, 1)->id;
    const int c = board.tileAt(3, 1)->id, d = board.tileAt(4, 1)->id;
    // a stays at column 1 and takes in b; c slides from 3 to 2 and takes in d. The vanishing tiles
    // are reported with the tile they go into, not among the slides.
    const MoveResult r = board.move(Direction::Left);

    ASSERT_EQ(r.vanishes.size(), 2u);
    EXPECT_EQ(r.vanishes[0].id, b);
    EXPECT_EQ(r.vanishes[0].intoId, a);
    EXPECT_EQ(r.vanishes[1].id, d);
    EXPECT_EQ(r.vanishes[1].intoId, c);
    ASSERT_EQ(r.slides.size(), 1u);
    EXPECT_EQ(r.slides[0].id, c);
    EXPECT_EQ(r.slides[0].fromX, 3);
    EXPECT_EQ(r.slides[0].toX, 2);

    ASSERT_EQ(r.merges.size(), 2u);
    EXPECT_EQ(r.merges[0].id, a);
    // A tile that stands still may change its picture at once. A sliding one waits until
    // slideEnded is called for it, which answers true if a step was waiting and uses that step up.
    EXPECT_TRUE(r.merges[0].pictureNow) << "tile a never moved";
    EXPECT_EQ(r.merges[1].id, c);
    EXPECT_FALSE(r.merges[1].pictureNow) << "tile c is still sliding";
    EXPECT_EQ(r.merges[1].number, 4);
    // Level is the power of two: 2 is level 1 and 4 is level 2.
    EXPECT_EQ(r.merges[1].level, 2);

    EXPECT_EQ(board.tile(b), nullptr);
    EXPECT_FALSE(board.slideEnded(b)) << "a tile off the board drops its step";
    EXPECT_TRUE(board.slideEnded(c));
    EXPECT_FALSE(board.slideEnded(c)) << "only one waiting step";
    EXPECT_FALSE(board.tile(c)->moving);
}

TEST_F(BoardFixture, SwipeDuringSlideActsOnTheNewValues) {
    Board board = make();
    board.setCells({{{0, 2, 2, 0}, {2, 0, 0, 0}, {}, {}}});
    // The left move leaves 4 and 2 in column 1 and so 14 empty cells. This spawn is also what
    // makes the second move count: in column 1 nothing can rise, and only the 2 at (4,4) does.
    random.values = {14, 1};  // spawn a 2 at (4,4), the last empty cell
    const MoveResult first = board.move(Direction::Left);
    ASSERT_TRUE(first.made);
    const int four = board.tileAt(1, 1)->id;
    EXPECT_EQ(board.tileAt(1, 1)->number, 4);
    // No slideEnded has been called, so the tile already stands at its new cell with its new
    // number while its slide still counts as running.
    EXPECT_TRUE(board.tileAt(1, 1)->moving);
    EXPECT_TRUE(board.tileAt(1, 1)->toUpgrade);

    // The 2 below meets the sliding 4 and stays a separate tile.
    const MoveResult second = board.move(Direction::Up);
    ASSERT_TRUE(second.made);
    EXPECT_EQ(board.tileAt(1, 1)->id, four);
    EXPECT_EQ(board.tileAt(1, 1)->number, 4);
    EXPECT_EQ(board.tileAt(1, 2)->number, 2);

    // A further merge while still sliding keeps one waiting step that shows the final value.
    board.setCells({{{0, 2, 2, 0}, {4, 0, 0, 0}, {}, {}}});
    // The 4 made here in row 1 is still sliding when the upward move merges the 4 below into it:
    // 8, but one waiting step.
    board.move(Direction::Left);
    const int id = board.tileAt(1, 1)->id;
    const MoveResult third = board.move(Direction::Up);
    ASSERT_EQ(third.merges.size(), 1u);
    EXPECT_EQ(third.merges[0].id, id);
    EXPECT_FALSE(third.merges[0].pictureNow);
    EXPECT_TRUE(board.slideEnded(id));
    EXPECT_EQ(board.tile(id)->number, 8);
    EXPECT_FALSE(board.slideEnded(id));
}

TEST_F(BoardFixture, SetCellsRejectsValuesThatAreNoTile) {
    Board board = make();
    // 4096 is a power of two but lies beyond 2048; 0 is not in the list because it stands for an
    // empty cell.
    for (int bad : {1, 3, 6, 4096, -2}) {
        Cells c{};
        c[0][0] = bad;
        EXPECT_THROW(board.setCells(c), std::invalid_argument) << bad;
    }
}

// --- Spawns -----------------------------------------------------------------------------

TEST_F(BoardFixture, NewGameSpawnsTwoTilesFromTheDraws) {
    Board board = make();
    // Cell 3 is (3,1) and draw 8 gives a 2; then cell 15 of the remaining 15 is (4,4) and draw 9
    // gives a 4.
    random.values = {3, 8, 15, 9};
    const std::vector<Spawn> spawns = board.newGame();
    ASSERT_EQ(spawns.size(), 2u);
    EXPECT_EQ((std::pair{spawns[0].tx, spawns[0].ty}), (std::pair{3, 1}));
    EXPECT_EQ(spawns[0].number, 2);
    EXPECT_EQ(spawns[0].level, 1);
    EXPECT_EQ((std::pair{spawns[1].tx, spawns[1].ty}), (std::pair{4, 4})) << "15th of the 15 empty cells";
    EXPECT_EQ(spawns[1].number, 4);
    EXPECT_EQ(spawns[1].level, 2);
    const std::vector<std::pair<int, int>> ranges = {{1, 16}, {1, 10}, {1, 15}, {1, 10}};
    EXPECT_EQ(random.calls, ranges) << "cell first, then value";
    EXPECT_EQ(sum(board.cells()), 6);
}

TEST_F(BoardFixture, SpawnValueIsTwoBelowNineElseFour) {
    for (int draw = 1; draw <= 10; ++draw) {
        Board board = make();
        random.values = {1, draw, 1, 1};
        const auto spawns = board.newGame();
        EXPECT_EQ(spawns[0].number, draw < 9 ? 2 : 4) << draw;
    }
}

TEST_F(BoardFixture, SpawnListsEmptyCellsRowByRow) {
    // After the move the empty cells are (4,1), (3,2) and (4,2) in row order; column by
    // column (3,2) would come first.
    const std::vector<std::pair<int, std::pair<int, int>>> cases = {{1, {4, 1}}, {2, {3, 2}}, {3, {4, 2}}};
    for (const auto& [draw, cell] : cases) {
        SCOPED_TRACE(draw);
        Board board = make();
        // Left turns the first two rows into 2 4 8 0 and 16 32 0 0 and leaves the full rows alone,
        // so nothing merges and three cells are free.
        board.setCells({{{2, 0, 4, 8}, {16, 0, 32, 0}, {2, 4, 8, 16}, {4, 8, 16, 32}}});
        random.calls.clear();
        random.values = {draw, 1};
        const MoveResult r = board.move(Direction::Left);
        ASSERT_TRUE(r.spawn.has_value());
        EXPECT_EQ((std::pair{r.spawn->tx, r.spawn->ty}), cell);
        EXPECT_EQ(board.tileAt(cell.first, cell.second)->id, r.spawn->id);
        EXPECT_EQ(random.calls.front(), (std::pair{1, 3}));
    }
}

TEST_F(BoardFixture, SeededGamesAreRepeatableAndKeepTheRules) {
    auto play = [](unsigned seed) {
        std::mt19937 gen(seed);
        // The board's spawns and the directions below draw from one generator, so the seed alone
        // fixes the game. The distribution's results may differ between standard libraries, so
        // runs can be compared with each other but not with stored boards.
        RandomInt rnd = [&gen](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
        int best = 0;
        Board board(2, rnd, best, [] {});
        board.newGame();
        std::vector<Cells> history;
        for (int i = 0; i < 400; ++i) {
            const Cells before = board.cells();
            // Relies on the four directions having the values 0 to 3.
            const auto d = static_cast<Direction>(rnd(0, 3));
            const MoveResult r = board.move(d);
            int merged = 0;
            for (const Merge& m : r.merges) merged += m.number;
            EXPECT_EQ(r.scoreGained, merged);
            if (r.made) {
                EXPECT_TRUE(r.spawn.has_value());
                EXPECT_EQ(sum(board.cells()), sum(before) + r.spawn->number);
                EXPECT_EQ(r.merges.size(), r.vanishes.size());
            } else {
                EXPECT_EQ(board.cells(), before);
            }
            // After the end of a game the refused moves report gameOver as false, though
            // isGameOver stays true.
            EXPECT_EQ(r.gameOver, board.isGameOver() && r.made);
            EXPECT_EQ(best, board.score());
            history.push_back(board.cells());
        }
        return history;
    };
    EXPECT_EQ(play(7), play(7));
    EXPECT_NE(play(7), play(8));
}

// --- Swipes -----------------------------------------------------------------------------

TEST_F(BoardFixture, SwipeThresholdAndDirection) {
    struct Case {
        double dx, dy;
        std::optional<Direction> expected;
    };
    // A distance must be more than 32 on one axis. The longer axis decides, and a tie goes to the
    // vertical: 40,40 is down, while 33,32 is right. y grows downwards, so a negative dy means up.
    const std::vector<Case> cases = {
        {32, 0, std::nullopt},      {33, 0, Direction::Right}, {-33, 0, Direction::Left},  {0, 32, std::nullopt},
        {0, 33, Direction::Down},   {0, -33, Direction::Up},   {32, -32, std::nullopt},    {40, 40, Direction::Down},
        {-40, 40, Direction::Down}, {40, -40, Direction::Up},  {33, 32, Direction::Right},
    };
    // A lone tile in the middle lands somewhere different for every direction.
    const std::map<Direction, std::pair<int, int>> landing = {
        {Direction::Left, {1, 2}}, {Direction::Right, {4, 2}}, {Direction::Up, {2, 1}}, {Direction::Down, {2, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        Board board = make();
        board.setCells({{{}, {0, 2, 0, 0}, {}, {}}});
        const int id = board.tileAt(2, 2)->id;
        board.touchBegan(100, 200);
        const auto r = board.touchMoved(100 + c.dx, 200 + c.dy);
        ASSERT_EQ(r.has_value(), c.expected.has_value());
        if (c.expected) {
            ASSERT_TRUE(r->made);
            EXPECT_EQ((std::pair{board.tile(id)->tx, board.tile(id)->ty}), landing.at(*c.expected));
        }
    }
}

TEST_F(BoardFixture, OneMovePerTouch) {
    Board board = make();
    board.setCells({{{}, {0, 2, 0, 0}, {}, {}}});
    EXPECT_FALSE(board.touchMoved(500, 500)) << "no start point yet";

    board.touchBegan(300, 300);
    EXPECT_TRUE(board.touchMoved(250, 300));   // left
    EXPECT_FALSE(board.touchMoved(400, 300));  // back right, same touch
    EXPECT_FALSE(board.touchMoved(300, 500));

    board.touchBegan(300, 300);  // lifted and touched again
    EXPECT_TRUE(board.touchMoved(300, 400));
}

// --- Win, milestones and messages -------------------------------------------------------

TEST_F(BoardFixture, MilestonesAreGreetedOnceInRisingOrder) {
    Board board = make(2);
    // 16 made before any 8: no greeting, the counter waits at 8.
    board.setCells({{{8, 8, 0, 0}, {}, {}, {}}});
    MoveResult r = board.move(Direction::Left);
    EXPECT_TRUE(r.messages.empty());
    EXPECT_EQ(board.milestones(), 0);
    EXPECT_EQ(board.messageLine(), *messageText(Message::Instruction, 2));

    // Two greetings in one move; the later one shows.
    board.setCells({{{4, 4, 8, 8}, {}, {}, {}}});
    // The 8 is made first and raises the counter to 1, which lets the 16 of the same move be
    // greeted as well.
    r = board.move(Direction::Left);
    EXPECT_EQ(r.messages, (std::vector{Message::Milestone8, Message::Milestone16}));
    EXPECT_TRUE(r.messageChanged);
    EXPECT_EQ(board.milestones(), 2);
    EXPECT_EQ(board.messageLine(), "Sweet!\nNumber 16!\nKeep playing!");

    // A further 8 or 16 is not greeted again.
    board.setCells({{{4, 4, 8, 8}, {}, {}, {}}});
    r = board.move(Direction::Left);
    EXPECT_TRUE(r.messages.empty());
    EXPECT_FALSE(r.messageChanged);
    EXPECT_EQ(board.milestones(), 2);
}

TEST_F(BoardFixture, MessagesFollowTheLanguage) {
    struct Case {
        int language;
        const char* instruction;
        const char* first8;  // nullptr: the line keeps the instruction
    };
    const char* greekInstruction =
        "Σύρε το δάχτυλό σου στην οθόνη!\nΤα κουτάκια θα μετακινηθούν!\nΑν ακουμπήσουν δύο "
        "ίδιοι αριθμοί,\nθα προστεθούν! Συνέχισε μέχρι\nτο 2048!";
    // Languages 0 and 3 show the Greek instruction but have no text for the first milestone.
    const std::vector<Case> cases = {
        {1, greekInstruction, "Ωραία!\nΠας πολύ καλά!\nΣυνέχισε!"},
        {2, "Swipe left, right, up and\ndown! The boxes will\nmove and same numbers\nwill sum! Go on until 2048!",
         "Nice!\nYou got it!\nKeep playing!"},
        {3, greekInstruction, nullptr},
        {0, greekInstruction, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Board board = make(c.language);
        EXPECT_EQ(board.messageLine(), c.instruction);
        board.setCells({{{4, 4, 0, 0}, {}, {}, {}}});
        const MoveResult r = board.move(Direction::Left);
        EXPECT_EQ(r.messages, std::vector{Message::Milestone8});
        EXPECT_EQ(board.milestones(), 1) << "the counter advances in every language";
        EXPECT_EQ(board.messageLine(), c.first8 ? c.first8 : c.instruction);
        EXPECT_EQ(r.messageChanged, c.first8 != nullptr);
    }
}

TEST_F(BoardFixture, EveryEventHasItsOwnTextInGreekAndEnglish) {
    for (int language : {1, 2}) {
        std::set<std::string> seen;
        // Runs from 0 to NoMoves, so NoMoves has to stay the last of the messages and their values
        // without gaps; an event added after it would not be checked.
        for (int m = 0; m <= static_cast<int>(Message::NoMoves); ++m) {
            const auto text = messageText(static_cast<Message>(m), language);
            ASSERT_TRUE(text.has_value()) << m;
            EXPECT_TRUE(seen.insert(*text).second) << "duplicate text for event " << m;
        }
    }
    EXPECT_EQ(*messageText(Message::Win, 1), "Μπράβο! Τα κατάφερες!\nΕίσαι τρομερός παίκτης!");
    EXPECT_EQ(*messageText(Message::NoMoves, 2), "No more moves left!\nYou can play again from start!\nYou can do it!");
    EXPECT_EQ(*messageText(Message::Milestone1024, 1),
              "Ένα βήμα πριν το τέλος!\nΈφτασες στον αριθμό 1024!\nΠάμε δυνατά!");
}

TEST_F(BoardFixture, WinShowsTheTextAndIgnoresLaterTouches) {
    Board board = make(2);
    board.setCells({{{1024, 1024, 0, 0}, {}, {}, {}}});
    board.touchBegan(100, 100);
    const auto r = board.touchMoved(0, 100);
    ASSERT_TRUE(r && r->made);
    EXPECT_TRUE(r->wonNow);
    EXPECT_TRUE(board.won());
    EXPECT_EQ(r->messages, std::vector{Message::Win});
    EXPECT_EQ(board.messageLine(), "Good job! You made it!\nYou are an amazing player!");
    EXPECT_EQ(board.milestones(), 0) << "2048 is no milestone";

    const Cells after = board.cells();
    // A downward swipe would move the 2048 if touches still counted, so unchanged cells show that
    // the win has locked the board.
    board.touchBegan(100, 100);
    EXPECT_FALSE(board.touchMoved(100, 300));
    EXPECT_EQ(board.cells(), after);

    board.newGame();
    EXPECT_FALSE(board.won());
    EXPECT_EQ(board.score(), 0);
    board.touchBegan(100, 100);
    EXPECT_TRUE(board.touchMoved(300, 100)) << "a new game takes touches again";
}

// --- Game over --------------------------------------------------------------------------

TEST_F(BoardFixture, FullBoardWithoutEqualNeighboursIsOver) {
    // Left shifts the last row to 8 16 32 and opens one cell. Draw 1 puts a 2 there, beside 32 and
    // under 4, and nothing can merge; draw 9 puts a 4 under the 4, and the game goes on.
    const Cells before{{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {0, 8, 16, 32}}};
    struct Case {
        int valueDraw;
        bool over;
    };
    // The spawn fills the last cell, (4,4), beneath a 4.
    for (const Case& c : std::vector<Case>{{1, true}, {9, false}}) {
        SCOPED_TRACE(c.valueDraw);
        Board board = make(2);
        board.setCells(before);
        random.values = {1, c.valueDraw};
        const MoveResult r = board.move(Direction::Left);
        ASSERT_TRUE(r.made);
        EXPECT_EQ(r.gameOver, c.over);
        EXPECT_EQ(board.isGameOver(), c.over);
        if (!c.over) continue;
        EXPECT_EQ(r.messages, std::vector{Message::NoMoves});
        EXPECT_EQ(board.messageLine(), *messageText(Message::NoMoves, 2));
        for (Direction d : {Direction::Left, Direction::Right, Direction::Up, Direction::Down})
            EXPECT_FALSE(board.move(d).made) << "every swipe is refused; " << name(d);
        board.touchBegan(0, 0);
        // The swipe is taken though it moves nothing: game over does not shut out touches, as a
        // win does.
        EXPECT_TRUE(board.touchMoved(0, 50).has_value()) << "the board stays live";
    }
}

TEST_F(BoardFixture, NoMoveTextReplacesTheWinText) {
    Board board = make(1);
    // Left gives 2048 2 4 in the first row, and the spawned 2 fills its last cell beside 4 and
    // above 16. The board is full with no equal neighbours, so one move both wins and ends the
    // game.
    board.setCells({{{1024, 1024, 2, 4}, {2, 4, 8, 16}, {4, 8, 16, 32}, {8, 16, 32, 64}}});
    random.values = {1, 1};
    const MoveResult r = board.move(Direction::Left);
    EXPECT_TRUE(r.wonNow);
    EXPECT_TRUE(r.gameOver);
    EXPECT_EQ(r.messages, (std::vector{Message::Win, Message::NoMoves}));
    EXPECT_EQ(board.messageLine(), *messageText(Message::NoMoves, 1));
    EXPECT_TRUE(board.won());
    board.touchBegan(0, 0);
    // The win lock holds even when the game is over too.
    EXPECT_FALSE(board.touchMoved(0, 100));
}

// --- Score and best score ---------------------------------------------------------------

TEST_F(BoardFixture, BestScoreRisesAndSavesAtEveryMergeAboveIt) {
    bestScore = 10;
    Board board = make();
    board.setCells({{{4, 4, 4, 4}, {}, {}, {}}});
    board.move(Direction::Left);  // 8 (not above 10), then 16
    EXPECT_EQ(board.score(), 16);
    EXPECT_EQ(bestScore, 16);
    EXPECT_EQ(savedBest, std::vector{16});

    board.setCells({{{2, 2, 8, 8}, {}, {}, {}}});
    // The score goes on from 16, since setCells does not reset it; each merge above the best saves
    // on its own.
    board.move(Direction::Left);  // 20, then 36: both above
    EXPECT_EQ(savedBest, (std::vector{16, 20, 36}));

    board.newGame();
    EXPECT_EQ(board.score(), 0);
    EXPECT_EQ(bestScore, 36) << "the best score outlives the game";

    board.setCells({{{16, 16, 2, 2}, {}, {}, {}}});
    board.move(Direction::Left);  // 32 then 36: never above 36
    EXPECT_EQ(board.score(), 36);
    EXPECT_EQ(saves, 3) << "equal to the best is no new best";
}

TEST(BoardGeometry, ScreenOf960) {
    const double top = boardTop(960);
    EXPECT_EQ(top, 277);
    EXPECT_EQ(messageLineY(top), 153);
    EXPECT_EQ(cellLeft(1), 34);
    // Cells are 148 apart, as 34 + 3 * 148 = 478 shows for the columns; the rows use the same
    // step, and a centre lies 64 below the cell's top.
    EXPECT_EQ(cellLeft(4), 478);
    EXPECT_EQ(cellCenterY(4, top), 277 + 3 * 148 + 64);
}
