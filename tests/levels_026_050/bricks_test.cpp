// Level 38, the bricks game: played by a bounded autopilot to a win, the ball lost on the
// bottom wall, and the game going on under an open box.
#include "Levels.h"
#include "engine/physics/Physics.h"

namespace levels026 {
namespace {

using eng::TouchPhase;

// Finds the ball, the paddle and the bricks among the scene's objects by kind and size, then plays
// through touches and frames alone. The pointers belong to one build of the level, so findGame()
// has to run again after each reenter().
class Level38 : public Levels {
protected:
    void SetUp() override {
        Levels::SetUp();
        enter(38);
        findGame();
    }
    void findGame() {
        // The cast is unchecked; it holds because the search accepts only objects of kind Circle.
        ball = std::static_pointer_cast<eng::Circle>(
            find([](eng::DisplayObject& d) { return d.kind() == eng::Kind::Circle; }));
        paddle = find(
            [](eng::DisplayObject& d) { return d.kind() == eng::Kind::Rect && d.width() == 150 && d.height() == 50; });
        // A failed assertion leaves only this method. When the call comes from SetUp, GoogleTest
        // then skips the test body, so no test starts with a null ball or paddle.
        ASSERT_TRUE(ball && paddle);
    }
    static std::vector<eng::ObjectPtr> bricks() {
        return findAll([](eng::DisplayObject& d) {
            // Removed bricks are left out, so the size of the list is the number still standing.
            return d.kind() == eng::Kind::Rect && d.width() == 70 && d.height() == 40 && !d.removed();
        });
    }
    // Keeps a finger under the ball for at most `ms`, until `done` holds.
    void autopilot(double ms, const std::function<bool()>& done) {
        touch(TouchPhase::Began, ball->x, 950);
        // Measured on the app's clock, which each touch() moves on by a frame; the moves
        // themselves keep the game running. The finger's y of 950 does not matter, as the paddle
        // takes over only x.
        const double until = eng::app().now() + ms;
        while (eng::app().now() < until && !done()) touch(TouchPhase::Moved, ball->x, 950);
        touch(TouchPhase::Ended, ball->x, 950);
    }
    std::shared_ptr<eng::Circle> ball;
    eng::ObjectPtr paddle;
    static constexpr const char* notice =
        "Oops! The ball is gone!\nTouch the << reset >> button\nat the top of the screen!";
};

TEST_F(Level38, TheFieldAsBuiltAndTheBallAlreadyMoving) {
    EXPECT_EQ(bricks().size(), 4u);
    EXPECT_FLOAT_EQ(paddle->x, 245);
    EXPECT_FLOAT_EQ(paddle->y, 870);
    auto topWall = find([](eng::DisplayObject& d) {
        // The limit on y keeps out a wall of the same size at the bottom of the field.
        return d.kind() == eng::Kind::Rect && d.width() == 640 && d.height() == 30 && d.y < 900;
    });
    ASSERT_TRUE(topWall);
    // y is the wall's centre and the wall is 30 high, so 15 less is its top edge.
    EXPECT_NEAR(topWall->y - 15, taskLineBottom() + 20, 0.5) << "20 below the task line, never over it";
    auto body = eng::physics().body(ball);
    ASSERT_TRUE(body);
    EXPECT_NEAR(body->getLinearVelocity().x, 95, 1);
    EXPECT_NEAR(body->getLinearVelocity().y, 190, 1);
    EXPECT_GT(ball->y, taskLineBottom() + 250) << "moving through the fade-in";
    for (auto& b : bricks())
        for (float c : {b->fillColor.r, b->fillColor.g, b->fillColor.b}) {
            // Each colour channel has to stay between 0.3 and 0.8; the small margin allows for
            // float rounding.
            EXPECT_GE(c, 0.3f - 1e-4f);
            EXPECT_LE(c, 0.8f + 1e-4f);
        }
}

TEST_F(Level38, APlayerWhoKeepsThePaddleUnderTheBallWins) {
    markSounds();
    autopilot(120000, [] { return won(); });
    ASSERT_TRUE(won()) << "within two minutes";
    EXPECT_TRUE(bricks().empty());
    // After a win the ball is only hidden, whereas after a loss it is removed.
    EXPECT_FLOAT_EQ(ball->alpha, 0);
    const auto s = sounds();
    // A broken brick plays the refusal sound, so the count follows the bricks: four of them, four
    // plays.
    EXPECT_EQ(std::count(s.begin(), s.end(), std::string(refusalS)), 4) << "one per brick";
    EXPECT_EQ(std::count(s.begin(), s.end(), std::string(winS)), 1);
    EXPECT_EQ(std::count(s.begin(), s.end(), std::string(loseS)), 0);
    EXPECT_FALSE(text(notice));
    // The invisible ball bounces on; nothing loses any more.
    wait(5000);
    EXPECT_FALSE(text(notice));
    // The five seconds above also gave the win box time to open and move the level number on from
    // 38.
    EXPECT_EQ(value(game::values::playinglevel), 39);
}

TEST_F(Level38, ThePaddleFollowsAnyFingerWithoutBoundsButNotATopBarTouch) {
    tap(600, 400);
    EXPECT_FLOAT_EQ(paddle->x, 600);
    // At x = 30 the paddle, 150 wide, reaches from -45 to 105, so it is not held back by the wall
    // or the screen's edge.
    touch(TouchPhase::Began, 30, 700);
    EXPECT_FLOAT_EQ(paddle->x, 30) << "over a wall";
    touch(TouchPhase::Began, 500, 200, 2);
    EXPECT_FLOAT_EQ(paddle->x, 500) << "either finger";
    touch(TouchPhase::Ended, 30, 700);
    touch(TouchPhase::Ended, 500, 200, 2);
    EXPECT_FLOAT_EQ(paddle->x, 500);
    EXPECT_FLOAT_EQ(paddle->y, 870);
    tapAt(at(image("graphics/levels.png")));
    EXPECT_FLOAT_EQ(paddle->x, 500) << "the top bar keeps its touches";
}

TEST_F(Level38, DoingNothingLosesTheBallOnTheBottomWallSilently) {
    markSounds();
    // At most 600 frames, about ten seconds, so a ball that is never lost ends in a failed
    // assertion.
    for (int i = 0; i < 600 && !text(notice); ++i) step();
    auto n = text(notice);
    ASSERT_TRUE(n) << "lost within the first seconds";
    EXPECT_NEAR(n->y, taskLine()->y + taskLine()->height() + 300, 0.5);
    EXPECT_TRUE(ball->removed());
    EXPECT_TRUE(active()) << "the top bar stays usable";
    const auto s = sounds();
    EXPECT_EQ(std::count(s.begin(), s.end(), std::string(loseS)), 0);
    // The ball may break bricks on its way down. Each plays one refusal sound, so one such sound
    // must leave three bricks.
    EXPECT_EQ(bricks().size(), 4u - size_t(std::count(s.begin(), s.end(), std::string(refusalS))));
    // The paddle still moves; nothing else happens.
    tap(400, 600);
    EXPECT_FLOAT_EQ(paddle->x, 400);
    wait(3000);
    EXPECT_FALSE(won());
    // A reset builds the game afresh.
    reenter();
    // The old pointers still lead to the objects of the build before the reset.
    findGame();
    EXPECT_FALSE(text(notice));
    EXPECT_EQ(bricks().size(), 4u);
    EXPECT_FLOAT_EQ(paddle->x, 245);
}

TEST_F(Level38, WithABoxOpenTheBottomWallIsAWallAndTheGameGoesOn) {
    openBox();
    markSounds();
    // Nobody moves the paddle here, and without a box the ball would normally be lost within this
    // time.
    wait(8000);
    EXPECT_FALSE(text(notice));
    EXPECT_FALSE(ball->removed());
    EXPECT_LT(ball->y, 930) << "still in the field";
    closeBox();
    // Up to twenty seconds. How the ball comes down after so many bounces is left open, so either
    // ending shows that play is on again.
    for (int i = 0; i < 1200 && !text(notice) && !won(); ++i) step();
    EXPECT_TRUE(text(notice) || won()) << "back in play";
}

TEST_F(Level38, LeavingStopsThePhysics) {
    reenter();
    // Leaving stops the physics and building starts it, so after a reset the start has to be the
    // last of the two.
    EXPECT_TRUE(eng::physics().isStarted()) << "the new build started it again";
    findGame();
    eng::app().scenes.gotoScene("levels");
    // The scene change takes frames to finish; the physics is checked only once it is over.
    settle();
    EXPECT_FALSE(eng::physics().isStarted());
}

}  // namespace
}  // namespace levels026
