// The timed levels on the frame clock: 14 (the falling comet) and 23 (the deflating balloon).
#include <algorithm>

#include "support/LevelFixture.h"

namespace levels001 {

using testsupport::LevelFixture;
namespace {

using eng::TouchPhase;

// The window minimised and brought back, as the system tells the app.
void suspend() {
    // The event only waits in the queue until the next step takes it in, so each helper runs one
    // frame itself before it returns.
    eng::app().queueSystem("applicationSuspend");
    eng::app().step();
}
void resume() {
    eng::app().queueSystem("applicationResume");
    eng::app().step();
}

// Finds the comet and the dinosaur of a freshly entered level 14 and measures the fall against the
// place the comet was built at, so the tests can count in steps of one unit.
class Level14 : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        enter(14);
        comet = image("graphics/comet.png");
        dino = image("graphics/dino1.png");
        ASSERT_TRUE(comet && dino);
        // The built place is worked out from the dinosaur, 428 above it, because the comet has
        // already begun to fall by the time enter() returns. Taking comet->y here would lose those
        // first steps.
        startY = dino->y - 428;
    }
    // y grows downwards, so this is the distance fallen and, at one unit a frame, also the number
    // of steps taken.
    float fallen() const { return comet->y - startY; }
    std::shared_ptr<eng::Image> comet, dino;
    float startY = 0;
    static constexpr const char* notice =
        "Oops! The dinosaur is gone!\nTouch the << reset >> button\nat the top of the screen!";
};

TEST_F(Level14, CometFallsOneUnitAFrameFromCreateAndHitsOnTheStep232) {
    EXPECT_GT(fallen(), 0) << "already falling while the scene came on screen";
    EXPECT_FLOAT_EQ(comet->rotation, -45);
    markSounds();
    // The comet turning invisible marks the hit. The bound of 300 lies well past the expected 232,
    // so a comet that never hits fails the checks below instead of looping for ever.
    while (comet->alpha > 0 && fallen() < 300) {
        const float before = fallen();
        step();
        if (comet->alpha > 0) {
            EXPECT_FLOAT_EQ(fallen(), before + 1);
        }
    }
    EXPECT_FLOAT_EQ(fallen(), 232);
    EXPECT_EQ(sounds(), V{loseS});
    EXPECT_FLOAT_EQ(dino->alpha, 0);
    EXPECT_TRUE(active()) << "the top bar stays usable";
    auto n = text(notice);
    ASSERT_TRUE(n);
    EXPECT_FLOAT_EQ(n->x, 320);
    EXPECT_FLOAT_EQ(n->y, 480);
    // The timer is gone: nothing moves, and the places of the comet and the dinosaur are dead.
    const float y = comet->y;
    // A timer still running would move the comet about 60 units in this second.
    stepMs(1000);
    EXPECT_FLOAT_EQ(comet->y, y);
    markSounds();
    tap(comet->x, comet->y);
    tap(dino->x, dino->y);
    EXPECT_TRUE(sounds().empty());
    // Exactly one notice: a second run of the loss would have put up another.
    EXPECT_EQ(all([](eng::DisplayObject& d) {
                  auto* t = dynamic_cast<eng::Text*>(&d);
                  return t && t->text() == notice;
              }).size(),
              1u);
}

TEST_F(Level14, ABoxHoldsTheCometWhereItIs) {
    openBox();
    const float y = comet->y;
    // At one unit a frame, two seconds of play would be about 120 units.
    stepMs(2000);
    EXPECT_FLOAT_EQ(comet->y, y);
    closeBox();
    step();
    EXPECT_FLOAT_EQ(comet->y, y + 1);
}

TEST_F(Level14, ACatchOnTheLastStepWinsAndOnlyAnEndOverTheCometCounts) {
    // Began on the comet, ended off it: no catch.
    touch(TouchPhase::Began, comet->x, comet->y);
    touch(TouchPhase::Ended, comet->x + 300, comet->y);
    EXPECT_TRUE(active());
    while (fallen() < 230) step();
    // The tap's end comes in on the frame before the 232nd step.
    touch(TouchPhase::Began, 320, 900);
    markSounds();
    // The time the next frame will show. touch() runs one frame, and the end of the touch is
    // handled in it, so the win box's second counts from here.
    const double wonAt = eng::app().now() + eng::App::frameMs;
    touch(TouchPhase::Ended, comet->x, comet->y);
    // The loop stops at 230 and the frame of the Began makes it 231. In the frame of the Ended the
    // touch is handled before the step, and the win stops the fall, so the 232nd step never comes.
    EXPECT_FLOAT_EQ(fallen(), 231);
    EXPECT_EQ(sounds(), V{winS});
    EXPECT_FLOAT_EQ(comet->alpha, 0);
    EXPECT_FALSE(active());
    stepMs(500);
    EXPECT_FLOAT_EQ(fallen(), 231);
    EXPECT_FLOAT_EQ(dino->alpha, 1);
    expectWinBoxAfterASecond(wonAt);
}

