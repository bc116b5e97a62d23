// Level 64: the trash bounced into the can on the physics engine.
#include "engine/physics/Physics.h"
#include "support/LevelFixture.h"

namespace levels051 {
namespace {

using eng::TouchPhase;
using testsupport::LevelFixture;

class Level64 : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        enter(64);
        trash = image("graphics/circtra.png");
        bin = image("graphics/cantra.png");
        handle = byId("1");
        ASSERT_TRUE(trash && bin && handle);
        bar = find(
            [](eng::DisplayObject& d) { return d.kind() == eng::Kind::Rect && d.width() == 250 && d.height() == 10; });
        ASSERT_TRUE(bar);
    }
    // The bar's centre to (x, y), taken by the handle's centre.
    void placeBar(float x, float y) {
        const auto c = centre(handle);
        drag(c.x, c.y, x, y);
    }
    // Runs the world until play stops or `ms` pass; true when play stopped.
    bool runUntilWon(double ms) {
        const double until = eng::app().now() + ms;
        while (eng::app().now() < until)
            if (step(), !active()) return true;
        return false;
    }
    std::shared_ptr<eng::Image> trash, bin;
    eng::ObjectPtr handle, bar;
};

TEST_F(Level64, PlacesBodiesAndNoGravityBeforeTheFirstTap) {
    EXPECT_FLOAT_EQ(trash->x, 120);
    EXPECT_FLOAT_EQ(bin->x, 470);
    EXPECT_FLOAT_EQ(bin->y, trash->y + 400);
    EXPECT_NEAR(bar->contentBounds().yMin, text("Level: 64")->contentBounds().yMax, 0.01);
    EXPECT_EQ(trash->fillColor.r, 0);
    EXPECT_EQ(trash->fillColor.g, 1);
    auto& physics = eng::physics();
    EXPECT_EQ(physics.bodyCount(), 3u);
    EXPECT_NEAR(physics.body(trash)->mass(), (100 / 30.f) * (100 / 30.f), 0.01);
    const float y = trash->y;
    stepMs(2000);
    EXPECT_FLOAT_EQ(trash->y, y) << "it floats until touched";
}

TEST_F(Level64, ATapDropsTheTrashStraightPastTheCan) {
    markSounds();
    tap(trash);
    stepMs(3000);
    EXPECT_FLOAT_EQ(trash->x, 120);
    EXPECT_GT(trash->y, 960);
    EXPECT_TRUE(active());
    EXPECT_TRUE(sounds().empty());
}

TEST_F(Level64, TheBarUnderTheTrashBouncesItBackWithASoundAndAPushRight) {
    placeBar(trash->x + 60, trash->y + 50 + 60 + 5);
    const float top = trash->y;
    markSounds();
    tap(trash);
    stepMs(5000);
    const auto s = sounds();
    EXPECT_GE(s.size(), 3u);
    for (const auto& name : s) EXPECT_EQ(name, refusalS);
    EXPECT_GT(trash->x, 120) << "crept to the right";
    EXPECT_LT(trash->y, bar->y) << "still above the bar";
    // Each bounce goes back to about the height it fell from (a little higher for the pushes).
    float highest = 1e9;
    for (int i = 0; i < 60; ++i) {
        step();
        highest = std::min(highest, trash->y);
    }
    EXPECT_NEAR(highest, top, 10);
}

TEST_F(Level64, TakingTheBarHoldsTheTrashInTheAirLettingGoDropsItFromRest) {
    tap(trash);
    stepMs(300);
    const auto c = centre(handle);
    touch(TouchPhase::Began, c.x, c.y);
    EXPECT_FALSE(eng::physics().body(trash));
    const float y = trash->y;
    stepMs(500);
    EXPECT_FLOAT_EQ(trash->y, y);
    // A second finger finds the body gone: nothing is taken twice, nothing breaks.
    touch(TouchPhase::Began, 500, 700, 2);
    touch(TouchPhase::Ended, 500, 700, 2);
    EXPECT_TRUE(eng::physics().body(trash));
    EXPECT_EQ(eng::physics().bodyCount(), 3u);
    touch(TouchPhase::Ended, c.x, c.y);
    EXPECT_EQ(eng::physics().bodyCount(), 3u);
    // From rest: a tenth of a second later it has fallen a couple of units (g t² / 2 = 1.5
    // and a step), not the 30 that its old speed of 90 units a second would give.
    stepMs(100);
    EXPECT_GT(trash->y - y, 0.5f);
    EXPECT_LT(trash->y - y, 4);
}

TEST_F(Level64, TakingAwayABodyThatTouchesTheBarIsNoBounce) {
    // The bar laid against the floating trash: they touch, and nothing moves without gravity.
    placeBar(trash->x, trash->y + 50 + 4);
    stepMs(500);
    markSounds();
    const auto c = centre(handle);
    touch(TouchPhase::Began, c.x, c.y);
    step(5);
    touch(TouchPhase::Ended, c.x, c.y);
    step(5);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(Level64, WithABoxOpenTheCanDoesNotWinAndTheWorldRunsOn) {
    placeBar(0, trash->y + 50 + 60 + 5);
    int canContacts = 0;
    eng::physics().collision.add([&](eng::CollisionEvent& ev) {
        if (ev.ended() && (ev.object1 == bin || ev.object2 == bin)) ++canContacts;
    });
    tap(trash);
    openBox();
    stepMs(15000);
    EXPECT_GT(canContacts, 0);
    EXPECT_FALSE(game::boxes::levelWon());
    EXPECT_FLOAT_EQ(trash->alpha, 1);
}

TEST_F(Level64, BouncedOffTheBarsEndIntoTheCan) {
    const float binX = bin->x, binY = bin->y;
    placeBar(0, trash->y + 50 + 60 + 5);
    tap(trash);
    ASSERT_TRUE(runUntilWon(15000));
    const double wonAt = eng::app().now();
    EXPECT_FLOAT_EQ(trash->alpha, 0);
    EXPECT_FLOAT_EQ(bin->x, binX);
    EXPECT_FLOAT_EQ(bin->y, binY);
    expectWinBoxAfterASecond(wonAt);
}

}  // namespace
}  // namespace levels051
