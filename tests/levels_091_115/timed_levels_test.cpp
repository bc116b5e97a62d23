// The levels that run against the frame clock: 105 (3 seconds, not 5), 110 (cars that never
// stop) and 113 (the car and the frog).
#include "Fixture.h"

namespace levels091 {
namespace {

using eng::TouchPhase;

// object() and notice() search the running scene at the moment of the call, so a lookup after
// reenter() sees the new picture, while a pointer kept from before still holds the old object.
class TimedLevels : public Fixture {
protected:
    // The picture's object (not the small legend copy) of that file.
    std::shared_ptr<eng::Image> object(const char* path) {
        auto v = images(path);
        EXPECT_FALSE(v.empty()) << path;
        // On equal widths max_element keeps the first in the list.
        return *std::max_element(v.begin(), v.end(), [](auto& a, auto& b) { return a->width() < b->width(); });
    }
    std::shared_ptr<eng::Text> notice(const char* start) {
        // rfind from position 0 can match only at the very start, so a test needs just a notice's
        // opening words. Alpha plays no part in the search, so a notice that is still hidden is
        // found too. The static cast holds because the predicate accepts nothing but eng::Text.
        return std::static_pointer_cast<eng::Text>(find([&](eng::DisplayObject& d) {
            auto* t = dynamic_cast<eng::Text*>(&d);
            return t && t->text().rfind(start, 0) == 0;
        }));
    }
    static constexpr const char* targets[] = {"graphics/tree01.png", "graphics/sun.png", "graphics/house3.png",
                                              "graphics/cloud01.png", "graphics/pinkballoon.png"};
};

TEST_F(TimedLevels, Level105FiveFindsWithinThreeSecondsWin) {
    enter(105);
    EXPECT_EQ(images("graphics/ground.png").size(), 2u);
    markSounds();
    // Any order; the fifth find plays the win sound instead of the find sound.
    for (int i : {3, 0, 4, 1, 2}) {
        auto t = object(targets[i]);
        tap(t);
        EXPECT_EQ(t->alpha, 0);
    }
    EXPECT_EQ(sounds(), (V{refusalS, refusalS, refusalS, refusalS, winS}));
    // The argument is the time still to run, so the frames spent on the five taps do not push the
    // check later: it falls 500 ms after the limit.
    stepMs(builtAt + 3500 - eng::app().now());
    EXPECT_EQ(notice("We lied")->alpha, 0) << "no time-out after the win";
    EXPECT_EQ(value(game::values::playinglevel), 106);
}

// One find is made before the box opens, so the limit strikes a picture that is partly solved. The
// clock runs on under the box here, unlike in level 113.
TEST_F(TimedLevels, Level105TheLimitIsThreeSecondsFromTheBuildEvenUnderABox) {
    enter(105);
    auto timeOut = notice("We lied"), wrong = notice("Watch out");
    ASSERT_TRUE(timeOut && wrong);
    EXPECT_EQ(timeOut->alpha, 0);
    EXPECT_FLOAT_EQ(timeOut->y, wrong->y);
    tap(object(targets[0]));
    openBox();
    markSounds();
    // Aims one frame short of 3000 ms after the build. The two frames that follow carry the clock
    // one frame past the limit, so the notice has to appear between the two checks.
    stepMs(builtAt + 3000 - eng::App::frameMs - eng::app().now());
    EXPECT_EQ(timeOut->alpha, 0);
    step(2);
    EXPECT_EQ(timeOut->alpha, 1) << "it shows under the box";
    EXPECT_TRUE(sounds().empty()) << "silently";
    // This target was not tapped before, so its alpha of 0 comes from the time-out hiding the
    // picture.
    EXPECT_EQ(object(targets[1])->alpha, 0);
    EXPECT_EQ(image("graphics/ground.png")->alpha, 0);
    closeBox();
    markSounds();
    tap(object(targets[1]));
    EXPECT_TRUE(sounds().empty()) << "nothing of the picture takes touches any more";
    EXPECT_TRUE(active()) << "the reset button stays usable";
    EXPECT_EQ(wrong->alpha, 0);
}

TEST_F(TimedLevels, Level105ADecoyEndsTheAttemptEvenAfterFourFinds) {
    enter(105);
    for (int i = 0; i < 4; ++i) tap(object(targets[i]));
    markSounds();
    tap(object("graphics/house1.png"));
    EXPECT_EQ(sounds(), V{loseS});
    auto wrong = notice("Watch out"), timeOut = notice("We lied");
    EXPECT_EQ(wrong->alpha, 1);
    // Counted from here, 3500 ms goes past the limit however long the taps took.
    stepMs(3500);
    EXPECT_EQ(timeOut->alpha, 0) << "no second notice";
    // The balloon is targets[4], the one the loop left unfound, so the loss itself has hidden it.
    EXPECT_EQ(object("graphics/pinkballoon.png")->alpha, 0);

    // The reset road gives a fresh picture and a fresh limit.
    reenter();
    EXPECT_EQ(notice("Watch out")->alpha, 0);
    EXPECT_EQ(object(targets[0])->alpha, 1);
}

// Both notices are looked up by their Greek opening words, so a text in the other language would
// make the lookup fail.
TEST_F(TimedLevels, Level105NoticesAreTheGreekOnesInGreek) {
    enter(105, 1);
    auto timeOut = notice("Είπαμε ένα μικρό ψεματάκι!");
    ASSERT_TRUE(timeOut);
    EXPECT_NEAR(timeOut->contentBounds().yMin, taskBottom() + 120, 0.01) << "level with the picture's top";
    EXPECT_TRUE(notice("Προσοχή! Ακούμπησες λάθος"));
}

TEST_F(TimedLevels, Level110TheCarsDriveOnAndTheStillOneWins) {
    enter(110);
    auto cars = images("graphics/cartop.png");
    ASSERT_EQ(cars.size(), 5u);
    // The first picture in the list is the still car. The four after it move, in the same order as
    // steps[].
    auto small = cars.front();
    EXPECT_FALSE(small->hasTouchListener());
    std::vector<std::shared_ptr<eng::Image>> moving(cars.begin() + 1, cars.end());
    const float steps[] = {1, 1.1f, 0.9f, 1.3f};
    std::vector<float> startX;
    for (auto& c : moving) startX.push_back(c->x);
    // Taken in the same frame as startX and before the tap and the box, because the cars move
    // during those frames too.
    const double t0 = eng::app().now();

    markSounds();
    tap(moving[0]);
    EXPECT_EQ(sounds(), V{loseS});

    // One tick a frame, box or no box.
    openBox();
    stepMs(20000);
    // Frames passed since t0. After 100 of them the car with step 0.9 should stand 90 units from
    // its start.
    const double ticks = (eng::app().now() - t0) / eng::App::frameMs;
    for (size_t k = 0; k < moving.size(); ++k)
        EXPECT_NEAR(moving[k]->x - startX[k], steps[k] * ticks, 0.5) << "car " << k + 1;
    // x is the car's centre, so this compares its left edge with 640. A car that came back in on
    // the left would fail.
    for (auto& c : moving) EXPECT_GT(c->x - c->width() / 2, 640) << "gone for good";
    closeBox();

    // The hotspot around the small car, also beyond the picture at its edges.
    auto spot = find([](eng::DisplayObject& d) { return d.alpha > 0 && d.alpha < 0.05f && d.hasTouchListener(); });
    ASSERT_TRUE(spot);
    EXPECT_FLOAT_EQ(spot->width(), 150);
    EXPECT_EQ(spot->fillColor, (eng::Color{1, 0, 0, 1}));
    markSounds();
    // A hotspot 150 wide reaches 75 to either side, so 72 lies 3 units inside its edge. The small
    // car has no listener of its own, so the hotspot has to take this tap.
    tap(small->x + 72, small->y + 35);
    EXPECT_EQ(sounds(), V{winS});
    const float x = moving[0]->x;
    step(10);
    EXPECT_GT(moving[0]->x, x) << "even after the win";
}

TEST_F(TimedLevels, Level110TheSmallCarSitsInTheMiddleOfTheRunOfBlanks) {
    // Clear of the question's first word and of the next, with as much room either side.
    struct Case {
        int language;
        const char *before, *after;
    } const cases[] = {{1, "Ποιο", "κινείται"}, {2, "Which", "is"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        enter(110, c.language);
        auto small = images("graphics/cartop.png").front();
        EXPECT_FLOAT_EQ(small->y, taskLine()->y);
        const auto& line = *taskLine();
        ASSERT_EQ(line.lines().size(), 1u);
        const std::string& text = line.lines()[0];
        const float left = line.contentBounds().xMin;
        // find() and size() count bytes, and a Greek letter takes two in UTF-8, so "Ποιο" ends 8
        // bytes after it starts. Adding left turns the offset within the line into a screen
        // position.
        const float wordEnd = left + line.charX(0, text.find(c.before) + std::string(c.before).size());
        const float nextStart = left + line.charX(0, text.find(c.after));
        const auto car = small->contentBounds();
        const float before = car.xMin - wordEnd, after = nextStart - car.xMax;
        EXPECT_GT(before, 10);
        EXPECT_NEAR(before, after, 1);
    }
}

// The pointers show live positions, so a test copies x or y before a move it wants to compare
// with.
class Level113 : public TimedLevels {
protected:
    std::shared_ptr<eng::Image> sign() { return image("graphics/stopsign.png"); }
    std::shared_ptr<eng::Image> frog() { return image("graphics/frog.png"); }
    std::shared_ptr<eng::Image> car() { return image("graphics/carside.png"); }
};

// The car starts at x = -100 and gains 1 a tick: tick 389 leaves it at 289 with the frog still
// shown, and tick 390 puts it at 290, where the frog goes.
TEST_F(Level113, TheCarReachesTheFrogAfter390Ticks) {
    enter(113);
    EXPECT_FLOAT_EQ(car()->xScale, -1);
    EXPECT_FLOAT_EQ(frog()->x, 420);
    EXPECT_FLOAT_EQ(sign()->x, 520);
    // The fade in counts: ticks run from the build.
    stepMs(builtAt + 389 * eng::App::frameMs - eng::app().now());
    EXPECT_EQ(frog()->alpha, 1);
    step();
    EXPECT_FLOAT_EQ(car()->x, -100 + 390);
    EXPECT_EQ(frog()->alpha, 0) << "silently";
    // Too late: no place of the sign wins any more; the car drives on.
    const auto s = sign();
    // This takes the sign from 520 to 120, far beyond the place that wins while the frog is still
    // there.
    drag(s->x, s->y, s->x - 400, s->y);
    EXPECT_TRUE(active());
    markSounds();
    tap(car());
    EXPECT_EQ(sounds(), V{loseS});
    // From 290, 500 ticks bring the car to 790 or more, so x - 100 is at least 690.
    step(500);
    EXPECT_GT(car()->x - 100, 640) << "on through the frog's place and off the screen";
}

// The sign starts at 520 and its right edge lies 42.5 from its centre. Moved 172 left, the edge is
// at 520 - 172 + 42.5 = 390.5 and nothing happens; half a unit more puts it at 390 and wins.
TEST_F(Level113, TheSignWinsDuringTheDragOnceItsRightEdgePassesTheFrog) {
    enter(113);
    auto s = sign();
    const float y = s->y, x = s->x;
    markSounds();
    // A wrong tap costs a lose sound but leaves the level in play, or the drag after it could not
    // win.
    tap(frog());
    EXPECT_EQ(sounds(), V{loseS});
    touch(TouchPhase::Began, x, y);
    touch(TouchPhase::Moved, x - 172, y + 80);
    EXPECT_FLOAT_EQ(s->y, y) << "sideways only";
    EXPECT_TRUE(active()) << "right edge at 390.5";
    // Read before the winning move, so the car may not gain even one tick from that move on.
    const float carX = car()->x;
    markSounds();
    touch(TouchPhase::Moved, x - 172.5f, y);
    EXPECT_EQ(sounds(), V{winS}) << "without lifting the finger";
    touch(TouchPhase::Moved, x - 250, y);
    EXPECT_FLOAT_EQ(s->x, x - 172.5f) << "the rest of the touch moves nothing";
    touch(TouchPhase::Ended, x - 250, y);
    step(10);
    EXPECT_FLOAT_EQ(car()->x, carX) << "the car stops";
}

TEST_F(Level113, ABoxHoldsTheCarStill) {
    enter(113);
    step(30);
    openBox();
    const float x = car()->x;
    // 600 frames are more than the 390 ticks the car needs, so a car running on under the box
    // would have hidden the frog.
    step(600);
    EXPECT_FLOAT_EQ(car()->x, x);
    EXPECT_EQ(frog()->alpha, 1);
    closeBox();
    // The car goes on from where it stood and does not catch up the frames spent under the box.
    step(1);
    EXPECT_FLOAT_EQ(car()->x, x + 1);
}

}  // namespace
}  // namespace levels091