TEST_F(Level14, WhileSuspendedTheCometWaitsAndTheLevelCanStillBeWon) {
    stepMs(500);
    const float y = comet->y;
    const double clock = eng::app().now();
    markSounds();
    suspend();
    // Many more frames than the 232 steps that would bring the comet down.
    for (int i = 0; i < 600; ++i) step();  // ten seconds minimised
    EXPECT_FLOAT_EQ(comet->y, y);
    EXPECT_TRUE(sounds().empty()) << "the comet never reached the dinosaur";
    resume();
    // Only the frames around the suspend and the resume may count; 600 counted frames would have
    // added about 10000 ms.
    EXPECT_LT(eng::app().now() - clock, 3 * eng::App::frameMs) << "the clock stood still";
    EXPECT_FLOAT_EQ(dino->alpha, 1);
    tap(comet->x, comet->y);
    EXPECT_EQ(sounds(), V{winS});
}

// Keeps the balloon and the place of its hole. Holding the hole pauses the deflating and runs a
// five-second timer to the win; left alone, the balloon shrinks until it is lost.
class Level23 : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        enter(23);
        balloon = image("graphics/redballoon.png");
        ASSERT_TRUE(balloon);
        // Kept apart from the balloon, as the tests go on touching this place after the balloon
        // has shrunk or gone.
        hx = balloon->x;
        hy = balloon->y;
    }
    // Different ids stand for different fingers, which lets a test put a second one down while the
    // first stays.
    void press(float x, float y, int id = 1) { touch(TouchPhase::Began, x, y, id); }
    void lift(float x, float y, int id = 1) { touch(TouchPhase::Ended, x, y, id); }
    std::shared_ptr<eng::Image> balloon;
    float hx = 0, hy = 0;
};

TEST_F(Level23, AFingerKeptOnTheHoleForFiveSecondsWins) {
    const float size = balloon->height();
    const double t = eng::app().now() + eng::App::frameMs;
    press(hx, hy);
    markSounds();
    // Written against now(), so frames already spent since the press are taken off. It stops one
    // frame short of the five seconds, and the two steps below cross the mark.
    stepMs(t + 5000 - eng::App::frameMs - eng::app().now());
    EXPECT_TRUE(active());
    EXPECT_FLOAT_EQ(balloon->height(), size) << "no shrinking while held";
    step(2);
    EXPECT_EQ(sounds(), V{winS});
    EXPECT_FALSE(active());
    lift(hx, hy);
    stepMs(2000);
    EXPECT_FLOAT_EQ(balloon->height(), size) << "the deflating stopped at the win";
    // The level number moves on from 23 to 24 with the win box, so reading it tells whether the
    // box came up.
    EXPECT_EQ(game::values::read(game::values::playinglevel), 24) << "the win box opened";
}

TEST_F(Level23, ABrokenHoldCountsForNothing) {
    press(hx + 29, hy - 29);  // the hold area's edge, outside the visible hole
    stepMs(4000);
    const float size = balloon->height();
    lift(hx + 29, hy - 29);
    stepMs(200);
    EXPECT_LT(balloon->height(), size) << "shrinks on from where it was";
    // Only some 200 ms of shrinking may show. Making up for the 4000 ms of the hold at once would
    // take off about twenty times as much.
    EXPECT_GT(balloon->height(), size - 6);
    const double t = eng::app().now() + eng::App::frameMs;
    press(hx, hy);
    // Together with the broken hold this is 8900 ms of touching, so a timer that kept the first
    // part would have won by now. The 200 ms that follow bring the new hold alone to 5100 ms.
    stepMs(t + 4900 - eng::app().now());
    EXPECT_TRUE(active()) << "a new hold needs its own full five seconds";
    stepMs(200);
    EXPECT_FALSE(active());
}

TEST_F(Level23, OutsideTheHoldAreaIsJustBalloon) {
    markSounds();
    press(hx + 40, hy);
    const float size = balloon->height();
    stepMs(1000);
    EXPECT_LT(balloon->height(), size);
    lift(hx + 40, hy);
}

