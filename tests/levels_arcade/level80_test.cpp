// Level 80 on the frame clock with a seeded random source: timers, hits, the win, crashes,
// contacts that come together, a hit still pending at the end of the game, leaving mid-flight.
#include "ArcadeFixture.h"
#include "engine/display/Image.h"

namespace arcade {
namespace {

// Plays against the level's own timers: bullets and enemies arrive by themselves, and a test makes
// a contact by holding enemies in a bullet's way or on the ship. Score and crash are read from the
// texts on screen, so a test sees what the player sees. The ship is looked up once in SetUp and
// that pointer is not renewed when the level is left and entered again.
class Level80 : public ArcadeFixture {
protected:
    void SetUp() override {
        ArcadeFixture::SetUp();
        enter(80);
        ship = findByImage("graphics/playerShip.png");
        ASSERT_TRUE(ship);
    }
    static std::vector<eng::ObjectPtr> live(const char* picture) {
        return findAll([&](eng::DisplayObject& d) {
            auto* i = dynamic_cast<eng::Image*>(&d);
            return i && i->path() == picture && !d.removed();
        });
    }
    static std::vector<eng::ObjectPtr> enemies() { return live("graphics/enemyShip.png"); }
    static std::vector<eng::ObjectPtr> bullets() { return live("graphics/bullet.png"); }
    // Stops an object's flight and puts it where the test wants it.
    static void hold(const eng::ObjectPtr& o, float x, float y) {
        // Cancelled first, since a flight still running would go on setting the position and carry
        // the object away from where it was put.
        eng::app().transitions.cancel(o.get());
        o->x = x;
        o->y = y;
    }
    // Waits for a new enemy and holds it at (x, y).
    eng::ObjectPtr nextEnemyAt(float x, float y) {
        // Waits for the number of live enemies to exceed what it was, so enemies already flying
        // are not mistaken for the new one. back() relies on findAll listing the newest object
        // last.
        const size_t before = enemies().size();
        for (int i = 0; i < 120 && enemies().size() <= before; ++i) step();
        auto e = enemies().back();
        hold(e, x, y);
        return e;
    }
    // One enemy held high in the ship's column: the next bullet hits it.
    void scoreOne() {
        // Waits for the points to change rather than for a fixed time, because the wait depends on
        // when the next bullet leaves and how far it has to fly.
        const int before = points();
        nextEnemyAt(ship->x, 300);
        for (int i = 0; i < 120 && points() == before; ++i) step();
    }
    // Tries each text in turn, which needs findByText to match whole texts: otherwise "Points: 1"
    // would also be found in "Points: 10". 11 is included so that a point too many reads as 11; -1
    // means no such text is shown.
    static int points() {
        for (int n = 0; n <= 11; ++n)
            if (findByText("Points: " + std::to_string(n))) return n;
        return -1;
    }
    static bool crashShown() { return findByText("You got hit!\nTry again!") != nullptr; }
    std::shared_ptr<eng::Image> ship;
};

TEST_F(Level80, BulletsComeEvery750MsAndEnemiesEvery1000MsFromShow) {
    EXPECT_GE(ship->x, 100);
    EXPECT_LE(ship->x, 400);
    EXPECT_FLOAT_EQ(ship->y, 860);
    EXPECT_EQ(points(), 0);
    // -1 stands for not seen yet; each time is stored once, at the first frame that shows the
    // object.
    double bulletAt = -1, enemyAt = -1;
    while (enemyAt < 0 && eng::app().now() < 3000) {
        step();
        if (bulletAt < 0 && !bullets().empty()) bulletAt = eng::app().now();
        if (enemyAt < 0 && !enemies().empty()) enemyAt = eng::app().now();
    }
    // Only the difference of the two first arrivals is checked, 1000 - 750 = 250, so the moment
    // the level was shown need not be known.
    EXPECT_NEAR(enemyAt - bulletAt, 250, eng::App::frameMs);
    const auto enemy = enemies().front();
    EXPECT_LT(enemy->y, 0) << "made above the screen, flying down";
    EXPECT_FLOAT_EQ(bullets().front()->x, ship->x);
}

TEST_F(Level80, TenHitsWinTheShipVanishesAndTheBoxComesASecondLater) {
    markSounds();
    for (int i = 0; i < 9; ++i) scoreOne();
    EXPECT_EQ(points(), 9);
    EXPECT_EQ(heardCount(refusalS), 9) << "one refusal sound a hit";
    scoreOne();
    const double wonAt = eng::app().now();
    EXPECT_EQ(points(), 10);
    EXPECT_FLOAT_EQ(ship->alpha, 0);
    EXPECT_EQ(heardCount(winS), 1);
    EXPECT_FALSE(active());
    // No new enemy or bullet after the win.
    const size_t e = enemies().size(), b = bullets().size();
    stepMs(1000 - eng::App::frameMs - (eng::app().now() - wonAt));
    EXPECT_FALSE(winBoxOpened());
    EXPECT_LE(enemies().size(), e);
    EXPECT_LE(bullets().size(), b);
    step(2);
    EXPECT_TRUE(winBoxOpened());
}

TEST_F(Level80, OneBulletThroughTwoEnemiesScoresTwoAndGoesOnce) {
    // Two enemies held, together, where the next bullet will fly through both in one frame.
    auto a = nextEnemyAt(-200, 100);
    // Both wait at x -200, outside the ship's column, so no bullet can take the first while the
    // second is still to come. They are then moved into the column together, without a frame
    // between.
    auto b = nextEnemyAt(-200, 100);
    markSounds();
    hold(a, ship->x, 500);
    hold(b, ship->x, 500);
    for (int i = 0; i < 120 && points() < 2; ++i) step();
    EXPECT_EQ(points(), 2);
    EXPECT_EQ(heardCount(refusalS), 2);
    EXPECT_TRUE(a->removed() && b->removed());
    // Runs on well after the hit, so a bullet that went on flying and scoring would show in the
    // points.
    step(120);
    EXPECT_EQ(points(), 2) << "the bullet's flight ended with it";
}

TEST_F(Level80, AnEnemyOnTheShipCrashesOnceEvenWhenTwoStrikeTogether) {
    stepMs(1100);
    auto a = nextEnemyAt(-200, 100), b = nextEnemyAt(-200, 100);
    markSounds();
    // Beside the ship's centre, clear of the bullets, both in the same frame.
    hold(a, ship->x + 60, ship->y + 40);
    // 60 to either side of the centre keeps both out of the column the bullets fly in, so the
    // contact is with the ship and not with a bullet.
    hold(b, ship->x - 60, ship->y + 40);
    step(3);
    EXPECT_TRUE(crashShown());
    EXPECT_EQ(heardCount(loseS), 1);
    EXPECT_FLOAT_EQ(ship->alpha, 0);
    // A crash leaves the level active, unlike a win, after which active() is false.
    EXPECT_TRUE(active()) << "the top bar stays usable";
    // Counts the texts, because crashShown() would be just as true with two of them on top of each
    // other.
    EXPECT_EQ(findAll([](eng::DisplayObject& d) {
                  auto* t = dynamic_cast<eng::Text*>(&d);
                  return t && t->text() == "You got hit!\nTry again!";
              }).size(),
              1u);
    // Nothing more comes, and the ship cannot be dragged.
    const size_t e = enemies().size(), bl = bullets().size();
    stepMs(2000);
    EXPECT_LE(enemies().size(), e);
    EXPECT_LE(bullets().size(), bl);
    const float x = ship->x;
    // A full drag that begins on the ship's place, so the ship stays put because the game is over
    // and not because the touch missed.
    touch(eng::TouchPhase::Began, x, ship->y);
    touch(eng::TouchPhase::Moved, x + 100, ship->y);
    touch(eng::TouchPhase::Ended, x + 100, ship->y);
    EXPECT_FLOAT_EQ(ship->x, x);
    EXPECT_EQ(points(), 0);
}

// Starts from 9 points with two enemies on one spot, so one bullet makes two hits at once: the
// first brings the tenth point, and counting the second would give 11.
TEST_F(Level80, TheTenthPointEndsTheGameAndAHitStillPendingCountsNothing) {
    for (int i = 0; i < 9; ++i) scoreOne();
    ASSERT_EQ(points(), 9);
    auto a = nextEnemyAt(-200, 100), b = nextEnemyAt(-200, 100);
    markSounds();
    hold(a, ship->x, 400);
    hold(b, ship->x, 400);
    for (int i = 0; i < 120 && !(a->removed() && b->removed()); ++i) step();
    // Two more frames give a hit that is still pending the time to be handled before the score is
    // read.
    step(2);
    EXPECT_EQ(heardCount(refusalS), 2) << "both hits sound";
    EXPECT_EQ(points(), 10) << "not 11";
    EXPECT_EQ(heardCount(winS), 1);
}

TEST_F(Level80, AHitAndACrashInOneFrameEndTheGameOnce) {
    for (int i = 0; i < 9; ++i) scoreOne();
    ASSERT_EQ(points(), 9);
    // In one frame: an enemy on a bullet in flight, and one on the ship.
    for (int i = 0; i < 120 && bullets().empty(); ++i) step();
    auto a = nextEnemyAt(-200, 100), c = nextEnemyAt(-200, 100);
    // Picked only after the waits for the enemies, since frames pass there and a bullet chosen
    // earlier might be gone by now.
    auto bullet = bullets().front();
    markSounds();
    // Bullets fly upward, so 15 less in y puts the enemy just ahead of this one.
    hold(a, bullet->x, bullet->y - 15);
    hold(c, ship->x + 60, ship->y + 40);
    step(4);
    EXPECT_TRUE(a->removed());
    EXPECT_EQ(heardCount(refusalS), 1);
    // Whichever comes first ends the game; the other only takes its objects away.
    const bool won = points() == 10;
    // Exactly one ending may show. The test does not fix which contact is handled first, so the
    // checks below follow the result: a win means one win sound and no loss, a crash the reverse
    // with the points left at 9.
    EXPECT_EQ(crashShown(), !won);
    EXPECT_EQ(heardCount(winS), won ? 1 : 0);
    EXPECT_EQ(heardCount(loseS), won ? 0 : 1);
    if (!won) {
        EXPECT_EQ(points(), 9);
    }
}

TEST_F(Level80, AHitUnderABoxRemovesBothButScoresNothingAndTheShipStaysPut) {
    // Held in the ship's column before the box opens; the bullet that reaches it does so under the
    // box.
    auto e = nextEnemyAt(ship->x, 300);
    openBox();
    markSounds();
    for (int i = 0; i < 120 && !e->removed(); ++i) step();
    EXPECT_TRUE(e->removed());
    EXPECT_EQ(heardCount(refusalS), 1);
    EXPECT_EQ(points(), 0);
    const float x = ship->x;
    touch(eng::TouchPhase::Began, x, ship->y);
    touch(eng::TouchPhase::Moved, x + 100, ship->y);
    touch(eng::TouchPhase::Ended, x + 100, ship->y);
    EXPECT_FLOAT_EQ(ship->x, x) << "no pick-up while a box is open";
}

TEST_F(Level80, TheShipFollowsAFingerThatStartedOnItPastTheScreenEdge) {
    const float x = ship->x;
    // 200 to the side is off the ship, so this drag is not a pick-up and the moves that follow are
    // ignored.
    touch(eng::TouchPhase::Began, x + 200, ship->y);  // beside the ship
    touch(eng::TouchPhase::Moved, x + 250, ship->y);
    touch(eng::TouchPhase::Ended, x + 250, ship->y);
    EXPECT_FLOAT_EQ(ship->x, x);
    touch(eng::TouchPhase::Began, x, ship->y + 20);
    // The ship starts between 100 and 400, so 600 to the left puts it off the screen: the drag has
    // no limit at the edge. The finger is also 300 higher by then, which neither ends the drag nor
    // changes y.
    touch(eng::TouchPhase::Moved, x - 600, ship->y - 300);
    EXPECT_FLOAT_EQ(ship->x, x - 600);
    EXPECT_FLOAT_EQ(ship->y, 860) << "the drag is along x only";
    touch(eng::TouchPhase::Ended, x - 600, ship->y);
    for (int i = 0; i < 60 && bullets().empty(); ++i) step();
    // Keeps going so that a bullet leaves after the drag; back() then reads the newest one and not
    // one fired from the old position.
    for (int i = 0; i < 60; ++i) step();
    EXPECT_FLOAT_EQ(bullets().back()->x, x - 600) << "bullets start at the ship's x";
}

TEST_F(Level80, LeavingWhileEnemiesFlyStopsTheGameAndComingBackStartsAtZero) {
    stepMs(3000);
    ASSERT_FALSE(enemies().empty());
    ASSERT_FALSE(bullets().empty());
    leaveByReset();
    step(5);
    settle();
    ASSERT_EQ(scene(), "levels.level80");
    EXPECT_EQ(points(), 0);
    EXPECT_TRUE(enemies().empty());
    // Longer than the 1000 ms an enemy takes to come, so the new game's own timer must have run.
    stepMs(1500);
    EXPECT_FALSE(enemies().empty()) << "the game runs again";
}

}  // namespace
}  // namespace arcade
