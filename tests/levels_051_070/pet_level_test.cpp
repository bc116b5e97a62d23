// Level 60: the cat put to sleep by petting; the sun is a decoy.
#include "support/LevelFixture.h"

namespace levels051 {
namespace {

using eng::TouchPhase;
using testsupport::LevelFixture;

class Level60 : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        enter(60);
        cat = image("graphics/cata.png");
        asleep = image("graphics/cats.png");
        ASSERT_TRUE(cat && asleep);
    }
    // One touch on the cat: `rights` move events 40 right of its start, then one 40 left.
    void pet(int rights, int id = 1, bool lift = true) {
        touch(TouchPhase::Began, cat->x, cat->y, id);
        for (int i = 0; i < rights; ++i) touch(TouchPhase::Moved, cat->x + 40, cat->y, id);
        touch(TouchPhase::Moved, cat->x - 40, cat->y, id);
        if (lift) touch(TouchPhase::Ended, cat->x - 40, cat->y, id);
    }
    std::shared_ptr<eng::Image> cat, asleep;
};

TEST_F(Level60, FiveMovesRightThenOneLeftPutsHerToSleep) {
    EXPECT_FLOAT_EQ(cat->x, 195);
    EXPECT_FLOAT_EQ(asleep->alpha, 0);
    markSounds();
    pet(4);
    EXPECT_TRUE(active()) << "four are not enough";
    pet(0);
    EXPECT_TRUE(active()) << "each touch's end starts the count over";
    tap(cat);
    EXPECT_TRUE(sounds().empty()) << "a tap does nothing";
    pet(5);
    EXPECT_FALSE(active());
    EXPECT_FLOAT_EQ(cat->alpha, 0);
    EXPECT_FLOAT_EQ(asleep->alpha, 1);
    EXPECT_EQ(sounds(), V{winS});
}

TEST_F(Level60, UpAndLeftCountsAndTheCountSurvivesATouchThatLeavesHer) {
    // Up and to the left by more than 35: counted (upward), and never a win at 0.
    touch(TouchPhase::Began, cat->x, cat->y);
    for (int i = 0; i < 5; ++i) touch(TouchPhase::Moved, cat->x - 36, cat->y - 10 - i);
    EXPECT_TRUE(active());
    // Then left again in the same touch: the count is 5 now.
    touch(TouchPhase::Moved, cat->x - 50, cat->y - 20);
    EXPECT_FALSE(active());
}

TEST_F(Level60, WithABoxOpenStrokesCountButDoNotWin) {
    openBox();
    touch(TouchPhase::Began, cat->x, cat->y);
    for (int i = 0; i < 5; ++i) touch(TouchPhase::Moved, cat->x + 40, cat->y);
    touch(TouchPhase::Moved, cat->x - 40, cat->y);
    EXPECT_FLOAT_EQ(cat->alpha, 1);
    closeBox();
    touch(TouchPhase::Moved, cat->x - 41, cat->y);
    EXPECT_FLOAT_EQ(asleep->alpha, 1);
}

TEST_F(Level60, TheSunIsWrongWhereverItGoes) {
    auto sun = image("graphics/sun.png");
    ASSERT_TRUE(sun);
    markSounds();
    drag(sun->x, sun->y, cat->x, cat->y);
    EXPECT_EQ(sounds(), V{loseS});
    // Over the cat it takes the touches there.
    stepMs(1000);
    pet(6);
    EXPECT_TRUE(active());
}

}  // namespace
}  // namespace levels051