TEST_F(Level23, UnheldTheBalloonIsLostOnTheTickAfterItReaches150) {
    markSounds();
    while (balloon->height() > 150) step();
    // Reaching 150 is not yet the loss; that waits for the next tick, which the 60 ms below leave
    // room for.
    EXPECT_TRUE(sounds().empty());
    // A hold begun now is too late: the next tick is the loss, and the hold ends unwon.
    press(hx, hy);
    stepMs(60);
    EXPECT_EQ(sounds(), V{loseS});
    EXPECT_TRUE(active());
    EXPECT_FLOAT_EQ(balloon->alpha, 0);
    auto hiss = text("fsssssssssssssss");
    ASSERT_TRUE(hiss);
    EXPECT_FLOAT_EQ(hiss->alpha, 0);
    // Longer than a full hold, with the finger still down, so a hold timer left running would show
    // up as a win.
    stepMs(6000);
    EXPECT_EQ(sounds(), V{loseS});
    EXPECT_TRUE(active());
    lift(hx, hy);
    tap(hx, hy);
    stepMs(6000);
    EXPECT_EQ(sounds(), V{loseS}) << "the hole's place is dead";
}

TEST_F(Level23, AHoldRunningOutWhilePlayIsStoppedDoesNotWin) {
    press(hx, hy, 1);
    stepMs(1000);
    // A second finger opens a box over the running hold.
    tap(image("graphics/settings.png"));
    ASSERT_FALSE(active());
    markSounds();
    // With the 1000 ms before the box this passes the five-second mark while play is stopped.
    stepMs(5000);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(game::values::read(game::values::playinglevel), 23) << "no win box under the open box";
    closeBox();
    const float size = balloon->height();
    // Finger 1 has not been lifted since the press, yet the balloon must shrink: closing the box
    // does not take the old hold up again.
    stepMs(500);
    EXPECT_LT(balloon->height(), size) << "the hold ended, so the balloon deflates again";
    lift(hx, hy, 1);
}

TEST_F(Level23, ASecondFingerOnTheHoleStartsTheFiveSecondsOver) {
    press(hx, hy, 1);
    stepMs(3000);
    press(hx + 10, hy, 2);
    markSounds();
    // The first finger's five seconds would run out 2000 ms into this wait. The second finger's
    // hold stands at 4000 ms after it and at 5100 ms after the next one.
    stepMs(4000);
    EXPECT_TRUE(sounds().empty());
    stepMs(1100);
    EXPECT_EQ(sounds(), V{winS}) << "one hold timer only, one win";
    // Time enough for a leftover second timer to win again, which the count below would find.
    stepMs(6000);
    auto s = sounds();
    EXPECT_EQ(std::count(s.begin(), s.end(), std::string(winS)), 1);
}

TEST_F(Level23, AHoldCutBySuspendNeverWins) {
    const float size = balloon->height();
    press(hx, hy);
    stepMs(3000);
    markSounds();
    suspend();
    for (int i = 0; i < 600; ++i) step();
    EXPECT_FLOAT_EQ(balloon->height(), size) << "nothing deflates while suspended";
    resume();
    // 3000 ms before the suspend and 2200 ms after it make 5200 ms.
    stepMs(2200);  // past the five seconds the held finger would have made
    EXPECT_TRUE(sounds().empty()) << "the finger held before the suspend counts for nothing";
    EXPECT_LT(balloon->height(), size) << "the hold is over, so the balloon deflates again";
    lift(hx, hy);  // the end of a touch the suspend cancelled
    stepMs(100);
    EXPECT_TRUE(active());
    EXPECT_EQ(game::values::read(game::values::playinglevel), 23);
}

TEST_F(Level23, GreekHiss) {
    enter(23, 1);
    // Entering again builds a new scene, so the balloon and the hole's place from SetUp no longer
    // apply.
    balloon = image("graphics/redballoon.png");
    hx = balloon->x;
    hy = balloon->y;
    auto hiss = text("φσσσσσσσσσσσ");
    ASSERT_TRUE(hiss);
    // The drawn bounds are checked rather than x and y, so the result does not depend on the
    // text's anchor: its left edge is 15 right of the hole's centre and its top level with it.
    auto b = hiss->contentBounds();
    EXPECT_NEAR(b.xMin, hx + 15, 0.01);
    EXPECT_NEAR(b.yMin, hy, 0.01);
}

}  // namespace
}  // namespace levels001
