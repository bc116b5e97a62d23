// The drag levels: 8 (blue over red), 10 (flame to candle), 18 (ice taps) and 21 (crate).
#include "support/LevelFixture.h"

namespace levels001 {

using testsupport::LevelFixture;
namespace {

using eng::TouchPhase;

// Adds nothing to the shared fixture. It only names the suite for levels 8 and 10, whose tests
// enter the level themselves, while Level18 and Level21 do that in SetUp.
class DragLevels : public LevelFixture {};

TEST_F(DragLevels, Level8TappingTheBlueButtonInPlaceIsAWrongMove) {
    enter(8);
    auto red = image("graphics/redbutton01.png"), blue = image("graphics/bluebutton01.png");
    ASSERT_TRUE(red && blue);
    // Equal centres are the starting position the rest relies on: a release on this centre is the
    // wrong move, so blue must begin exactly over red.
    EXPECT_EQ(centre(red).x, centre(blue).x);
    EXPECT_EQ(centre(red).y, centre(blue).y);
    markSounds();
    tap(blue);
    tap(blue);
    EXPECT_EQ(sounds(), (V{loseS, loseS})) << "every time, and the red one beneath never hears it";
    EXPECT_TRUE(active());

    // Away and back onto the very same centre: wrong again at the release.
    const float x = blue->x, y = blue->y;
    markSounds();
    // The press starts on the original centre but the release does not, so nothing sounds. The
    // drag back ends on that centre and loses, which shows that the release position is judged,
    // not the movement.
    drag(x, y, x + 150, y - 40);
    EXPECT_TRUE(sounds().empty());
    drag(x + 150, y - 40, x, y);
    EXPECT_EQ(sounds(), V{loseS});

    // Left elsewhere, a tap on it is silent.
    drag(x, y, x + 300, y);
    markSounds();
    tap(blue);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(DragLevels, Level8AnyUncoveredSliverOfRedWins) {
    enter(8);
    auto red = image("graphics/redbutton01.png"), blue = image("graphics/bluebutton01.png");
    const float x = blue->x, y = blue->y;
    // The drag leaves blue's left edge at x + 90. The tap at x + 95 therefore lands on blue, while
    // x - 95 further down is bare red.
    drag(x, y, x + 190, y);  // red still covered from x + 90 on
    markSounds();
    tap(x + 95, y);  // on the blue part: the blue button takes it
    EXPECT_TRUE(sounds().empty());
    EXPECT_TRUE(active());
    touch(TouchPhase::Began, x - 95, y);
    markSounds();
    // Read before the release, with one frame added, because the win is expected on the frame that
    // handles the Ended touch. Read afterwards, it would shift the start of the second being
    // measured.
    const double wonAt = eng::app().now() + eng::App::frameMs;
    touch(TouchPhase::Ended, x - 95, y);
    EXPECT_EQ(sounds(), V{winS});
    EXPECT_FLOAT_EQ(blue->x, 3840) << "the blue button leaves at once, before the box";
    EXPECT_FALSE(active());
    expectWinBoxAfterASecond(wonAt);
}

TEST_F(DragLevels, Level8WithABoxOpenNothingDragsNorReachesTheRed) {
    enter(8);
    auto blue = image("graphics/bluebutton01.png");
    const float x = blue->x, y = blue->y;
    openBox();
    markSounds();
    drag(x, y, x + 250, y);
    tap(x, y);
    EXPECT_FLOAT_EQ(blue->x, x);
    EXPECT_TRUE(sounds().empty());
    closeBox();
    // The same gesture as under the box, now moving the button by 250. It proves that the box
    // stopped the first one, not a badly chosen starting point.
    drag(x, y, x + 250, y);
    EXPECT_FLOAT_EQ(blue->x, x + 250);
}

TEST_F(DragLevels, Level10FlameStartsAtTheTitleAndTheFingerMustReachTheCandle) {
    enter(10);
    auto flame = image("graphics/flame.png");
    ASSERT_TRUE(flame);
    auto title = text("Level: 10");
    ASSERT_TRUE(title);
    EXPECT_NEAR(flame->contentBounds().xMax, title->contentBounds().xMin, 0.01);
    EXPECT_NEAR(flame->y, title->y, 0.01);
    auto cake = image("graphics/cake.png");
    // y grows downwards, so the area lies above the cake's centre.
    const float ax = cake->x, ay = cake->y - 120;  // the candle area's centre
    // Picked up off-centre, carried so that the flame covers the area while the finger is 5
    // units outside it: no win.
    const float fx = flame->x + 15, fy = flame->y + 20;
    markSounds();
    touch(TouchPhase::Began, fx, fy);
    // The grab offset of (15, 20) puts the flame's centre at (ax + 30, ay - 20), inside the
    // 40-unit reach of the area, while the finger is at ax + 45. A check on the flame's position
    // would win here; a check on the finger does not.
    touch(TouchPhase::Moved, ax + 45, ay);  // one jump, never through the area
    touch(TouchPhase::Ended, ax + 45, ay);
    EXPECT_TRUE(active());
    EXPECT_TRUE(sounds().empty());
    EXPECT_LT(flame->contentBounds().xMin, ax + 40) << "the flame overlaps the area";
    // Picked up again where it was left.
    const float gx = flame->x, gy = flame->y;
    touch(TouchPhase::Began, gx, gy);
    // The win comes on the move itself, before any release. Grabbed at its centre, the flame would
    // follow to (ax + 40, ay - 40), so finding it at (ax, ay) below shows that winning snaps it to
    // the middle of the area.
    touch(TouchPhase::Moved, ax + 40, ay - 40);  // the area's corner counts as inside
    EXPECT_FALSE(active());
    EXPECT_EQ(sounds(), V{winS});
    EXPECT_FLOAT_EQ(flame->x, ax);
    EXPECT_FLOAT_EQ(flame->y, ay);
    touch(TouchPhase::Moved, 100, 800);
    touch(TouchPhase::Ended, 100, 800);
    EXPECT_FLOAT_EQ(flame->x, ax) << "after the win the flame no longer moves";
}

TEST_F(DragLevels, Level10AreaEdgesAreInside) {
    struct Case {
        float dx, dy;
        // One unit decides on each side: 40 from the centre still wins and 41 does not, so the
        // area is 80 by 80 with its borders included.
        bool wins;
    } cases[] = {{-40, 0, true},  {40, 0, true},  {0, -40, true},  {0, 40, true},
                 {-41, 0, false}, {41, 0, false}, {0, -41, false}, {0, 41, false}};
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        // Entered anew for each case, since a win ends play and a miss leaves the flame where it
        // was dropped.
        enter(10);
        auto flame = image("graphics/flame.png");
        auto cake = image("graphics/cake.png");
        touch(TouchPhase::Began, flame->x, flame->y);
        touch(TouchPhase::Moved, cake->x + c.dx, cake->y - 120 + c.dy);
        EXPECT_EQ(!active(), c.wins);
        touch(TouchPhase::Ended, cake->x + c.dx, cake->y - 120 + c.dy);
    }
}

// Keeps the horse and ice of the first build. Losing adds a second copy of each, and re-entering
// builds new ones, so tests that go that far must fetch the later objects themselves.
class Level18 : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        enter(18);
        horse = image("graphics/horse.png", 0);
        ice = image("graphics/icecube.png", 0);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use both
        // pointers without checking them again.
        ASSERT_TRUE(horse && ice);
        startY = ice->y;
    }
    // Spaced out so that every crack finds a free sound channel.
    void taps(int n) {
        // The ice's position is read anew for each tap, so the taps still hit after the twentieth
        // has dropped it by 350.
        for (int i = 0; i < n; ++i) {
            tap(ice->x, ice->y);
            stepMs(600);
        }
    }
    std::shared_ptr<eng::Image> horse, ice;
    float startY = 0;
    static constexpr const char* crack = "audio/crack.mp3";
};

