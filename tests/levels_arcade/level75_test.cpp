// Level 75 on the frame clock: the fall, the buttons, landings, a box, a full well, leaving.
#include <cmath>
#include <map>
#include <set>

#include "ArcadeFixture.h"
#include "engine/display/Shapes.h"

namespace arcade {
namespace {

struct Cell {
    int row, col;
    char letter;
    bool operator<(const Cell& o) const { return std::tie(row, col) < std::tie(o.row, o.col); }
    bool operator==(const Cell& o) const = default;
};
using Cells = std::set<Cell>;

char letterOf(const eng::Color& c) {
    static const std::map<std::tuple<int, int, int>, char> byColour = {
        {{128, 0, 0}, 'I'}, {{128, 128, 128}, 'J'}, {{128, 0, 128}, 'L'}, {{0, 0, 229}, 'O'},
        {{0, 179, 0}, 'S'}, {{124, 78, 32}, 'T'},   {{0, 128, 255}, 'Z'},
    };
    auto it = byColour.find({int(std::lround(c.r * 255)), int(std::lround(c.g * 255)), int(std::lround(c.b * 255))});
    return it == byColour.end() ? '?' : it->second;
}

class Level75 : public ArcadeFixture {
protected:
    void SetUp() override {
        ArcadeFixture::SetUp();
        enter(75);
        findCells();
    }
    void findCells() {
        cells.clear();
        for (auto& o : findAll([](eng::DisplayObject& d) {
                 return d.kind() == eng::Kind::Rect && std::fabs(d.width() - 43.2f) < 0.01f;
             })) {
            const int col = int(std::lround((o->x - 8) / 48));
            const int row = int(std::lround((o->y - 230) / 48));
            cells[{row, col}] = o;
        }
        ASSERT_EQ(cells.size(), 144u);
    }
    Cells coloured() const {
        Cells out;
        for (const auto& [rc, o] : cells)
            if (!(o->fillColor.r == 1 && o->fillColor.g == 1 && o->fillColor.b == 1))
                out.insert({rc.first, rc.second, letterOf(o->fillColor)});
        return out;
    }
    static Cells minus(const Cells& a, const Cells& b) {
        Cells out;
        for (const auto& c : a)
            if (!b.count(c)) out.insert(c);
        return out;
    }
    static Cells shifted(const Cells& a, int rows, int cols) {
        Cells out;
        for (const auto& c : a) out.insert({c.row + rows, c.col + cols, c.letter});
        return out;
    }
    static bool inTopRows(const Cells& piece) {
        for (const auto& c : piece)
            if (c.row > 2) return false;
        return piece.size() == 4;
    }
    eng::ObjectPtr button(const std::string& label) {
        return find([&](eng::DisplayObject& d) {
            auto* b = dynamic_cast<eng::Button*>(&d);
            return b && b->getLabel() == label;
        });
    }
    // Steps until the coloured cells change; gives the time waited.
    double untilChange(double limitMs = 5000) {
        const Cells before = coloured();
        const double from = eng::app().now();
        while (coloured() == before && eng::app().now() - from < limitMs) step();
        return eng::app().now() - from;
    }
    // Lets the falling piece land; true once the next one stands in rows 1 and 2, false when
    // nothing more comes (the well is full).
    bool nextPiece() {
        for (;;) {
            const Cells before = coloured();
            if (untilChange(1000) >= 1000) return false;
            const Cells now = coloured();
            if (minus(before, now).empty() && minus(now, before).size() == 4) return true;
        }
    }
    std::map<std::pair<int, int>, eng::ObjectPtr> cells;
};

TEST_F(Level75, TheFirstPieceIsPlacedOnShowAndFallsARowEvery500Ms) {
    const Cells first = coloured();
    ASSERT_TRUE(inTopRows(first));
    EXPECT_NE(first.begin()->letter, '?');
    untilChange();
    EXPECT_EQ(coloured(), shifted(first, 1, 0));
    EXPECT_NEAR(untilChange(), 500, eng::App::frameMs);
    EXPECT_EQ(coloured(), shifted(first, 2, 0));
    // The buttons: Greek labels in language 1, English ones here, all on one row at y 900.
    for (const char* label : {"LEFT", "RIGHT", "ROTATE"}) {
        auto b = button(label);
        ASSERT_TRUE(b) << label;
        EXPECT_FLOAT_EQ(b->y, 900);
    }
    EXPECT_EQ(findById("goLeft"), button("LEFT"));
    EXPECT_EQ(findById("goRight"), button("RIGHT"));
}

TEST_F(Level75, LeftAndRightMoveAColumnAndSoundAlsoWhenTheWallRefuses) {
    const Cells start = coloured();
    markSounds();
    tap(button("LEFT"));
    EXPECT_EQ(coloured(), shifted(start, 0, -1));
    for (int i = 0; i < 6; ++i) tap(button("LEFT"));
    int leftmost = 12;
    for (const auto& c : coloured()) leftmost = std::min(leftmost, c.col);
    EXPECT_EQ(leftmost, 1) << "stopped at the wall";
    EXPECT_EQ(sounds(), V(7, tapS)) << "a refused move sounds the tap too";
    const Cells atWall = coloured();
    tap(button("RIGHT"));
    EXPECT_EQ(coloured(), shifted(atWall, 0, 1));
}

TEST_F(Level75, ALandingSoundsOncePerRestingCellAndPlacesTheNextPieceAtOnce) {
    // Straight down from its spawn, each letter rests this many cells on the well's bottom.
    const std::map<char, long> resting = {{'I', 4}, {'J', 1}, {'L', 1}, {'O', 2}, {'S', 2}, {'T', 1}, {'Z', 2}};
    const char letter = coloured().begin()->letter;
    markSounds();
    const Cells landedWith = coloured();
    ASSERT_TRUE(nextPiece());
    // The landed cells stay, and four new ones stand in rows 1 and 2 in the same frame.
    EXPECT_TRUE(inTopRows(minus(coloured(), shifted(landedWith, 12 - landedWith.rbegin()->row, 0))));
    EXPECT_EQ(heardCount(refusalS), resting.at(letter));
    EXPECT_EQ(sounds().size(), size_t(resting.at(letter)));
}

TEST_F(Level75, ABoxHoldsThePieceAndItFallsOnAfterTheBoxCloses) {
    openBox();
    const Cells held = coloured();
    stepMs(2000);
    EXPECT_EQ(coloured(), held);
    markSounds();
    tap(button("LEFT"));
    EXPECT_EQ(coloured(), held) << "the buttons do nothing under a box";
    closeBox();
    EXPECT_LE(untilChange(), 500 + eng::App::frameMs);
    EXPECT_EQ(coloured(), shifted(held, 1, 0));
}

TEST_F(Level75, AWellFilledToItsSecondRowStopsWithoutASoundOrAWin) {
    // Pieces dropped at their spawn columns never fill a row: the well fills up.
    markSounds();
    stepMs(150000);
    const Cells full = coloured();
    bool rowTwo = false;
    for (const auto& c : full) rowTwo |= c.row == 2;
    ASSERT_TRUE(rowTwo);
    EXPECT_EQ(heardCount(winS), 0);
    EXPECT_EQ(heardCount(loseS), 0);
    stepMs(2000);
    EXPECT_EQ(coloured(), full) << "no piece falls any more";
    markSounds();
    tap(button("LEFT"));
    tap(button("RIGHT"));
    EXPECT_EQ(sounds(), V(2, tapS));
    EXPECT_EQ(coloured(), full);
    EXPECT_TRUE(active());
    EXPECT_FALSE(winBoxOpened());
}

TEST_F(Level75, RotateIsSilentWhileAnOFallsAndTurnsTheOthers) {
    // Pieces come at random: each visit's first piece is tried in an empty well, and the level
    // is entered again until both kinds have been seen.
    bool triedO = false, triedOther = false;
    for (int visit = 0; visit < 40 && !(triedO && triedOther); ++visit) {
        const char letter = coloured().begin()->letter;
        stepMs(1100);  // two rows down: every letter has room to turn
        const Cells before = coloured();
        markSounds();
        tap(button("ROTATE"));
        if (letter == 'O') {
            EXPECT_TRUE(sounds().empty());
            EXPECT_EQ(coloured(), before);
            triedO = true;
        } else {
            EXPECT_EQ(sounds(), V{tapS});
            EXPECT_NE(coloured(), before) << letter;
            triedOther = true;
        }
        leaveByReset();
        settle();
        ASSERT_EQ(scene(), "levels.level75");
        findCells();
    }
    EXPECT_TRUE(triedO && triedOther);
}

// Each label keeps a margin inside its 150-wide outline: the long Greek ROTATE is set smaller
// than the 25 it is given, but only as far as that takes; the others keep their sizes.
TEST_F(Level75, TheButtonLabelsKeepAMarginInsideTheirOutlines) {
    struct Case {
        int language;
        const char* label;
        float size;  // the size it is given
        bool fitted;
    };
    const Case cases[] = {
        {1, "ΑΡΙΣΤΕΡΑ", 30, false}, {1, "ΔΕΞΙΑ", 30, false}, {1, "ΠΕΡΙΣΤΡΟΦΗ", 25, true},
        {2, "LEFT", 30, false},     {2, "RIGHT", 30, false}, {2, "ROTATE", 25, false},
    };
    constexpr float kMargin = 10;  // each side, between the label and the outline
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        if (language != c.language) enter(75, c.language);
        auto b = std::dynamic_pointer_cast<eng::Button>(button(c.label));
        ASSERT_TRUE(b);
        auto label = b->labelText();
        const auto outline = b->contentBounds(), text = label->contentBounds();
        EXPECT_FLOAT_EQ(outline.width(), 150);
        EXPECT_GE(text.xMin - outline.xMin, kMargin);
        EXPECT_GE(outline.xMax - text.xMax, kMargin);
        if (!c.fitted) {
            EXPECT_EQ(label->size(), c.size);
            continue;
        }
        EXPECT_LT(label->size(), c.size);
        // One size larger would not keep the margin.
        auto larger = eng::newText(nullptr, c.label, 0, 0, label->font(), label->size() + 1);
        EXPECT_GT(larger->width(), outline.width() - 2 * kMargin);
        larger->removeSelf();
    }
}

TEST_F(Level75, LeavingWhileAPieceFallsStopsItAndComingBackStartsAnEmptyWell) {
    stepMs(1200);
    const auto oldCell = cells.begin()->second;
    leaveByReset();
    ASSERT_NE(scene(), "levels.level75");
    settle();
    ASSERT_EQ(scene(), "levels.level75");
    EXPECT_TRUE(oldCell->removed());
    findCells();
    EXPECT_TRUE(inTopRows(coloured()));
}

}  // namespace
}  // namespace arcade
