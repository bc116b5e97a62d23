/*
 * Steps the app frame by frame and checks what hangs on its clock: timers, tweens, sprites, frame
 * events and held touches. A frame is 1000/60 ms, about 16.67, so expected values follow from the
 * number of frames stepped and no real time is waited for. Timers and tweens are started on the
 * shared app, and tests that loop over cases reset it between them. Tolerances of one frame appear
 * where a queued event may take effect before or after that frame's work.
 */
#include <cmath>
#include <vector>

#include "EngineFixture.h"

using eng::App;

class ClockTest : public EngineTest {};

TEST_F(ClockTest, FrameClockAdvancesExactly) {
    frames(60);
    EXPECT_NEAR(app().now(), 1000.0, 1e-9);
}

// Takes a baseline, suspends for ten seconds' worth of frames, then resumes. The clock, timer,
// tween and frame listener may each gain at most one frame, since the suspend is queued and
// handled inside a step.
TEST_F(ClockTest, SuspendStopsTheClockAndCancelsHeldTouches) {
    int fired = 0, frameEvents = 0;
    app().timers.performWithDelay(
        100, [&] { ++fired; }, 0);
    app().enterFrame.add([&](eng::FrameEvent&) { ++frameEvents; });
    auto box = eng::newRect(nullptr, 100, 100, 50, 50);
    box->x = 0;
    app().transitions.to(box, {.x = 600.f}, {.time = 1000});
    std::vector<eng::TouchPhase> phases;
    auto target = eng::newRect(nullptr, 320, 480, 100, 100);
    target->addTouch([&](eng::TouchEvent& ev) {
        phases.push_back(ev.phase);
        return true;
    });
    touch(1, eng::TouchPhase::Began, 320, 480);
    frames(5);
    const double clock = app().now();
    const int firedBefore = fired, framesBefore = frameEvents;
    const float xBefore = box->x;

    app().queueSystem("applicationSuspend");
    frames(600);
    EXPECT_TRUE(app().suspended());
    EXPECT_LE(app().now() - clock, eng::App::frameMs + 1e-9);
    EXPECT_LE(fired - firedBefore, 1);
    EXPECT_LE(frameEvents - framesBefore, 1);
    const float xSuspended = box->x;
    // 600 units in 1000 ms is 10 units a frame; the 0.01 covers float rounding.
    EXPECT_LE(xSuspended - xBefore, 600.f / 60 + 0.01f) << "at most the suspend's own frame moved it";
    frames(60);
    EXPECT_FLOAT_EQ(box->x, xSuspended);
    ASSERT_EQ(phases.size(), 2u);
    EXPECT_EQ(phases.back(), eng::TouchPhase::Cancelled);
    touch(1, eng::TouchPhase::Ended, 320, 480);  // the end of the cancelled touch
    touch(2, eng::TouchPhase::Began, 320, 480);  // a touch while suspended
    EXPECT_EQ(phases.size(), 2u);

    app().queueSystem("applicationResume");
    frames(1);
    EXPECT_FALSE(app().suspended());
    // With the resume's own step this makes seven, up to about 117 ms, enough for the 100 ms timer
    // to come due wherever in its period it was stopped.
    frames(6);
    EXPECT_GT(fired, firedBefore);
    EXPECT_GT(box->x, xSuspended);
    touch(2, eng::TouchPhase::Ended, 320, 480);
    EXPECT_EQ(phases.size(), 2u) << "a touch begun while suspended never began";
}

TEST_F(ClockTest, TimersFireAtMostOncePerFrame) {
    // Periods under a frame are capped at 60 calls a second. The 25 ms case shows that due times
    // don't drift: counted from the frame that fired, each wait would round up to two frames, 33.3
    // ms, and give 30 calls, not 40.
    const struct {
        double period;
        int expectedPerSecond;
    } cases[] = {{1, 60}, {10, 60}, {25, 40}, {100, 10}, {1000, 1}};
    for (const auto& c : cases) {
        // Also drops the previous case's endless timer, whose callback refers to a counter that
        // has gone out of scope.
        App::reset();
        int fired = 0;
        app().timers.performWithDelay(
            c.period, [&] { ++fired; }, 0);
        frames(60);
        EXPECT_EQ(fired, c.expectedPerSecond) << c.period << " ms";
    }
}

TEST_F(ClockTest, OneShotRepeatsAndCancel) {
    int once = 0, thrice = 0;
    auto h1 = app().timers.performWithDelay(100, [&] { ++once; });
    app().timers.performWithDelay(
        50, [&] { ++thrice; }, 3);
    frames(60);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(thrice, 3);
    eng::Timers::cancel(h1);  // fired already: harmless
    eng::Timers::cancel(h1);
    eng::Timers::cancel(nullptr);
    EXPECT_EQ(app().timers.pending(), 0u);
}