TEST_F(Level18, TwentyTapsCrackAndUncoverTheHorse) {
    EXPECT_FLOAT_EQ(ice->alpha, 0.9f);
    markSounds();
    taps(19);
    EXPECT_EQ(sounds(), V(19, crack)) << "taps over the horse never reach it";
    EXPECT_FLOAT_EQ(ice->y, startY);
    taps(1);
    EXPECT_FLOAT_EQ(ice->y, startY + 350);
    // The gap of 101 between the horse's lower edge and the ice's upper edge means a touch can now
    // reach the horse alone, which the losing case below depends on.
    EXPECT_NEAR(ice->contentBounds().yMin - horse->contentBounds().yMax, 101, 0.01);
}

TEST_F(Level18, OnlyTouchesThatBeganOnTheIceCount) {
    markSounds();
    // Only the start of a touch has to be on the ice. Sliding onto it counts for nothing, while a
    // touch that began there counts even if lifted elsewhere or cancelled.
    touch(TouchPhase::Began, ice->x + 200, ice->y);  // beside the ice
    touch(TouchPhase::Ended, ice->x, ice->y);
    EXPECT_TRUE(sounds().empty());
    touch(TouchPhase::Began, ice->x, ice->y);
    touch(TouchPhase::Ended, 600, 900);  // lifted far away
    touch(TouchPhase::Began, ice->x, ice->y);
    touch(TouchPhase::Cancelled, ice->x, ice->y);
    EXPECT_EQ(sounds(), (V{crack, crack}));
}

