// Level 90 on the frame clock with a seeded random source: the first fly, shots, two flies in
// one shot, the misses and the loss, the win, a catch after the end, leaving mid-flight.
#include <cmath>

#include "ArcadeFixture.h"
#include "engine/display/Image.h"

namespace arcade {
namespace {

// Shoots with touches and reads the state from the live sprites: a tongue sprite on screen means a
// shot is out, and the frog's frame follows it, 1 at rest and 2 while shooting. The caught flies
// are read from the counter text, which is refreshed a frame after the catch.
class Level90 : public ArcadeFixture {
protected:
    void SetUp() override {
        ArcadeFixture::SetUp();
        enter(90);
    }
    // Sprites are told apart by the path of their sheet. Removed ones are left out, so an empty
    // list means that nothing of that kind is in play.
    static std::vector<std::shared_ptr<eng::Sprite>> sprites(const char* sheet) {
        std::vector<std::shared_ptr<eng::Sprite>> out;
        for (auto& o : findAll([&](eng::DisplayObject& d) {
                 auto* s = dynamic_cast<eng::Sprite*>(&d);
                 return s && s->sheet().path == sheet && !d.removed();
             }))
            out.push_back(std::static_pointer_cast<eng::Sprite>(o));
        return out;
    }
    static std::vector<std::shared_ptr<eng::Sprite>> flies() { return sprites("graphics/8bit_fly.png"); }
    static std::shared_ptr<eng::Sprite> frog() { return sprites("graphics/8bit_frog.png").at(0); }
    static bool tongueOut() { return !sprites("graphics/tongue.png").empty(); }
    static void shoot(float x, float y) {
        touch(eng::TouchPhase::Began, x, y);
        touch(eng::TouchPhase::Ended, x, y);
    }
    // Flies held still, below the top bar (a touch there is the bar's): none reaches the frog.
    static void freeze() {
        // Holds only the flies present now. One that appears later flies freely until the next
        // call, so a test that waits long has to call this again.
        for (auto& f : flies()) {
            eng::app().transitions.cancel(f.get());
            f->y = std::max(f->y, 300.f);
        }
    }
    static std::string counter() {
        auto t = find([](eng::DisplayObject& d) {
            auto* t = dynamic_cast<eng::Text*>(&d);
            // rfind with position 0 matches only at the start of the text, so this finds the
            // counter whatever its number.
            return t && t->text().rfind("Flies:", 0) == 0;
        });
        return t ? std::static_pointer_cast<eng::Text>(t)->text() : "";
    }
    void untilFlies(size_t n, double ms = 30000) {
        // Gives up quietly at the deadline; a test that needs the flies finds out from its own
        // checks.
        const double until = eng::app().now() + ms;
        while (flies().size() < n && eng::app().now() < until) step();
    }
};

TEST_F(Level90, TheFirstFlyComes800MsAfterCreateFromTheUpperLeft) {
    while (flies().empty() && eng::app().now() - builtAt < 2000) step();
    ASSERT_EQ(flies().size(), 1u);
    EXPECT_NEAR(eng::app().now() - builtAt, 800, eng::App::frameMs);
    // The tolerance allows for the short way the fly may already have covered by the frame that
    // first shows it.
    EXPECT_NEAR(flies()[0]->x, 160, 3);
    EXPECT_NEAR(flies()[0]->y, 260, 3);
    EXPECT_EQ(counter(), "Flies:0");
    EXPECT_EQ(frog()->frame(), 1);
}

TEST_F(Level90, AShotCatchesTheFlyUnderItAndTheNextShotWaitsForTheTongue) {
    untilFlies(1);
    auto fly = flies()[0];
    markSounds();
    shoot(fly->x, fly->y);
    EXPECT_EQ(heard(), V{refusalS});
    EXPECT_TRUE(fly->removed());
    EXPECT_TRUE(tongueOut());
    EXPECT_EQ(frog()->frame(), 2);
    // The fly is gone at once, but the text changes only with the next frame.
    step();
    EXPECT_EQ(counter(), "Flies:1");
    // A touch while the tongue is out does nothing, not even a sound.
    markSounds();
    shoot(100, 500);
    EXPECT_TRUE(heard().empty());
    // The tongue stays out for up to 550 ms; after that the same touch that was ignored makes a
    // shot again.
    stepMs(550);
    EXPECT_FALSE(tongueOut());
    EXPECT_EQ(frog()->frame(), 1);
    shoot(100, 500);
    EXPECT_EQ(heard(), V{refusalS});
}

TEST_F(Level90, OneShotThatMeetsTwoFliesCatchesBoth) {
    untilFlies(1);
    shoot(flies()[0]->x, flies()[0]->y);
    untilFlies(2);
    // Without this the flies would move on during the 600 ms wait below and the shot would miss
    // the places they are given.
    freeze();
    auto a = flies()[0], b = flies()[1];
    a->x = 300, a->y = 500;
    b->x = 320, b->y = 510;
    stepMs(600);
    // Halfway between the two flies at (300, 500) and (320, 510), so the tongue meets both. With
    // the fly caught at the start, the counter reaches 1 + 2 = 3.
    shoot(310, 505);
    EXPECT_TRUE(a->removed() && b->removed());
    step();
    EXPECT_EQ(counter(), "Flies:3");
}

TEST_F(Level90, TheSixthMissEndsTheGameWithoutASound) {
    auto heart = sprites("graphics/heartmeter.png").at(0);
    markSounds();
    std::vector<int> frames{heart->frame()};
    const double until = eng::app().now() + 120000;
    while (!heart->removed() && eng::app().now() < until) {
        step();
        // The frame is recorded only when it changes and only while the meter exists. Five misses
        // take it from frame 1 to 6, and the sixth removes it.
        if (!heart->removed() && heart->frame() != frames.back()) frames.push_back(heart->frame());
    }
    ASSERT_TRUE(heart->removed());
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(heard().empty());
    EXPECT_FLOAT_EQ(frog()->alpha, 1) << "hidden only 550 ms later";
    // The frog is hidden, not removed, so frog() still finds it and its alpha can be read.
    stepMs(550);
    EXPECT_FLOAT_EQ(frog()->alpha, 0);
    shoot(320, 500);
    EXPECT_FALSE(tongueOut());
    EXPECT_TRUE(active()) << "the top bar still leads on";
}

TEST_F(Level90, FiftyCatchesWinAndACatchAfterTheWinCountsNothing) {
    // Every fly held still and shot in turn.
    int shots = 0;
    const double until = eng::app().now() + 120000;
    while (active() && eng::app().now() < until) {
        // Repeated on each round, because new flies keep coming and one left flying could reach
        // the frog and cost a miss.
        freeze();
        auto f = flies();
        // A shot while the tongue is out would be ignored yet still counted in `shots`, so the
        // loop steps until it is back.
        if (!f.empty() && !tongueOut()) {
            shoot(f[0]->x, f[0]->y);
            ++shots;
        } else {
            step();
        }
    }
    ASSERT_FALSE(active());
    const double wonAt = eng::app().now() - eng::App::frameMs;  // the shot's first frame
    // The count stops at its last refresh before the winning catch (one shot may catch several).
    const std::string last = counter();
    // substr(6) skips "Flies:", so "Flies:48" gives 48.
    EXPECT_LT(std::stoi(last.substr(6)), 50);
    step(3);
    EXPECT_EQ(counter(), last);
    // A fly that the tongue still meets vanishes and counts nothing.
    untilFlies(1, 100);
    if (tongueOut() && !flies().empty()) {
        auto tip = sprites("graphics/tongue.png").at(0);
        auto f = flies()[0];
        // Puts the fly on the tongue itself, so contact is certain if the tongue is still out.
        // When no tongue or fly is left there is nothing to test and the block is skipped.
        f->x = tip->x, f->y = tip->y;
        step();
        EXPECT_TRUE(f->removed());
        EXPECT_EQ(counter(), last);
    }
    // Takes off the time used since the win and two more frames, so the clock stops just short of
    // the second; three steps then cross it.
    stepMs(1000 - (eng::app().now() - wonAt) - 2 * eng::App::frameMs);
    EXPECT_FALSE(winBoxOpened());
    step(3);
    EXPECT_TRUE(winBoxOpened());
    // A shot is fired only at a held fly and may catch several, so fifty catches take at most
    // fifty shots.
    EXPECT_LE(shots, 50);
}

TEST_F(Level90, UnderABoxShotsAreRefusedButTheTongueStillCatches) {
    untilFlies(1);
    freeze();
    auto fly = flies()[0];
    // Shot at an empty place before the box opens, since a shot under a box is refused. The fly is
    // then moved onto the tongue, and this catch counts although the box is open.
    shoot(100, 400);
    openBox();
    markSounds();
    fly->x = 100, fly->y = 400;
    step();
    EXPECT_TRUE(fly->removed());
    step();
    EXPECT_EQ(counter(), "Flies:1");
    // Waits out the 550 ms of the tongue, so the next shot can fail only because of the box.
    stepMs(600);
    shoot(320, 500);
    EXPECT_FALSE(tongueOut()) << "no shot while a box is open";
}

TEST_F(Level90, LeavingEarlyMakesNoFlyAndTakesTheTongueWithTheLevel) {
    stepMs(300);
    shoot(320, 500);
    ASSERT_TRUE(tongueOut());
    leaveByReset();
    step(3);
    settle();
    ASSERT_EQ(scene(), "levels.level90");
    const double rebuilt = eng::app().now();
    EXPECT_FALSE(tongueOut());
    // The new level's first fly is due 800 ms after its creation, so one seen within these 600 ms
    // would come from the timer of the level that was left.
    while (eng::app().now() - rebuilt < 600) {
        step();
        EXPECT_TRUE(flies().empty());
    }
}

TEST_F(Level90, LeavingWithFliesInTheAirStopsTheGame) {
    untilFlies(1);
    // One catch before leaving, so that "Flies:0" at the end shows a restarted count and not one
    // that had stayed at zero.
    shoot(flies()[0]->x, flies()[0]->y);
    untilFlies(2);
    leaveByReset();
    step(3);
    settle();
    ASSERT_EQ(scene(), "levels.level90");
    EXPECT_TRUE(flies().empty());
    EXPECT_EQ(counter(), "Flies:0");
}

}  // namespace
}  // namespace arcade
