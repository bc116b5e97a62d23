// The gap flyer of level 100 as a plain model, on its fixed 25 ms step.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "levels/arcade/GapFlyer.h"

namespace {

using game::arcade::GapFlyer;
using State = GapFlyer::State;

// A player who flaps whenever the bird sinks below the middle of the openings.
bool steer(GapFlyer& g) {
    // y grows downward, so a value above 500 means the bird is low. The state check matters
    // because a tap on the ground resets the model and a tap before the start launches it.
    if (g.state() == State::Flying && g.y() > 500) return g.tap() == GapFlyer::Tap::Flap;
    return false;
}

// The first tick moves at -300 and each later one is 20 slower, so the climb is (300 + 280 + ... +
// 20) * 0.025 = 2400 * 0.025 = 60 over 15 ticks. Tick 16 has velocity 0 and moves nothing.
TEST(GapFlyer, AFlapLiftsAtMostSixtyInFifteenTicks) {
    GapFlyer g(960);
    ASSERT_EQ(g.tap(), GapFlyer::Tap::Flap);
    EXPECT_EQ(g.state(), State::Flying);
    const float start = g.y();
    float highest = start;
    int highestAt = 0;
    for (int t = 1; t <= 20; ++t) {
        g.tick();
        // The small margin keeps float noise from counting the motionless tick 16 as a new highest
        // point.
        if (g.y() < highest - 1e-4f) {
            highest = g.y();
            highestAt = t;
        }
        if (t == 16) {
            EXPECT_FLOAT_EQ(g.velocity(), 0);
        }
    }
    EXPECT_NEAR(start - highest, 60, 1e-3);
    EXPECT_EQ(highestAt, 15);
}

// A pipe moves 5 a tick and counts as passed on reaching x 60: (800 - 60) / 5 = 148, (1120 - 60) /
// 5 = 212. The tenth pass is the first pipe after three wraps, (800 + 3 * 990 - 60) / 5 = 742, so
// the limit of 800 ticks leaves room.
TEST(GapFlyer, PassesComeAtTheTicksOfTheWrapAndTheTenthWins) {
    GapFlyer g(960);
    g.tap();
    std::vector<int> passedAt;
    for (int t = 1; t <= 800 && g.state() == State::Flying; ++t) {
        const auto e = g.tick();
        EXPECT_FALSE(e.crashed) << "tick " << t;
        // One entry per pass, so two passes in one tick would show as a repeated number.
        for (int i = 0; i < e.passed; ++i) passedAt.push_back(t);
        if (e.won) {
            EXPECT_EQ(g.passes(), 10);
            break;
        }
        steer(g);
    }
    // 64 ticks between pipes, 70 from the third back to the first (the wrap is 990, not 960).
    EXPECT_EQ(passedAt, (std::vector<int>{148, 212, 276, 346, 410, 474, 544, 608, 672, 742}));
}

TEST(GapFlyer, ThePipesAndTheStripScrollAndWrap) {
    GapFlyer g(960);
    g.tap();
    g.tick();
    EXPECT_EQ(g.pipes(), (std::array<float, 3>{795, 1115, 1435}));
    EXPECT_FLOAT_EQ(g.strip(), 315);
    // 173 ticks at 5 make 865. After 172 the first pipe stands at exactly -60, which is not yet
    // below it; the next tick takes it to -65 and the wrap to 925.
    for (int t = 2; t <= 173; ++t) {
        g.tick();
        steer(g);
    }
    EXPECT_FLOAT_EQ(g.pipes()[0], 800 - 865 + 990) << "below -60, moved 990 right";
    EXPECT_FLOAT_EQ(g.strip(), 320 - 865 + 640);
}

TEST(GapFlyer, ABirdThatDoesNotFlapFallsAndTheNextTwoTapsResetThenFly) {
    GapFlyer g(960);
    g.tap();
    GapFlyer::Events e;
    int t = 0;
    while (!e.fell && t < 200) e = g.tick(), ++t;
    ASSERT_TRUE(e.fell);
    EXPECT_FALSE(e.crashed);
    EXPECT_EQ(g.state(), State::Down);
    // The floor line is 0.8 * 960 = 768, and the bird comes to rest 10 above it.
    EXPECT_FLOAT_EQ(g.y(), 768 - 10);
    EXPECT_EQ(g.falls(), 1);
    EXPECT_FLOAT_EQ(g.rotation(), g.velocity() / 8) << "nose down once on the ground";
    const auto pipes = g.pipes();
    g.tick();
    EXPECT_EQ(g.pipes(), pipes) << "nothing moves on the ground";
    EXPECT_EQ(g.tap(), GapFlyer::Tap::Reset);
    EXPECT_EQ(g.state(), State::Ready);
    EXPECT_EQ(g.pipes(), (std::array<float, 3>{800, 1120, 1440}));
    EXPECT_FLOAT_EQ(g.y(), 430);
    EXPECT_EQ(g.tap(), GapFlyer::Tap::Flap);
    EXPECT_EQ(g.state(), State::Flying);
}

TEST(GapFlyer, APipeAboveTheOpeningCrashesAndTheBirdDropsWithoutTaps) {
    GapFlyer g(960);
    g.tap();
    GapFlyer::Events e;
    int t = 0, passes = 0;
    // Flap every 20 ticks: the bird climbs above the screen, where pipes still count.
    while (!e.crashed && t < 300) {
        e = g.tick();
        // Summed here as well because passes() is read only after the fall, when the count has
        // restarted; the sum would still show a pass made before the crash.
        passes += e.passed;
        if (++t % 20 == 0) g.tap();
    }
    ASSERT_TRUE(e.crashed);
    EXPECT_LT(g.y(), 430);
    EXPECT_EQ(t, 139) << "the first pipe within 40 of the bird";
    EXPECT_EQ(g.state(), State::Crashed);
    const auto pipes = g.pipes();
    EXPECT_EQ(g.tap(), GapFlyer::Tap::None) << "no flap while crashed";
    while (!e.fell) {
        e = g.tick();
        EXPECT_EQ(g.pipes(), pipes) << "the pipes stop at the crash";
    }
    EXPECT_EQ(g.passes(), 0);
    EXPECT_EQ(passes, 0);
}

TEST(GapFlyer, RotationFollowsTheVelocityInFlight) {
    GapFlyer g(960);
    g.tap();
    g.tick();
    EXPECT_NEAR(g.rotation(), 30 * std::atan(-300.f / 200), 1e-4);
    for (int i = 0; i < 40; ++i) g.tick();
    ASSERT_EQ(g.state(), State::Flying);
    // 30 * atan(v / 200) stays below 30 * pi / 2 = 47.12 at any speed.
    EXPECT_LT(g.rotation(), 47.2f);
    EXPECT_GT(g.rotation(), 0) << "nose down while dropping";
}

TEST(GapFlyer, TheTenthFallShowsTheSkipButtonOnceAndThePassCountRestarts) {
    GapFlyer g(1136);  // a taller screen moves the floor line
    EXPECT_FLOAT_EQ(g.floorLine(), 0.8f * 1136);
    std::vector<int> skipAt;
    for (int flight = 1; flight <= 12; ++flight) {
        g.tap();  // reset after a fall (or the first start)
        if (g.state() == State::Ready) g.tap();
        GapFlyer::Events e;
        while (!e.fell) e = g.tick();
        EXPECT_EQ(g.passes(), 0);
        if (e.skipShown) skipAt.push_back(flight);
    }
    EXPECT_EQ(skipAt, std::vector<int>{10});
    EXPECT_EQ(g.falls(), 12);
}

}  // namespace
