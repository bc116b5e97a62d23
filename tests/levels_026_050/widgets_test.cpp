// The swipe detector's classes on a table of start and end points, and its phases.
#include <gtest/gtest.h>

#include "levels/widgets/SwipeDetector.h"

namespace {

using game::widgets::SwipeDetector;
using C = SwipeDetector::Classes;

TEST(SwipeDetector, ClassesByTheHorizontalDistanceAlone) {
    struct Case {
        float x0, y0, x, y;
        C expected;
    };
    const Case cases[] = {
        {300, 500, 250, 500, {}},                  // exactly the threshold: no swipe
        {300, 500, 249, 500, {.leftward = true}},  // past it
        {300, 500, 351, 500, {.rightward = true}},
        {300, 500, 350, 500, {}},
        {300, 500, 100, 900, {.leftward = true}},                   // far down and left
        {300, 500, 100, 100, {.leftward = true, .upward = true}},   // up and left
        {300, 500, 400, 100, {.rightward = true, .upward = true}},  // up and right
        {300, 500, 300, 0, {}},                                     // straight up: no sideways distance
        {300, 500, 320, 100, {}},                                   // up, too little sideways
        {300, 500, 300, 500, {}},                                   // a tap
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << " -> " << c.x << "," << c.y);
        EXPECT_EQ(SwipeDetector::classify(c.x0, c.y0, c.x, c.y, 50), c.expected);
    }
}

TEST(SwipeDetector, JudgesOnlyAtItsPhasesAndNeverHandles) {
    int left = 0, right = 0, up = 0;
    auto make = [&](SwipeDetector::Judge j) {
        return SwipeDetector({}, {.threshold = 50,
                                  .judge = j,
                                  .leftward = [&] { ++left; },
                                  .rightward = [&] { ++right; },
                                  .upward = [&] { ++up; }});
    };
    auto ev = [](eng::TouchPhase p, float x, float y) {
        eng::TouchEvent e;
        e.phase = p;
        e.xStart = 300;
        e.yStart = 500;
        e.x = x;
        e.y = y;
        return e;
    };
    auto onEnd = make(SwipeDetector::Judge::Ended);
    EXPECT_FALSE(onEnd.onTouch(ev(eng::TouchPhase::Moved, 100, 500)));
    EXPECT_EQ(left, 0) << "a move is not judged";
    EXPECT_FALSE(onEnd.onTouch(ev(eng::TouchPhase::Ended, 100, 500)));
    EXPECT_FALSE(onEnd.onTouch(ev(eng::TouchPhase::Cancelled, 500, 100)));
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);
    EXPECT_EQ(up, 1);

    auto onMove = make(SwipeDetector::Judge::Moved);
    left = 0;
    // Every movement past the threshold counts again; the end does not.
    onMove.onTouch(ev(eng::TouchPhase::Moved, 240, 500));
    onMove.onTouch(ev(eng::TouchPhase::Moved, 200, 500));
    onMove.onTouch(ev(eng::TouchPhase::Ended, 200, 500));
    EXPECT_EQ(left, 2);
}

}  // namespace
