// The drag levels 72 (fruits and a word into the box), 74 (cloud over the sun), 76 (the full
// stop that makes 2.4) and 79 (the cover over the third frame).
#include "RangeFixture.h"

namespace levels071 {
namespace {

using eng::TouchPhase;

// Splits a drag into a carry that leaves the finger down and a let that lifts it, so a test can
// look at the scene between the two. That tells levels that react to a move (72, 74) from one that
// judges the lift (76).
class DragLevels : public RangeFixture {
protected:
    // A touch begun at (x0, y0), moved in one jump to (x1, y1), not yet ended.
    static void carry(float x0, float y0, float x1, float y1) {
        touch(TouchPhase::Began, x0, y0);
        // One jump means the level sees no points between start and end, so nothing on the way can
        // trigger a drop; only (x1, y1) counts.
        touch(TouchPhase::Moved, x1, y1);
    }
    static void let(float x, float y) { touch(TouchPhase::Ended, x, y); }
    // Every language but 2 gets the Greek word, so language 3 looks for it too. The result can be
    // null, hence the ASSERT_TRUE in the tests that walk the languages.
    static std::shared_ptr<eng::Text> fruitsWord(int language) { return text(language == 2 ? "fruits" : "φρούτα"); }
};

// ---- level 72 ----

TEST_F(DragLevels, Level72WordStandsInTheRunOfBlanks) {
    // wordBox takes the first match in the text, even inside a longer word, so each of these must
    // occur first right beside the blanks.
    struct Case {
        int language;
        const char *before, *after;  // the words either side of the blanks
    } cases[] = {{1, "τα", "στο"}, {2, "the", "inside"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        enter(72, c.language);
        auto word = fruitsWord(c.language);
        ASSERT_TRUE(word);
        // The gap runs from the right edge of the word before to the left edge of the word after,
        // measured from the drawn text rather than from fixed coordinates.
        const auto gapStart = wordBox(*taskLine(), c.before).xMax, gapEnd = wordBox(*taskLine(), c.after).xMin;
        const auto box = word->contentBounds();
        EXPECT_NEAR(word->x, (gapStart + gapEnd) / 2, 1.5) << "centred in the gap";
        EXPECT_NEAR(word->y, mid(wordBox(*taskLine(), c.before)).y, 0.01) << "on the first line";
        // Together with the checks below, this keeps each margin above 2 and at most 15. With a
        // gap from 100 to 250, the word's left edge must lie past 102 and no further than 115, its
        // right edge from 235 to just short of 248.
        EXPECT_LE(box.xMin, gapStart + 15);
        EXPECT_GE(box.xMax, gapEnd - 15);
        // Clear of the words either side, so the line reads as a sentence.
        EXPECT_GT(box.xMin, gapStart + 2) << "runs into \"" << c.before << "\"";
        EXPECT_LT(box.xMax, gapEnd - 2) << "runs into \"" << c.after << "\"";
        // The handle over it, 120 x 80, takes the touch on the word.
        auto handle = find([&](eng::DisplayObject& d) {
            // The handle has no picture or text to look it up by, so its kind, its size and its
            // touch listener identify it.
            return d.kind() == eng::Kind::Rect && d.width() == 120 && d.height() == 80 && d.hasTouchListener();
        });
        ASSERT_TRUE(handle);
        EXPECT_NEAR(handle->x, word->x, 0.01);
        EXPECT_NEAR(handle->y, word->y, 0.01);
        // The box below stands whole on the screen.
        EXPECT_LE(image("graphics/box.png")->contentBounds().yMax, game::G().H);
    }
}

TEST_F(DragLevels, Level72WithThePlaceholderLineTheWordStillDrags) {
    enter(72, 3);  // a line without a run of blanks
    auto word = fruitsWord(3);
    ASSERT_TRUE(word);
    EXPECT_FLOAT_EQ(word->size(), 40);
    const auto box = image("graphics/box.png")->contentBounds();
    // The word is picked up at its own centre, so this holds wherever the level puts it when there
    // is no gap to centre it in.
    carry(word->x, word->y, 320, box.yMin + 10);
    EXPECT_FLOAT_EQ(word->alpha, 0) << "into the box like a fruit";
    let(320, box.yMin + 10);
}

// Four drops in order: peach, word, orange, apple. The word is looked up as language 2, so enter
// without a language has to show the English text.
TEST_F(DragLevels, Level72EachObjectVanishesAtTheFirstMoveOverTheBoxTheFourthWins) {
    enter(72);
    auto box = image("graphics/box.png")->contentBounds();
    auto word = fruitsWord(2);
    // Kept because the peach is carried to this very spot, and because the word's own drag later
    // starts here.
    const float wx = word->x, wy = word->y;
    markSounds();
    // A fruit dragged over the task line leaves the word alone; the finger 1 past the box's
    // edge drops nothing, however much of the fruit overlaps it.
    auto peach = image("graphics/peach.png");
    carry(peach->x, peach->y, wx, wy);
    // Still the same touch: the finger stops one unit left of the box, which shows that the
    // finger's place decides and not the fruit's outline.
    touch(TouchPhase::Moved, box.xMin - 1, box.yMin + 50);
    let(box.xMin - 1, box.yMin + 50);
    EXPECT_FLOAT_EQ(word->x, wx);
    EXPECT_FLOAT_EQ(peach->alpha, 1);
    // On the box's edge it drops, during the drag, and the rest of the touch moves nothing.
    carry(peach->x, peach->y, box.xMin, box.yMin + 50);
    EXPECT_FLOAT_EQ(peach->alpha, 0);
    // Read after the drop but before the touch ends, so the next move would show up as a change if
    // the vanished peach still followed the finger.
    const float px = peach->x;
    touch(TouchPhase::Moved, 600, 900);
    let(600, 900);
    EXPECT_FLOAT_EQ(peach->x, px);
    // The word goes with its handle, first or last alike.
    carry(wx, wy, 320, box.yMin + 10);
    EXPECT_FLOAT_EQ(word->alpha, 0) << "the word vanishes with its handle";
    let(320, box.yMin + 10);
    for (auto* f : {"graphics/orange.png", "graphics/apple02.png"}) {
        auto fruit = image(f);
        // Checked before the third and the fourth drop, so neither two nor three objects in the
        // box are enough to win.
        EXPECT_TRUE(active());
        // The far corner of the box counts as inside, as its left edge did for the peach.
        carry(fruit->x, fruit->y, box.xMax, box.yMax);
        let(box.xMax, box.yMax);
    }
    EXPECT_EQ(sounds(), V{winS}) << "only the fourth drop sounds";
    EXPECT_FALSE(active());
}

TEST_F(DragLevels, Level72TheBlanksOutsideTheHandleTakeNothing) {
    enter(72, 1);
    auto word = fruitsWord(1);
    const float wx = word->x, wy = word->y;
    // The handle is 120 wide and centred on the word, so it reaches 60 to either side: a touch 61
    // to the left misses it, one 55 to the right hits.
    carry(wx - 61, wy, wx - 61, wy + 300);
    let(wx - 61, wy + 300);
    EXPECT_FLOAT_EQ(word->x, wx);
    carry(wx + 55, wy, wx + 55, wy + 300);
    let(wx + 55, wy + 300);
    // The finger took hold 55 off centre and moved 300 down; the word moves by the same distance
    // instead of jumping to the finger.
    EXPECT_FLOAT_EQ(word->y, wy + 300) << "within the handle it drags";
}

// ---- level 74 ----

TEST_F(DragLevels, Level74TheCloudMustHoldTheWholeSun) {
    // Offsets of the cloud from the sun. The limit lies between 88.5 and 89 across and between 25
    // and 26 up or down; the first two cases come close to both limits at once, in opposite
    // corners.
    struct Case {
        float dx, dy;
        bool wins;
    } cases[] = {{88.5f, 25, true}, {-88.5f, -25, true}, {0, 0, true}, {89, 0, false}, {0, 26, false}, {0, -26, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        enter(74);
        auto cloud = image("graphics/cloud01.png"), sun = image("graphics/sun.png");
        EXPECT_FLOAT_EQ(cloud->contentBounds().xMax, 320);
        markSounds();
        carry(cloud->x, cloud->y, sun->x + c.dx, sun->y + c.dy);
        // The finger is still down here, so the win comes from the move itself and not from the
        // release.
        EXPECT_EQ(!active(), c.wins);
        EXPECT_FLOAT_EQ(image("graphics/cats.png")->alpha, c.wins ? 1 : 0);
        EXPECT_FLOAT_EQ(image("graphics/cata.png")->alpha, c.wins ? 0 : 1);
        EXPECT_EQ(sounds(), c.wins ? V{winS} : V{});
        // After the win the cloud no longer follows.
        touch(TouchPhase::Moved, 100, 800);
        let(100, 800);
        // The drag began at the cloud's own x, so a cloud that still follows ends at exactly 100,
        // while after a win it keeps its place near the sun.
        EXPECT_EQ(cloud->x == 100, !c.wins);
    }
}

TEST_F(DragLevels, Level74TheDarkVeilLiesUnderTheCloud) {
    enter(74);
    auto cloud = image("graphics/cloud01.png"), sun = image("graphics/sun.png");
    carry(cloud->x, cloud->y, sun->x, sun->y);
    auto veil = find([](eng::DisplayObject& d) {
        return d.kind() == eng::Kind::Rect && d.fillColor == eng::Color{0, 0, 0, 1} && d.height() > 960;
    });
    ASSERT_TRUE(veil);
    EXPECT_FLOAT_EQ(veil->alpha, 0.6f);
    // Picks the three objects by identity and keeps the order in which the scene is walked, so
    // comparing the list checks how they are stacked, back to front.
    auto order = all([&](eng::DisplayObject& d) { return &d == veil.get() || &d == cloud.get() || &d == sun.get(); });
    EXPECT_EQ(order, (std::vector<eng::ObjectPtr>{sun, veil, cloud})) << "sun darkened, cloud on top";
}

// ---- level 76 ----

class FullStop : public DragLevels {
protected:
    std::shared_ptr<eng::Text> stop() { return text("."); }
    std::shared_ptr<eng::Text> number(const char* n) { return text(n); }
};

TEST_F(FullStop, StandsAfterTheLastWordOfTheSecondLine) {
    struct Case {
        int language;
        const char* last;
    } cases[] = {{1, "κάτω"}, {2, "text"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        enter(76, c.language);
        const auto word = wordBox(*taskLine(), c.last);
        const auto dot = stop()->contentBounds();
        EXPECT_NEAR(dot.xMin, word.xMax, 1) << "right after the word";
        // Y grows downwards. The dot's box is that of a whole text, so it starts above the middle
        // of the word's line and ends below the word's box, though the mark itself is small.
        EXPECT_LT(dot.yMin, mid(word).y);
        EXPECT_GT(dot.yMax, word.yMax);
    }
}

TEST_F(FullStop, DroppedOnTwentyFourItMakesTwoPointFourThatWins) {
    enter(76);
    auto n24 = number("24");
    const auto b = n24->contentBounds();
    markSounds();
    tap(n24);
    tap(number("27"));
    EXPECT_EQ(sounds(), (V{loseS, loseS})) << "24 is wrong before the full stop sits on it";
    // Passing over 24 and letting go elsewhere places nothing.
    const auto s = centre(stop());
    // Carries the stop 5 units inside the corner of 24 without lifting; the next move leaves
    // again, so a level that placed it during the move would fail below.
    carry(s.x, s.y, b.xMin + 5, b.yMin + 5);
    touch(TouchPhase::Moved, 600, 200);
    let(600, 200);
    EXPECT_NEAR(stop()->x, 600, 0.01) << "left where it was let go";
    // The drop is judged where the finger lifts: 30 left of 24 places it.
    const auto at = centre(stop());
    carry(at.x, at.y, b.xMin - 30, (b.yMin + b.yMax) / 2);
    let(b.xMin - 30, (b.yMin + b.yMax) / 2);
    // The stop snaps to a fixed place beside the number, whatever point within the area the finger
    // was lifted at.
    EXPECT_FLOAT_EQ(stop()->x, n24->x - 3);
    EXPECT_FLOAT_EQ(stop()->y, n24->y + 7);
    markSounds();
    tap(number("25"));
    EXPECT_EQ(sounds(), V{loseS}) << "the other numbers stay wrong";
    // Has to be taken before the tap, as the tap itself moves the clock on; the win is reckoned
    // one frame later.
    const double wonAt = eng::app().now() + eng::App::frameMs;
    tap(centre(stop()).x, centre(stop()).y);  // the placed stop lets the touch through to 24
    EXPECT_EQ(sounds(), (V{loseS, winS}));
    expectWinBoxAfterASecond(wonAt);
}

// The left edge is probed on both sides of its limit, 30 in and 31 out. At the top there is no
// extra room: 0 places the stop, 1 above does not.
TEST_F(FullStop, TheDropAreaIsTwentyFourWidenedOnItsLeftOnly) {
    struct Case {
        float dx, dy;  // from the left edge / top edge of 24
        bool places;
    } cases[] = {{-30, 10, true}, {-31, 10, false}, {10, -1, false}, {0, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        enter(76);
        const auto b = number("24")->contentBounds();
        const auto s = centre(stop());
        carry(s.x, s.y, b.xMin + c.dx, b.yMin + c.dy);
        let(b.xMin + c.dx, b.yMin + c.dy);
        // Placement is read from the snap position, 3 left of the number's x; a stop that was not
        // placed stays where the finger let go.
        const bool placed = std::abs(stop()->x - (number("24")->x - 3)) < 0.01f;
        EXPECT_EQ(placed, c.places);
        if (c.places) {
            // Placed, it drags no more.
            const auto p = centre(stop());
            carry(p.x, p.y, 100, 900);
            let(100, 900);
            EXPECT_NEAR(centre(stop()).x, p.x, 0.01);
        }
    }
}

// ---- level 79 ----

class Differences : public DragLevels {
protected:
    // The same picture appears in several frames; the flipped horizontal scale marks the copy that
    // differs. Null if there is no such copy.
    std::shared_ptr<eng::Image> mirrored(const char* picture) {
        for (auto& i : images(picture))
            if (i->xScale == -1) return i;
        return nullptr;
    }
    eng::ObjectPtr cover() {
        return find([](eng::DisplayObject& d) { return d.kind() == eng::Kind::Rect && d.width() == 1200; });
    }
    // The cover takes the taps meant for the third frame, so this has to come before any tap on a
    // mirrored picture that should count.
    void dragCoverAway() {
        auto c = cover();
        carry(c->x, c->y, c->x, c->y + 700);
        let(c->x, c->y + 700);
    }
};

TEST_F(Differences, TheCoverHidesTheThirdFrameUntilDraggedAway) {
    enter(79);
    auto alien = mirrored("graphics/alien.png");
    ASSERT_TRUE(alien && mirrored("graphics/comet.png"));
    EXPECT_FLOAT_EQ(alien->alpha, 1) << "shown once the level is on screen";
    markSounds();
    tap(alien);  // the cover takes it
    EXPECT_TRUE(sounds().empty());
    auto top = text("There are 2 differences!"), bottom = text("Watch carefully!");
    // Measured before the drag, so that the check afterwards shows both texts moved by the same
    // amount.
    const float dy = bottom->y - top->y;
    dragCoverAway();
    EXPECT_NEAR(top->y, cover()->contentBounds().yMin + top->height(), 0.01) << "the texts ride on the cover";
    EXPECT_NEAR(bottom->y - top->y, dy, 0.01);
    tap(alien);
    EXPECT_EQ(sounds(), V{winS});
    EXPECT_FLOAT_EQ(alien->alpha, 0.3f);
}

TEST_F(Differences, BothMirroredPicturesInEitherOrderWin) {
    for (bool cometFirst : {false, true}) {
        SCOPED_TRACE(cometFirst);
        enter(79);
        dragCoverAway();
        auto a = mirrored("graphics/alien.png"), c = mirrored("graphics/comet.png");
        auto first = cometFirst ? c : a, second = cometFirst ? a : c;
        markSounds();
        tap(first);
        // A picture already found sounds right again but adds nothing to the count, which is why
        // the level is still active after four taps.
        tap(first);
        // Index 2 is the third balloon, counted from 0; it is not one of the differences, so it
        // sounds wrong even in the uncovered frame.
        tap(image("graphics/blueballoon.png", 2));
        tap(image("graphics/alien.png"));  // frame 1's
        EXPECT_EQ(sounds(), (V{winS, winS, loseS, loseS}));
        EXPECT_TRUE(active()) << "the same picture twice does not win";
        const double wonAt = eng::app().now() + eng::App::frameMs;
        tap(second);
        // Four sounds came from the taps above, so the winning tap adds exactly one.
        EXPECT_EQ(sounds().size(), 5u);
        EXPECT_FALSE(active());
        expectWinBoxAfterASecond(wonAt);
    }
}

TEST_F(Differences, TheCoverDraggedUpTakesTheTopBarsTouches) {
    enter(79);
    auto c = cover();
    // Brings the cover's centre up to y 150, over the settings button, so that the tap lands on
    // the cover instead.
    carry(c->x, c->y, c->x, 150);
    let(c->x, 150);
    markSounds();
    tap(image("graphics/settings.png"));
    EXPECT_TRUE(active()) << "no box opens under the cover";
    EXPECT_TRUE(sounds().empty());
}

}  // namespace
}  // namespace levels071
