// Level 100 on the frame clock: the start prompt, a won flight, falls, the skip road, a box.
#include <cmath>

#include "ArcadeFixture.h"
#include "engine/display/Image.h"
#include "engine/widget/Button.h"

namespace arcade {
namespace {

// Drives the level through taps and frames and reads the results off the display objects and the
// sounds heard. The bird is the level's sprite; the skip button is found by its id and exists from
// the start, hidden by alpha 0.
class Level100 : public ArcadeFixture {
protected:
    void SetUp() override {
        ArcadeFixture::SetUp();
        enter(100);
        bird = find([](eng::DisplayObject& d) { return d.kind() == eng::Kind::Sprite; });
        skip = findById("english");
        ASSERT_TRUE(bird && skip);
    }
    static void tapScreen() { tap(320, 650); }
    // Flaps whenever the bird sinks below the middle of the openings, until `done` or `ms`.
    template <typename Done>
    void fly(Done done, double ms = 30000) {
        // The deadline ends the loop if `done` does not come true. Nothing reports which of the
        // two happened, so a caller has to check the outcome itself.
        const double until = eng::app().now() + ms;
        while (!done() && eng::app().now() < until) {
            if (bird->y > 500)
                tapScreen();
            else
                step();
        }
    }
    // One flight that falls: after a fall the first tap resets and the second flies.
    void fallOnce() {
        // Compared with the count before the flight, so the wait works whether or not the sounds
        // were marked since an earlier fall.
        const long before = heardCount(loseS);
        if (falls > 0) tapScreen();
        tapScreen();
        const double until = eng::app().now() + 5000;
        while (heardCount(loseS) == before && eng::app().now() < until) step();
        ++falls;
    }
    // Falls made through fallOnce(), which uses it to decide on the extra reset tap. A test that
    // taps the reset itself must not call fallOnce() afterwards without accounting for that.
    int falls = 0;
    eng::ObjectPtr bird, skip;
};

TEST_F(Level100, TheBirdGlidesToItsPlaceUnderTheStartPromptAndTheSkipButtonIsHidden) {
    EXPECT_TRUE(findByText("Touch anywhere to\nstart!100")) << "the level number right after the prompt";
    EXPECT_TRUE(findByText("0 / 10"));
    EXPECT_FLOAT_EQ(skip->alpha, 0);
    EXPECT_FLOAT_EQ(skip->y, 960 - 100);
    stepMs(300);
    EXPECT_FLOAT_EQ(bird->x, 70);
    EXPECT_FLOAT_EQ(bird->y, 430);
    const auto pipes = findAll([](eng::DisplayObject& d) {
        // The cast gives null for anything that is not an image, so the path is read only from
        // images.
        auto* i = dynamic_cast<eng::Image*>(&d);
        return i && i->path() == "graphics/pipe.png";
    });
    ASSERT_EQ(pipes.size(), 3u);
    EXPECT_FLOAT_EQ(pipes[0]->x, 800);
    EXPECT_FLOAT_EQ(pipes[2]->x, 1440);
    stepMs(2000);
    EXPECT_FLOAT_EQ(bird->y, 430) << "nothing moves before the first tap";
}

TEST_F(Level100, TenPassesInOneFlightWinAndTheFirstComesAfter148Ticks) {
    markSounds();
    tapScreen();
    // Read after the starting tap, so both the first pass (148 * 25 = 3700 ms) and the win (742 *
    // 25 = 18550 ms) are measured from the flap.
    const double startedAt = eng::app().now();
    EXPECT_EQ(sounds(), V{refusalS}) << "the flap sound";
    EXPECT_FALSE(visible(findByText("Touch anywhere to\nstart!100")));
    fly([&] { return heardCount(winS) > 0; });
    // 148 ticks of 25 ms; the tick is a frame timer, so within a frame of that.
    EXPECT_NEAR(eng::app().now() - startedAt, 148 * 25, 2 * eng::App::frameMs);
    EXPECT_TRUE(findByText("1 / 10"));
    fly([&] { return !active(); });
    const double wonAt = eng::app().now();
    // The win sound marks each pass, so ten passes give ten of them and the win itself adds none.
    EXPECT_EQ(heardCount(winS), 10);
    EXPECT_EQ(heardCount(loseS), 0);
    EXPECT_TRUE(findByText("10 / 10"));
    EXPECT_NEAR(wonAt - startedAt, 742 * 25, 3 * eng::App::frameMs);
    // The game stands still from the next tick on; the win box comes a second later.
    const float y = bird->y;
    // Stops one frame short of the second, then two steps cross it: the box must be absent before
    // and present after.
    stepMs(1000 - eng::App::frameMs);
    EXPECT_FLOAT_EQ(bird->y, y);
    EXPECT_FALSE(winBoxOpened());
    step(2);
    EXPECT_TRUE(winBoxOpened());
}

TEST_F(Level100, FallsRestartTheCountAndTheTenthShowsTheSkipButtonThatWinsSilently) {
    markSounds();
    for (int fall = 1; fall <= 10; ++fall) {
        EXPECT_FLOAT_EQ(skip->alpha, 0) << "before fall " << fall;
        fallOnce();
        ASSERT_EQ(heardCount(loseS), fall);
        EXPECT_TRUE(findByText("0 / 10"));
        EXPECT_TRUE(visible(findByText("Touch anywhere to\nstart!100")));
    }
    EXPECT_FLOAT_EQ(skip->alpha, 1);
    // An eleventh fall, because the model reports the button only at the tenth and the level has
    // to keep it visible through later resets.
    fallOnce();
    EXPECT_FLOAT_EQ(skip->alpha, 1) << "it stays shown";
    // Marked again so that the silence checked below covers the skip tap alone and not the earlier
    // falls.
    markSounds();
    tap(skip);
    EXPECT_FALSE(active());
    EXPECT_TRUE(sounds().empty()) << "the skip wins without a sound";
    stepMs(1000);
    step();
    EXPECT_TRUE(winBoxOpened());
}

TEST_F(Level100, ATapUnderABoxStartsAFlightThatMovesOnlyOnceTheBoxCloses) {
    stepMs(300);
    openBox();
    markSounds();
    // The tap starts the flight at once, but the ticks wait for the box: the bird is still at 430
    // a second later and rises only after the close.
    tapScreen();
    EXPECT_EQ(sounds(), V{refusalS}) << "the backdrop answers taps under a box";
    stepMs(1000);
    EXPECT_FLOAT_EQ(bird->y, 430);
    closeBox();
    stepMs(100);
    EXPECT_LT(bird->y, 430) << "the flap's lift takes effect";
}

TEST_F(Level100, AfterAFallOneTapResetsAndTheNextFlies) {
    markSounds();
    fallOnce();
    // Drops the flap and loss sounds of the fall, leaving only what the reset tap makes.
    markSounds();
    tapScreen();
    EXPECT_TRUE(sounds().empty()) << "the reset makes no sound";
    // Gives the bird time to glide back to its starting place before the position is checked.
    stepMs(300);
    EXPECT_FLOAT_EQ(bird->x, 70);
    EXPECT_FLOAT_EQ(bird->y, 430);
    EXPECT_FLOAT_EQ(bird->rotation, 0);
    tapScreen();
    EXPECT_EQ(sounds(), V{refusalS});
}

}  // namespace
}  // namespace arcade
