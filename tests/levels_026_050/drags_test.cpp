// The drag levels: the sun (30), the colour bands (33), the bulbs (35), the hidden background
// (37) and the ball lifted to the title (46).
#include "Levels.h"

namespace levels026 {
namespace {

using eng::TouchPhase;

TEST_F(Levels, Level30TheSunWinsSilentlyOnceTheFingerIsLowEnough) {
    enter(30);
    auto sun = image("graphics/sun.png"), ice = image("graphics/icecube.png");
    ASSERT_TRUE(sun && ice);
    markSounds();
    // Sideways and up: nothing; a release never wins.
    dragTo(at(sun), {sun->x + 200, sun->y - 50});
    EXPECT_FALSE(won());
    // Held near its top edge, the sun stands lower at the win.
    const eng::Vec2 grip{sun->x, sun->y - 60};
    dragTo(grip, {grip.x, 600}, false);
    EXPECT_FALSE(won());
    touch(TouchPhase::Moved, grip.x, 606);
    EXPECT_TRUE(won()) << "during the move, finger still down";
    EXPECT_FLOAT_EQ(ice->alpha, 0);
    EXPECT_NEAR(sun->y, 606 + 60, 0.01);
    touch(TouchPhase::Ended, grip.x, 606);
    EXPECT_TRUE(sounds().empty()) << "a silent win";
}

TEST_F(Levels, Level33TheCirclesHideInTheirOwnBandsInAnyOrder) {
    enter(33);
    auto circles = all([](eng::DisplayObject& d) { return d.kind() == eng::Kind::Circle; });
    ASSERT_EQ(circles.size(), 3u);
    const auto topRed = circles[0], green = circles[1], bottomRed = circles[2];
    markSounds();
    // Green into the red band first: it shows there, and nothing is won.
    dragTo(at(green), {60, green->y});
    dragTo(at(bottomRed), {60, bottomRed->y});
    dragTo(at(green), {620, green->y});
    EXPECT_FALSE(won());
    EXPECT_FLOAT_EQ(green->y, circles[0]->y + 220) << "each circle keeps its row";
    // The last circle: the win comes on the move that brings it in, past the far edge too.
    dragTo(at(topRed), {101, topRed->y}, false);
    EXPECT_FALSE(won()) << "its right edge 1 past the band's";
    touch(TouchPhase::Moved, 100, topRed->y);
    EXPECT_TRUE(won()) << "edge on edge";
    touch(TouchPhase::Ended, 100, topRed->y);
    EXPECT_TRUE(sounds().empty());
}

class Level35 : public Levels {
protected:
    void SetUp() override {
        Levels::SetUp();
        enter(35);
        const auto bulbs = images("graphics/bulboff.png");
        ASSERT_EQ(bulbs.size(), 3u);
        used = bulbs[0], fresh = bulbs[1], socket = bulbs[2];
        lit = image("graphics/bulbon.png");
        ASSERT_TRUE(lit);
    }
    std::shared_ptr<eng::Image> used, fresh, socket, lit;
};

TEST_F(Level35, TheUsedBulbOutThenTheNewOneInLightsTheLamp) {
    EXPECT_FLOAT_EQ(socket->alpha, 0);
    markSounds();
    // The new bulb dropped into the socket with the used one still there stays where it is.
    dragTo(at(fresh), at(socket));
    EXPECT_FALSE(won());
    EXPECT_FLOAT_EQ(fresh->alpha, 1);
    dragTo(at(fresh), {fresh->x + 200, fresh->y + 300});
    // A touch without a move takes the used bulb out.
    tap(used);
    EXPECT_FLOAT_EQ(used->alpha, 0);
    // Taken off its centre: the finger, not the bulb, must be inside the socket.
    const eng::Vec2 grip{fresh->x + 40, fresh->y};
    dragTo(grip, {socket->x + 60, socket->y});
    EXPECT_FALSE(won()) << "the bulb's centre over the socket, the finger outside";
    dragTo({fresh->x + 40, fresh->y}, {socket->x + 45, socket->y});
    EXPECT_TRUE(won());
    EXPECT_FLOAT_EQ(lit->alpha, 1);
    EXPECT_FLOAT_EQ(fresh->alpha, 0);
    EXPECT_TRUE(sounds().empty()) << "no wrong move, and a silent win";
}

class Level37 : public Levels {
protected:
    void SetUp() override {
        Levels::SetUp();
        enter(37);
        earth = image("graphics/earth.png");
        ASSERT_TRUE(earth);
    }
    std::shared_ptr<eng::Image> earth;
};

TEST_F(Level37, TheBackgroundBringsTheEarthInAndATouchOfTheEarthWins) {
    EXPECT_NEAR(earth->x, 896, 0.5) << "out of sight to the right";
    markSounds();
    tap(320, 800);
    EXPECT_EQ(sounds(), V{loseS}) << "a tap on the background";
    markSounds();
    tap(320, taskLineBottom() - 20);
    EXPECT_TRUE(sounds().empty()) << "above the background";
    dragTo({500, 800}, {100, 800});
    EXPECT_NEAR(earth->x, 496, 0.5);
    EXPECT_EQ(sounds(), V{loseS}) << "every release of the background";
    // Begun on the Earth, lifted anywhere: the win.
    markSounds();
    touch(TouchPhase::Began, earth->x, earth->y);
    touch(TouchPhase::Moved, 100, 900);
    touch(TouchPhase::Ended, 100, 900);
    EXPECT_EQ(sounds(), V{winS});
    EXPECT_TRUE(won());
}

TEST_F(Level37, ADragToTheRightCarriesTheEarthFurtherAway) {
    dragTo({600, 800}, {300, 800});
    dragTo({300, 800}, {500, 800});
    EXPECT_NEAR(earth->x, 796, 0.5);
    EXPECT_FALSE(won());
    // Past the left edge and back.
    dragTo({620, 800}, {20, 800});
    EXPECT_NEAR(earth->x, 196, 0.5);
    dragTo({20, 800}, {120, 800});
    tap(earth);
    EXPECT_TRUE(won());
}

TEST_F(Levels, Level46TheBallLiftedToTheTitleWinsDuringTheMove) {
    for (int language : {1, 2}) {
        enter(46, language);
        auto ball = image("graphics/soccer01.png");
        ASSERT_TRUE(ball);
        const float titleBottom = title()->y + title()->height() / 2;
        markSounds();
        tap(ball);
        dragTo(at(ball), {ball->x + 100, ball->y + 100});
        EXPECT_FLOAT_EQ(ball->x, 320) << "up and down only";
        EXPECT_EQ(sounds(), (V{loseS, loseS})) << "a release short of the title";
        markSounds();
        const float grip = ball->y;
        dragTo({320, grip}, {320, titleBottom + 100 + 1}, false);
        EXPECT_FALSE(won());
        touch(TouchPhase::Moved, 320, titleBottom + 100);
        EXPECT_TRUE(won()) << language;
        touch(TouchPhase::Ended, 320, titleBottom + 100);
        EXPECT_EQ(sounds(), V{winS}) << "the release after the win plays nothing";
    }
}

}  // namespace
}  // namespace levels026
