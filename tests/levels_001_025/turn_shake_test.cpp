// The turning and shaking levels: 11 (the arrow), 12 (the apple) and 25 (the candle).
#include "support/LevelFixture.h"

namespace levels001 {

using testsupport::LevelFixture;
namespace {

// Feeds orientation and motion events through the app's queues, one frame for each, so their
// effect can be checked as soon as the helper returns.
class TurnShake : public LevelFixture {
protected:
    void turn(const char* o) {
        eng::app().queueOrientation(o);
        step();
    }
    void shake() {
        eng::MotionEvent ev;
        ev.isShake = true;
        eng::app().queueMotion(ev);
        step();
    }
};

TEST_F(TurnShake, Level11ArrowCountsOnlyAfterATurnUpsideDown) {
    for (const char* o : {"landscapeLeft", "landscapeRight", "faceUp", "faceDown", "portrait"}) {
        SCOPED_TRACE(o);
        // A fresh build for each orientation, so no turn can add to the one before it.
        enter(11);
        auto first = image("graphics/arrow01.png"), second = image("graphics/arrow03.png");
        ASSERT_TRUE(first && second);
        EXPECT_FLOAT_EQ(first->rotation, 90);
        turn(o);
        markSounds();
        tap(first);
        // Neither a win nor a loss: before the right turn, the first arrow does not answer at all.
        EXPECT_TRUE(sounds().empty());
        EXPECT_FLOAT_EQ(second->alpha, 0);
        EXPECT_TRUE(active());
    }
    // Upside down and back: the second arrow stays, and one touch wins.
    auto first = image("graphics/arrow01.png"), second = image("graphics/arrow03.png");
    // The turn back is part of the check: the swap happens at the upside-down turn and must not be
    // undone by the return to portrait.
    turn("portraitUpsideDown");
    turn("portrait");
    EXPECT_FLOAT_EQ(second->alpha, 1);
    EXPECT_FLOAT_EQ(first->alpha, 0);
    markSounds();
    eng::app().queueTouch(1, eng::TouchPhase::Began, second->x, second->y);
    step();
    // The win falls on the end of the touch, so the time is taken after the Began has had its own
    // frame.
    const double wonAt = eng::app().now() + eng::App::frameMs;
    touch(eng::TouchPhase::Ended, second->x, second->y);
    EXPECT_EQ(sounds(), V{winS});
    expectWinBoxAfterASecond(wonAt);
}

TEST_F(TurnShake, Level11TurnWithABoxOpenSwapsButTheTouchWaits) {
    enter(11);
    auto second = image("graphics/arrow03.png");
    openBox();
    turn("portraitUpsideDown");
    // The turn is taken in even while play is stopped; only touches wait for the box to close. The
    // shake of level 12 is different and is lost under a box.
    EXPECT_FLOAT_EQ(second->alpha, 1);
    markSounds();
    tap(second);
    EXPECT_TRUE(sounds().empty());
    closeBox();
    tap(second);
    EXPECT_EQ(sounds(), V{winS});
    EXPECT_FALSE(active());
}

TEST_F(TurnShake, Level12ShakeDropsTheAppleOnlyWhilePlayIsOn) {
    enter(12);
    auto apple = image("graphics/apple02.png"), horse = image("graphics/horse.png"),
         tree = image("graphics/tree01.png");
    ASSERT_TRUE(apple && horse && tree);
    const float ax = apple->x, ay = apple->y;
    markSounds();
    for (auto& o : {apple, horse, tree}) tap(o);
    EXPECT_TRUE(sounds().empty()) << "no touch handler in this puzzle";
    openBox();
    // Marked again once the box is up, so that only the shake is measured.
    markSounds();
    shake();
    EXPECT_TRUE(sounds().empty());
    EXPECT_FLOAT_EQ(apple->y, ay);
    closeBox();
    eng::MotionEvent still;  // a report without the shake flag
    eng::app().queueMotion(still);
    step();
    EXPECT_FLOAT_EQ(apple->y, ay);
    const double wonAt = eng::app().now() + eng::App::frameMs;
    shake();
    EXPECT_EQ(sounds(), V{winS});
    EXPECT_FALSE(active());
    // The apple's landing place: 40 to the right, its lower edge level with the horse's, its
    // centre at the horse's left edge.
    EXPECT_FLOAT_EQ(apple->x, ax + 40);
    EXPECT_NEAR(apple->contentBounds().yMax, horse->contentBounds().yMax, 0.01);
    EXPECT_NEAR(apple->x, horse->contentBounds().xMin, 0.5);
    shake();
    // The mark was set before the first shake, so a second win would make two entries here.
    EXPECT_EQ(sounds(), V{winS}) << "later shakes change nothing";
    expectWinBoxAfterASecond(wonAt);
}

TEST_F(TurnShake, Level25CakeWinsOnlyOnceTheFlameIsShakenOut) {
    enter(25);
    auto cake = image("graphics/cake.png"), flame = image("graphics/flame.png");
    ASSERT_TRUE(cake && flame);
    markSounds();
    tap(cake);
    tap(cake);
    // The wrong touch can be repeated, and each one plays the losing sound. The extra brackets
    // keep the macro from splitting the list at its comma.
    EXPECT_EQ(sounds(), (V{loseS, loseS}));
    openBox();
    shake();
    EXPECT_FLOAT_EQ(flame->alpha, 1) << "a shake with a box open is lost";
    closeBox();
    markSounds();
    shake();
    // The second shake meets a flame already out and must not light it again, play anything or
    // win.
    shake();
    EXPECT_FLOAT_EQ(flame->alpha, 0);
    EXPECT_TRUE(sounds().empty()) << "putting the flame out plays nothing";
    EXPECT_TRUE(active()) << "the shake alone does not win";
    // Where the flame overlapped the cake, the touch reaches the cake.
    const float overlapY = (cake->contentBounds().yMin + flame->contentBounds().yMax) / 2;
    // The tap proves something only if the two pictures overlap. A cake top at 500 and a flame
    // bottom at 520 would give 510, inside both; without an overlap the middle would lie in the
    // gap between them.
    ASSERT_LT(cake->contentBounds().yMin, flame->contentBounds().yMax);
    tap(cake->x, overlapY);
    EXPECT_EQ(sounds(), V{winS});
    EXPECT_FALSE(active());
}

}  // namespace
}  // namespace levels001
