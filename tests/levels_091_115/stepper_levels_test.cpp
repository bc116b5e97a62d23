// The answer-stepper levels: 96 (the crate that two fingers enlarge) and 98 (the sums).
#include <utility>

#include "Fixture.h"
#include "support/PicturePixels.h"

namespace levels091 {
namespace {

using eng::TouchPhase;

class Level96 : public Fixture {
protected:
    std::shared_ptr<eng::DisplayObject> crate() {
        return find([](eng::DisplayObject& d) { return d.kind() == eng::Kind::Container; });
    }
    void stepTo(int n) {
        for (int i = 0; i < n; ++i) tap(byId("plus"));
    }
    // Two fingers on the crate, 40 apart about its centre, spread to `apart`.
    void pinch(float apart, bool liftBoth = true) {
        auto c = crate();
        const float x = c->x, y = c->y;
        touch(TouchPhase::Began, x - 20, y, 1);
        touch(TouchPhase::Began, x + 20, y, 2);
        touch(TouchPhase::Moved, x + apart - 20, y, 2);
        if (!liftBoth) return;
        touch(TouchPhase::Ended, x + apart - 20, y, 2);
        touch(TouchPhase::Ended, x - 20, y, 1);
    }
};

TEST_F(Level96, ThirtyOneWinsWithoutAnyZoom) {
    struct Case {
        int count;
        bool wins;
    } const cases[] = {{3, false}, {28, false}, {31, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        enter(96);
        stepTo(c.count);
        quiet();
        markSounds();
        tap(byId("test"));
        EXPECT_EQ(sounds(), (V{tapS, c.wins ? winS : loseS}));
        EXPECT_TRUE(text(std::to_string(c.count))) << "the count stays";
        EXPECT_FLOAT_EQ(crate()->xScale, 1);
    }
}

TEST_F(Level96, TheCrateAtScaleTwoFillsTheGapBetweenBalloonsAndStepper) {
    enter(96);
    auto balloons = images("graphics/redballoon.png");
    ASSERT_EQ(balloons.size(), 3u);
    EXPECT_NEAR(balloons[0]->contentBounds().yMin, taskBottom() + 30, 0.01);
    const float balloonsBottom = balloons[1]->contentBounds().yMax;
    auto c = crate();
    EXPECT_FLOAT_EQ(c->y, balloonsBottom + 150);
    EXPECT_NEAR(byId("minus")->y, balloonsBottom + 340, 0.01);
    // Ten times the fingers' distance: held at 2, 300 x 300.
    pinch(400);
    EXPECT_FLOAT_EQ(c->xScale, 2);
    EXPECT_NEAR(c->contentBounds().yMin, balloonsBottom, 0.01);
    EXPECT_NEAR(c->contentBounds().yMax, byId("minus")->contentBounds().yMin, 0.01);
    // The stepper lies above the enlarged crate.
    auto& kids = c->parent()->children();
    EXPECT_LT(std::find(kids.begin(), kids.end(), c), std::find(kids.begin(), kids.end(), byId("minus")));
    // Closed up: held at 0.2.
    pinch(2);
    EXPECT_FLOAT_EQ(c->xScale, 0.2f);
}

TEST_F(Level96, AnyLiftedFingerEndsTheGestureAndTheScaleStays) {
    enter(96);
    auto c = crate();
    const float x = c->x, y = c->y;
    pinch(60, false);  // 40 apart to 60: 1.5
    const float reached = c->xScale;
    EXPECT_GT(reached, 1);
    // One finger lifts: the other finger's moves no longer scale, and the focus is free.
    touch(TouchPhase::Ended, x - 20, y, 1);
    touch(TouchPhase::Moved, x + 200, y, 2);
    EXPECT_FLOAT_EQ(c->xScale, reached);
    EXPECT_EQ(eng::app().input.focus(), nullptr);
    touch(TouchPhase::Ended, x + 200, y, 2);
    EXPECT_NEAR(c->x, x, 0.01) << "back on its centre, where it was";
    // The next pinch starts from the scale reached.
    touch(TouchPhase::Began, x - 20, y, 1);
    touch(TouchPhase::Began, x + 20, y, 2);
    touch(TouchPhase::Moved, x + 10, y, 2);  // 30 apart of 40
    EXPECT_NEAR(c->xScale, reached * 0.75f, 0.001);
    touch(TouchPhase::Ended, x + 10, y, 2);
    touch(TouchPhase::Ended, x - 20, y, 1);
}

TEST_F(Level96, APinchWithABoxOpenChangesNothing) {
    enter(96);
    openBox();
    pinch(100);
    EXPECT_FLOAT_EQ(crate()->xScale, 1);
    closeBox();
    pinch(100);
    EXPECT_GT(crate()->xScale, 1);
    // A reset builds it afresh at its normal size.
    reenter();
    EXPECT_FLOAT_EQ(crate()->xScale, 1);
    EXPECT_EQ(text("0")->alpha, 1);
}

using Level98 = Fixture;

TEST_F(Level98, TwentyFiveWinsAndSeventyLoses) {
    enter(98);
    auto plus = byId("plus"), check = byId("test");
    ASSERT_TRUE(plus && check);
    // The row: 70 below the square that opens the fourth line.
    auto squares = images("graphics/square01.png");
    ASSERT_EQ(squares.size(), 3u);
    EXPECT_NEAR(byId("minus")->y, squares.back()->y + 35 + 70, 0.01);
    auto triangles = images("graphics/triangle01.png");
    ASSERT_EQ(triangles.size(), 3u);
    EXPECT_FLOAT_EQ(triangles[1]->x - triangles[0]->x, 35) << "the pair of the third line";
    for (int i = 0; i < 70; ++i) tap(plus);
    quiet();
    markSounds();
    tap(check);
    EXPECT_EQ(sounds(), (V{tapS, loseS}));
    EXPECT_EQ(text("70")->alpha, 1) << "the count stays";
    for (int i = 0; i < 45; ++i) tap(byId("minus"));
    quiet();
    markSounds();
    tap(check);
    EXPECT_EQ(sounds(), (V{tapS, winS}));
}

// The sums are read by colour, as the hint names the values: a green button, a red square
// and a yellow triangle.
TEST_F(Level98, TheSymbolsAreAGreenButtonARedSquareAndAYellowTriangle) {
    using testsupport::Hue;
    const std::pair<const char*, Hue> symbols[] = {{"graphics/greenbutton01.png", Hue::Green},
                                                   {"graphics/square01.png", Hue::Red},
                                                   {"graphics/triangle01.png", Hue::Yellow}};
    for (const auto& [path, hue] : symbols) {
        SCOPED_TRACE(path);
        testsupport::PicturePixels p(path);
        ASSERT_TRUE(p.loaded());
        const auto px = p.atFraction(0.5f, 0.6f);  // the middle of the body
        EXPECT_EQ(px.a, 255);
        EXPECT_TRUE(testsupport::reads(px, hue))
            << "not " << testsupport::name(hue) << " but (" << px.r << ", " << px.g << ", " << px.b << ")";
    }
}

}  // namespace
}  // namespace levels091