TEST_F(ClockTest, RepeatingTimerCancelledInsideItsCallbackStartsAnother) {
    int first = 0, second = 0;
    // Declared before the timer is made, so the callback can capture it by reference and find the
    // finished handle when it runs.
    eng::TimerHandle h;
    h = app().timers.performWithDelay(
        20,
        [&](eng::TimerEvent& e) {
            ++first;
            if (e.count == 3) {
                eng::Timers::cancel(h);
                app().timers.performWithDelay(
                    20, [&] { ++second; }, 0);
            }
        },
        0);
    frames(30);
    EXPECT_EQ(first, 3);
    // The first timer fires in frames 2, 3 and 4 (20, 40 and 60 ms rounded up to frames). About
    // 433 ms remain, room for some 21 calls of the second, so 10 is a loose bound.
    EXPECT_GT(second, 10);
}

TEST_F(ClockTest, OwnedTimersAndTweensGoTogether) {
    // Only the address of owner matters, as the key that ties the timer to it.
    int owner = 0, fired = 0;
    app().timers.performWithDelay(
        100, [&] { ++fired; }, 1, &owner);
    app().timers.cancelOwned(&owner);
    frames(20);
    EXPECT_EQ(fired, 0);
}

TEST_F(ClockTest, TweenEasingsAndCompletion) {
    struct Case {
        const char* easing;
        float atHalf;
    };
    // Values at half time on a run from 0 to 100: inQuad gives 0.5 squared, 25, and inExpo gives 2
    // to the power -5, 3.125. The out forms are 100 minus these.
    const Case cases[] = {{"linear", 50},     {"inQuad", 25},       {"outQuad", 75},  {"inOutQuad", 50},
                          {"inExpo", 3.125f}, {"outExpo", 96.875f}, {"inOutExpo", 50}};
    for (const auto& c : cases) {
        App::reset();
        auto r = eng::newRect(nullptr, 0, 0, 10, 10);
        int done = 0;
        eng::TweenOptions o;
        o.time = 1000;
        o.easing = eng::easing::byName(c.easing);
        o.onComplete = [&](eng::DisplayObject&) { ++done; };
        app().transitions.to(r, {.x = 100.f}, o);
        frames(30);
        EXPECT_NEAR(r->x, c.atHalf, 0.6f) << c.easing;
        // One frame more than the 60 that make up 1000 ms, so rounding in the clock can't leave
        // the tween just short of its end.
        frames(31);
        EXPECT_FLOAT_EQ(r->x, 100) << c.easing;
        EXPECT_EQ(done, 1);
    }
}

TEST_F(ClockTest, LaterTweenWinsAndRemovalStopsWithoutCompletion) {
    auto r = eng::newRect(nullptr, 0, 0, 10, 10);
    eng::TweenOptions o;
    o.time = 500;
    app().transitions.to(r, {.x = 100.f}, o);
    app().transitions.to(r, {.x = -100.f}, o);
    frames(40);
    EXPECT_FLOAT_EQ(r->x, -100);

    auto s = eng::newRect(nullptr, 0, 0, 10, 10);
    int done = 0;
    o.onComplete = [&](eng::DisplayObject&) { ++done; };
    o.delay = 100;
    app().transitions.to(s, {.alpha = 0.f, .yScale = 2.f}, o);
    frames(3);
    EXPECT_FLOAT_EQ(s->alpha, 1) << "still in its delay";
    // Thirteen frames are about 217 ms, so past the 100 ms delay and well inside the 500 ms tween:
    // the removal interrupts a tween that is running.
    frames(10);
    s->removeSelf();
    s->removeSelf();
    frames(40);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(app().transitions.running(), 0u);
}

TEST_F(ClockTest, SpritesPlayOnTheFrameClock) {
    eng::ImageSheet sheet{"graphics/home.png", 10, 10, 4};
    auto s = eng::newSprite(nullptr, sheet, {{"run", 1, 4, {}, 400, 1}, {"pick", 0, 0, {4, 2}, 200, 0}});
    s->play();
    frames(1);   // anchors the start
    // Four frames in 400 ms is 100 ms each; 13 steps after the anchor is about 217 ms, which falls
    // in the third.
    frames(13);  // just past 200 ms: half way
    EXPECT_EQ(s->frame(), 3);
    frames(30);
    EXPECT_FALSE(s->isPlaying()) << "one loop only";
    EXPECT_EQ(s->frame(), 4);
    s->setSequence("pick");
    s->setFrame(2);
    EXPECT_EQ(s->frame(), 2);
}