TEST_F(Level18, TwentySecondTapWinsAndTheIceVanishes) {
    // The ice drops on tap 20 and tap 21 passes without an outcome, so the next release is number
    // 22. It must give both the crack and the win sound, in that order.
    taps(21);
    markSounds();
    touch(TouchPhase::Began, ice->x, ice->y);
    const double wonAt = eng::app().now() + eng::App::frameMs;
    touch(TouchPhase::Ended, ice->x, ice->y);
    EXPECT_EQ(sounds(), (V{crack, winS}));
    EXPECT_FLOAT_EQ(ice->alpha, 0);
    EXPECT_FALSE(active());
    markSounds();
    // Before the win a tap on the bare horse would lose; now it must stay silent.
    tap(horse);
    EXPECT_TRUE(sounds().empty());
    expectWinBoxAfterASecond(wonAt);
}

TEST_F(Level18, TouchingTheBareHorseLosesUntilReset) {
    taps(20);
    // Saved before the tap, because losing sends both pictures to x 3840 and the replacements are
    // compared with the old places.
    const float hx = horse->x, hy = horse->y, iceY = ice->y;
    markSounds();
    tap(horse);
    EXPECT_EQ(sounds(), V{loseS});
    EXPECT_TRUE(active()) << "the top bar stays usable";
    auto notice = text("Oops! The horse is gone!\nTouch the << reset >> button\nat the top of the screen!");
    ASSERT_TRUE(notice);
    EXPECT_NEAR(notice->contentBounds().yMin, hy + 99, 0.01);
    EXPECT_FLOAT_EQ(notice->x, 320);
    EXPECT_FLOAT_EQ(horse->x, 3840);
    EXPECT_FLOAT_EQ(ice->x, 3840);
    auto horse2 = image("graphics/horse.png", 1);
    ASSERT_TRUE(horse2);
    EXPECT_FLOAT_EQ(horse2->x, hx);
    EXPECT_FLOAT_EQ(horse2->yScale, -1);
    EXPECT_FLOAT_EQ(horse2->alpha, 1);
    auto ices = images("graphics/icecube.png");
    // Picks whichever ice is not the fixture's own, so the check does not depend on the order in
    // which images() lists them.
    auto ice2 = ices[0] == ice ? ices[1] : ices[0];
    EXPECT_FLOAT_EQ(ice2->y, iceY);
    EXPECT_FLOAT_EQ(ice2->alpha, 0.9f);
    // Nothing of the puzzle answers any more.
    markSounds();
    tap(hx, hy);
    tap(hx, iceY);
    EXPECT_TRUE(sounds().empty());
    // A fresh build: the horse in the ice, the count at 0.
    reenter();
    // The member still points at the ice of the previous build, so it has to be fetched again
    // before it can be tapped.
    ice = image("graphics/icecube.png", 0);
    markSounds();
    tap(ice->x, ice->y);
    EXPECT_EQ(sounds(), V{crack});
    EXPECT_FLOAT_EQ(ice->y, startY);
}

