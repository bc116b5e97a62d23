// Level 55: the face made happy by two drags and a turn of the device.
#include "support/LevelFixture.h"

namespace levels051 {
namespace {

using eng::TouchPhase;
using testsupport::LevelFixture;

class Level55 : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        enter(55);
        mouth = image("graphics/smile.png");
        eyes = image("graphics/eyes01.png");
        ASSERT_TRUE(mouth && eyes);
    }
    static void turn(const char* o) {
        eng::app().queueOrientation(o);
        eng::app().step();
    }
    // Picks the picture up at its centre and moves the finger to y, then lifts it there.
    void carry(const std::shared_ptr<eng::Image>& pic, float y) {
        touch(TouchPhase::Began, pic->x, pic->y);
        touch(TouchPhase::Moved, pic->x, y);
        touch(TouchPhase::Ended, pic->x, y);
        stepMs(1000);  // room on the channels for the next sound
    }
    void tapFace() { tap(320, 480 + 100); }  // inside the face, below both pictures
    std::shared_ptr<eng::Image> mouth, eyes;
};

TEST_F(Level55, EyesDownMouthUpTurnedThenTheFaceWins) {
    EXPECT_FLOAT_EQ(mouth->y, 530);
    EXPECT_FLOAT_EQ(eyes->y, 430);
    markSounds();
    tapFace();
    EXPECT_EQ(sounds(), V{loseS});
    // Up to 430 is not past the threshold: dropped there, wrong, and it stays.
    carry(mouth, 430);
    EXPECT_FLOAT_EQ(mouth->y, 430);
    EXPECT_EQ(sounds().back(), loseS);
    EXPECT_EQ(sounds().size(), 2u);
    // One unit further: it stops at once, though the finger goes on; the touch's end over
    // the face counts as a touch of the face, still wrong.
    touch(TouchPhase::Began, mouth->x, mouth->y);
    touch(TouchPhase::Moved, mouth->x, 429);
    touch(TouchPhase::Moved, mouth->x, 300);
    EXPECT_FLOAT_EQ(mouth->y, 429);
    touch(TouchPhase::Ended, 320, 580);
    EXPECT_EQ(sounds().size(), 3u);
    stepMs(1000);
    // The mouth, done, now lets touches through to the eyes beneath it.
    carry(eyes, 531);
    EXPECT_FLOAT_EQ(eyes->y, 531);
    carry(mouth, 700);
    EXPECT_FLOAT_EQ(mouth->y, 429) << "no longer draggable";
    turn("portraitUpsideDown");
    turn("portrait");  // turning back keeps the turn
    markSounds();
    tapFace();
    EXPECT_EQ(sounds(), V{winS});
    EXPECT_FALSE(active());
}

TEST_F(Level55, TheTurnCountsFirstAndWithABoxOpen) {
    openBox();
    turn("portraitUpsideDown");
    closeBox();
    touch(TouchPhase::Began, eyes->x, eyes->y);
    touch(TouchPhase::Moved, eyes->x, 540);
    touch(TouchPhase::Ended, 320, 620);  // over the face: the win needs the mouth still
    EXPECT_TRUE(active());
    stepMs(1000);
    touch(TouchPhase::Began, mouth->x, mouth->y);
    touch(TouchPhase::Moved, mouth->x, 400);
    markSounds();
    // The drag that completes the last condition ends over the face: that touch wins.
    touch(TouchPhase::Ended, 320, 590);
    EXPECT_EQ(sounds(), V{winS});
}

TEST_F(Level55, WithABoxOpenThePicturesStandStill) {
    openBox();
    markSounds();
    carry(mouth, 300);
    EXPECT_FLOAT_EQ(mouth->y, 530);
    EXPECT_TRUE(sounds().empty());
}

}  // namespace
}  // namespace levels051