class Level21 : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        enter(21);
        crate = image("graphics/crate.png");
        top = text("πάνω");
        bottom = text("εύθραυστο");
        ASSERT_TRUE(crate && top && bottom);
    }
    // The orientation is only queued, so a frame must run before the level hears of it.
    void turn(const char* o = "portraitUpsideDown") {
        eng::app().queueOrientation(o);
        step();
    }
    std::shared_ptr<eng::Image> crate;
    std::shared_ptr<eng::Text> top, bottom;
};

TEST_F(Level21, LockedUntilTurnedEvenWithABoxOpen) {
    const float y = crate->y;
    markSounds();
    drag(320, y, 320, y + 50);
    EXPECT_FLOAT_EQ(crate->y, y);
    openBox();
    turn();
    // Turning back to upright must not lock the crate again, so the unlocking outlasts the
    // orientation that caused it.
    turn("portrait");
    closeBox();
    markSounds();
    drag(320, y, 320, y + 50);
    EXPECT_FLOAT_EQ(crate->y, y + 50) << "unlocked, and still so upright";
    EXPECT_TRUE(sounds().empty());
}

TEST_F(Level21, CrateMovesOnlyUpAndDownAndNotAboveThreeHundred) {
    turn();
    const float y = crate->y, up = y - 150;
    // Guards the test's own numbers: the first move has to end below the limit at 300, or it would
    // be refused for the wrong reason.
    ASSERT_GT(up, 300);
    touch(TouchPhase::Began, 330, y);
    touch(TouchPhase::Moved, 400, up);
    EXPECT_FLOAT_EQ(crate->x, 320);
    EXPECT_FLOAT_EQ(crate->y, up);
    EXPECT_NEAR(top->contentBounds().yMin, crate->contentBounds().yMin, 0.01);
    EXPECT_NEAR(bottom->contentBounds().yMax, crate->contentBounds().yMax, 0.01);
    // Refused is not clamped: clamping would put the crate at 300, but it stays at up. The next
    // move to exactly 300 is accepted, so the limit itself is allowed.
    touch(TouchPhase::Moved, 400, 290);  // centre at 290: refused, left at its last place
    EXPECT_FLOAT_EQ(crate->y, up);
    touch(TouchPhase::Moved, 330, 300);  // back to 300: follows again
    EXPECT_FLOAT_EQ(crate->y, 300);
    touch(TouchPhase::Ended, 330, 300);
    EXPECT_TRUE(active());
}

TEST_F(Level21, WinsDuringTheDragAtSixHundred) {
    turn();
    // Grabbing 17 off-centre separates finger from crate: a finger at 616 puts the centre at 599
    // and play goes on, and 617 puts it at 600 and wins.
    const float y = crate->y, dy = 17;
    touch(TouchPhase::Began, 320, y + dy);
    touch(TouchPhase::Moved, 320, 599 + dy);
    EXPECT_TRUE(active());
    markSounds();
    touch(TouchPhase::Moved, 320, 600 + dy);
    EXPECT_FALSE(active()) << "before the finger is lifted";
    EXPECT_EQ(sounds(), V{winS});
    EXPECT_FLOAT_EQ(crate->y, 600);
    // The win has to give up the touch focus while the finger is still down, or later moves would
    // keep going to the crate.
    EXPECT_EQ(eng::app().input.focus(), nullptr);
    touch(TouchPhase::Moved, 320, 800);
    touch(TouchPhase::Ended, 320, 800);
    EXPECT_FLOAT_EQ(crate->y, 600);
    // The labels stay drawn over the crate.
    auto& kids = crate->parent()->children();
    // Later children are drawn on top, so the two labels must remain the last entries even after
    // the drag has brought the crate forward.
    EXPECT_EQ(kids.back(), bottom);
    EXPECT_EQ(kids[kids.size() - 2], top);
}

}  // namespace
}  // namespace levels001
