// The levels on the frame clock: 28 (the falling ball), 42 (the flashing buttons), 44 (the
// windmill's spin), 49 (Morse on the tick counter) and 50 (the rain cloud).
#include "Levels.h"

namespace levels026 {
namespace {

using eng::TouchPhase;

class Level28 : public Levels {
protected:
    void SetUp() override {
        Levels::SetUp();
        enter(28);
        ball = image("graphics/soccer01.png");
        nail = image("graphics/nail01.png");
        ASSERT_TRUE(ball && nail);
    }
    // The space between the ball's lower edge and the nail's upper one, each 100 from its
    // picture's middle. It shrinks as the ball falls and is 0 when they meet.
    float gap() const { return (nail->y - 100) - (ball->y + 100); }
    std::shared_ptr<eng::Image> ball, nail;
    static constexpr const char* notice =
        "Oops! The ball is gone!\nTouch the << reset >> button\nat the top of the screen!";
};

TEST_F(Level28, TheBallFallsAUnitAFrameFromCreateAndIsLostAtTheNail) {
    EXPECT_FLOAT_EQ(ball->rotation, -45);
    EXPECT_GT(200 - gap(), 0) << "already falling while the level faded in";
    markSounds();
    // The second condition ends the loop if the ball passes the nail while still visible, so the
    // check of the gap below fails instead of the loop running on.
    while (ball->alpha > 0 && gap() > -10) {
        const float before = ball->y;
        step();
        // The frame that loses the ball is left out, because only a visible ball has to have moved
        // by exactly one.
        if (ball->alpha > 0) {
            EXPECT_FLOAT_EQ(ball->y, before + 1);
        }
    }
    EXPECT_FLOAT_EQ(gap(), 0) << "lost the moment it reaches the nail";
    EXPECT_FLOAT_EQ(nail->alpha, 0);
    EXPECT_TRUE(sounds().empty()) << "no lose sound";
    auto n = text(notice);
    ASSERT_TRUE(n);
    EXPECT_FLOAT_EQ(n->x, 320);
    EXPECT_FLOAT_EQ(n->y, 480);
    EXPECT_TRUE(active());
    // Turning the device now would have saved a falling ball; once the ball is lost it must change
    // nothing.
    turnOver();
    EXPECT_FALSE(won()) << "too late";
}

// The sounds are marked before the turn, so the empty list at the end covers the win itself and
// the second turn alike.
TEST_F(Level28, TurningUpsideDownSavesTheBallAndWinsSilently) {
    step(30);
    markSounds();
    turn("portraitUpsideDown");
    // Taken directly after the winning turn, because the win box is timed from this moment and the
    // steps below move the clock on.
    const double wonAt = eng::app().now();
    EXPECT_TRUE(won());
    const float y = ball->y;
    step(10);
    // Ten frames at 5 units each, and y falls because up is the smaller value.
    EXPECT_FLOAT_EQ(ball->y, y - 50) << "climbing 5 a frame";
    turn("portrait");
    turn("portraitUpsideDown");
    EXPECT_TRUE(sounds().empty());
    expectWinBoxAfterASecond(wonAt);
}

// A turn made while a box is open is neither obeyed nor kept for later. The ball goes on falling,
// is lost behind the box, and the notice is there once the box is closed.
TEST_F(Level28, ATurnWithABoxOpenIsLostWhileTheBallFallsOn) {
    openBox();
    const float y = ball->y;
    turn("portraitUpsideDown");
    EXPECT_FALSE(won());
    EXPECT_GT(ball->y, y);
    wait(4000);
    EXPECT_FLOAT_EQ(ball->alpha, 0) << "lost while the box was open";
    closeBox();
    EXPECT_TRUE(text(notice));
}

// The four buttons light in the order of the vector: 0 red, 1 blue, 2 green, 3 yellow. The times
// below are counted from builtAt, so toLit(0) aims at 3500 and toLit(3) at 9500, each in the
// middle of a lit second.
class Level42 : public Levels {
protected:
    void SetUp() override {
        Levels::SetUp();
        enter(42);
        for (const char* b : {"graphics/redbutton01.png", "graphics/bluebutton01.png", "graphics/greenbutton01.png",
                              "graphics/yellowbutton01.png"})
            buttons.push_back(image(b));
    }
    // To the middle of button i's lit second, counted from the build.
    void toLit(int i) { stepMs(builtAt + 3000 + 2000 * i + 500 - eng::app().now()); }
    // Aims 50 past the ten-second mark, so the frame on which the notice is due has already run.
    void toEnd() { stepMs(builtAt + 10000 + 50 - eng::app().now()); }
    std::vector<std::shared_ptr<eng::Image>> buttons;
    static constexpr const char* notice = "Touch faster!\nTouch the << reset >> button\nat the top of the screen!";
};

TEST_F(Level42, EachButtonIsLitForOneSecondOnTheScheduleFromTheBuild) {
    for (auto& b : buttons) EXPECT_FLOAT_EQ(b->alpha, 0);
    const double lit[] = {3000, 5000, 7000, 9000};
    for (int i = 0; i < 4; ++i) {
        // Looks 20 before the button is due to light and, after the next step, 20 after it, which
        // pins the start of the flash between two close points.
        stepMs(builtAt + lit[i] - 20 - eng::app().now());
        EXPECT_FLOAT_EQ(buttons[size_t(i)]->alpha, 0) << i;
        stepMs(40);
        EXPECT_FLOAT_EQ(buttons[size_t(i)]->alpha, 1) << i;
        stepMs(960);
        EXPECT_FLOAT_EQ(buttons[size_t(i)]->alpha, 0) << i;
    }
}

// Yellow, the fourth, completes the run and plays no sound beyond its own. Going on to the end
// shows that the win also calls off the notice.
TEST_F(Level42, AllFourInOrderWinOnYellowAndNoNoticeFollows) {
    markSounds();
    for (int i = 0; i < 4; ++i) {
        toLit(i);
        tap(buttons[size_t(i)]);
        EXPECT_FLOAT_EQ(buttons[size_t(i)]->alpha, 0) << "dark once touched";
    }
    EXPECT_EQ(sounds(), (V{winS, winS, winS, winS}));
    EXPECT_TRUE(won());
    toEnd();
    EXPECT_FALSE(text(notice));
}

TEST_F(Level42, AMissSpoilsTheRunAndTheNoticeComesAtTenSeconds) {
    struct Case {
        std::vector<int> touched;
        V sounds;
    };
    // One missed button spoils all that follow: without red, the other three lose although each is
    // lit when touched; with red but without blue, the first wins and the last two lose. The empty
    // row shows that the notice comes without any touch.
    const Case cases[] = {
        {{}, {}},
        {{1, 2, 3}, {loseS, loseS, loseS}},  // red missed
        {{0, 2, 3}, {winS, loseS, loseS}},   // blue missed
    };
    for (const auto& c : cases) {
        enter(42);
        // SetUp has already filled the vector, and push_back alone would leave the previous
        // entry's buttons at the indexes used below.
        buttons.clear();
        for (const char* b : {"graphics/redbutton01.png", "graphics/bluebutton01.png", "graphics/greenbutton01.png",
                              "graphics/yellowbutton01.png"})
            buttons.push_back(image(b));
        markSounds();
        for (int i : c.touched) {
            toLit(i);
            tap(buttons[size_t(i)]);
        }
        // Two frames before the mark there must be no notice, and just after it there must be one,
        // so the notice can come neither early nor late by much.
        stepMs(builtAt + 10000 - 2 * eng::App::frameMs - eng::app().now());
        EXPECT_FALSE(text(notice));
        toEnd();
        EXPECT_EQ(sounds(), c.sounds);
        auto n = text(notice);
        ASSERT_TRUE(n);
        // The notice's top edge, its middle less half its height, is 100 below the red button's
        // middle.
        EXPECT_NEAR(n->y - n->height() / 2, buttons[0]->y + 100, 0.5) << "under the red button's place";
        EXPECT_FALSE(won());
        EXPECT_TRUE(active());
    }
}

TEST_F(Level42, ABoxOpenThroughTwoFlashesKillsTheirTouchesButNotTheSchedule) {
    openBox();
    toLit(0);
    markSounds();
    tap(buttons[0]);
    EXPECT_TRUE(sounds().empty());
    // Blue's whole flash passes while the box is still open.
    toLit(2);
    closeBox();
    tap(buttons[2]);
    // Green is lit and the box is closed, so the touch gets through, but red and blue were missed
    // and it loses.
    EXPECT_EQ(sounds(), V{loseS});
    // A touch held across the going out does not reach the dark button.
    toLit(3);
    touch(TouchPhase::Began, buttons[3]->x, buttons[3]->y);
    // From 9500 to 10100, past the end of yellow's second at 10000, so the finger is lifted over a
    // dark button.
    stepMs(600);
    markSounds();
    touch(TouchPhase::Ended, buttons[3]->x, buttons[3]->y);
    EXPECT_TRUE(sounds().empty());
    toEnd();
    EXPECT_TRUE(text(notice));
}

// The reset comes at 5500 of the first run. toLit(0) can aim at 3500 of the second only because
// builtAt moves to the new build.
TEST_F(Level42, AResetStartsTheScheduleAgain) {
    toLit(1);
    reenter();
    buttons.clear();
    for (const char* b : {"graphics/redbutton01.png", "graphics/bluebutton01.png"}) buttons.push_back(image(b));
    EXPECT_FLOAT_EQ(buttons[1]->alpha, 0);
    toLit(0);
    EXPECT_FLOAT_EQ(buttons[0]->alpha, 1);
}

class Level44 : public Levels {
protected:
    void SetUp() override {
        Levels::SetUp();
        enter(44);
        windmill = image("graphics/windmill01.png");
        ASSERT_TRUE(windmill);
    }
    std::shared_ptr<eng::Image> windmill;
};

TEST_F(Level44, FourTurnsSpinTheWindmillUprightAndTheBoxOpensAsTheSpinEnds) {
    EXPECT_FLOAT_EQ(windmill->rotation, 90);
    // Three of the four turns needed. The landscape and portrait changes that follow must not
    // supply the fourth, which comes with the next upside-down turn.
    for (int i = 0; i < 3; ++i) turnOver();
    // Other orientations in between do not count.
    turn("landscapeLeft");
    turn("portrait");
    EXPECT_FALSE(won());
    markSounds();
    turn("portraitUpsideDown");
    const double wonAt = eng::app().now();
    EXPECT_EQ(sounds(), V{winS});
    EXPECT_TRUE(won());
    // A constant rate: no easing at either end.
    for (double part : {0.25, 0.5, 0.75}) {
        stepMs(wonAt + 4000 * part - eng::app().now());
        // The spin covers 450 degrees in 4000, from 90 to -360. The three parts give -22.5, -135
        // and -247.5; with easing they would miss these by more than the 3 degrees allowed for
        // whole frames.
        EXPECT_NEAR(windmill->rotation, 90 - 450.0 * part, 3) << part;
    }
    stepMs(wonAt + 4000 - eng::App::frameMs - eng::app().now());
    // The playing level moves on to 45 as the spin ends, so a 44 one frame before that and a 45
    // just after it mark the moment.
    EXPECT_EQ(value(game::values::playinglevel), 44) << "no box before the spin ends";
    step(2);
    EXPECT_NEAR(windmill->rotation, -360, 0.01);
    EXPECT_EQ(value(game::values::playinglevel), 45);
}

TEST_F(Level44, TurnsCountWithABoxOpen) {
    openBox();
    for (int i = 0; i < 4; ++i) turnOver();
    EXPECT_TRUE(won());
    turnOver();  // a fifth does nothing more
    // A little longer than the spin of 4000, with the fifth turn inside it; had that turn started
    // the spin again or counted twice, the level would not stand at 45.
    wait(4100);
    EXPECT_EQ(value(game::values::playinglevel), 45);
}

class Level49 : public Levels {
protected:
    void SetUp() override {
        Levels::SetUp();
        enter(49);
        red = image("graphics/redbutton01.png");
        ASSERT_TRUE(red);
    }
    // A press of `ticks` frames of the tick timer: it starts on the began frame's next one.
    void press(int ticks) { hold(at(red), ticks + 1); }
    std::shared_ptr<eng::Image> red;
};

// More than 20 ticks make a dash and fewer than 20 a dot, so 21, 19, 21 lie right at the limit on
// both sides. Only the third press adds a win sound.
TEST_F(Level49, DashDotDashWinsAtTheEndOfTheThirdPress) {
    markSounds();
    press(21);
    press(19);
    EXPECT_FALSE(won());
    press(21);
    EXPECT_EQ(sounds(), (V{tapS, tapS, tapS, winS}));
    EXPECT_TRUE(won());
}

// Exactly 20 is neither dash nor dot. After it the 19 also loses, because the pattern waits for
// its first dash again, and then 21, 1 and 30 win, which shows that a dot may be very short and a
// dash longer than needed.
TEST_F(Level49, TwentyTicksFailAtEveryStepAndStartThePatternOver) {
    // At each step, a press of exactly 20 loses; the next press is the first dash again.
    const std::vector<std::vector<int>> before = {{}, {21}, {21, 19}};
    for (const auto& b : before) {
        enter(49);
        red = image("graphics/redbutton01.png");
        for (int t : b) press(t);
        markSounds();
        press(20);
        EXPECT_EQ(sounds(), (V{tapS, loseS})) << b.size();
        press(19);
        EXPECT_EQ(sounds(), (V{tapS, loseS, tapS, loseS})) << "a dot is no first dash";
        press(21);
        press(1);
        press(30);
        EXPECT_TRUE(won()) << b.size();
    }
}

TEST_F(Level49, APressEndsWhereverTheFingerIsLiftedAndATouchFromElsewhereIsJudgedAtZero) {
    // Slides off the button and is lifted elsewhere: judged by its length.
    touch(TouchPhase::Began, red->x, red->y);
    touch(TouchPhase::Moved, 600, 900);
    // These frames have to make the press longer than 20 ticks: it is the first dash, and the dot
    // and the dash that follow win only if it was accepted.
    step(20);
    touch(TouchPhase::Ended, 600, 900);
    // Began beside the button, lifted over it: judged with 0 ticks, a dot.
    markSounds();
    touch(TouchPhase::Began, 600, 900);
    touch(TouchPhase::Ended, red->x, red->y);
    EXPECT_TRUE(sounds().empty()) << "a pass, and no press sound";
    press(25);
    EXPECT_TRUE(won());
}

// The second finger comes down and goes up while the first still holds. Had its lift ended the
// press, the count would have been well under 20 and the lose sound would show in the list marked
// here.
TEST_F(Level49, ASecondFingerStartsNoSecondTimerAndTheFirstStillEndsThePress) {
    touch(TouchPhase::Began, red->x, red->y, 1);
    step(5);
    markSounds();
    touch(TouchPhase::Began, red->x, red->y, 2);
    EXPECT_TRUE(sounds().empty());
    step(5);
    touch(TouchPhase::Ended, red->x, red->y, 2);
    step(15);
    touch(TouchPhase::Ended, red->x, red->y, 1);
    EXPECT_TRUE(sounds().empty()) << "one dash of 26 ticks, counted once a frame";
    press(5);
    press(21);
    EXPECT_TRUE(won());
}

// If the old count or its timer lived on after the reset, the 19 frames below would pass 20 and be
// taken for a dash; the lose sound shows that they start from 0.
TEST_F(Level49, LeavingWithAPressHeldStopsTheTimer) {
    touch(TouchPhase::Began, red->x, red->y);
    step(10);
    reenter();
    red = image("graphics/redbutton01.png");
    markSounds();
    press(19);
    EXPECT_EQ(sounds(), (V{tapS, loseS})) << "a fresh count: 19 is no dash";
}

// The glass is two pictures, empty and full, and a win is seen as the one giving way to the other.
class Level50 : public Levels {
protected:
    void SetUp() override {
        Levels::SetUp();
        enter(50);
        cloud = image("graphics/cloud01.png");
        drops = image("graphics/stales01.png");
        empty = image("graphics/potiri01.png");
        full = image("graphics/potiri02.png");
        ASSERT_TRUE(cloud && drops && empty && full);
    }
    std::shared_ptr<eng::Image> cloud, drops, empty, full;
};

TEST_F(Level50, RainAtTheHundredthTickAndTheWinAtTheTwoHundredthWithTheFingerDown) {
    markSounds();
    touch(TouchPhase::Began, cloud->x, cloud->y);
    EXPECT_EQ(sounds(), V{tapS});
    // The count starts on the frame after the one that began the touch, so 99 steps are 99 ticks,
    // and the next step brings the rain.
    step(99);
    EXPECT_FLOAT_EQ(drops->alpha, 0) << "99 ticks";
    step();
    EXPECT_FLOAT_EQ(drops->alpha, 1) << "100 ticks";
    // Sliding off the cloud goes on filling.
    touch(TouchPhase::Moved, 600, 900);
    // Sending the move takes a frame too, so the count is 100 + 1 + 98 = 199 here, one tick short
    // of the win.
    step(98);
    EXPECT_FALSE(won());
    // Taken before the step, with one frame added, because the win falls at the end of the frame
    // about to run.
    const double wonAt = eng::app().now() + eng::App::frameMs;
    step();
    EXPECT_TRUE(won());
    EXPECT_FLOAT_EQ(full->alpha, 1);
    EXPECT_FLOAT_EQ(empty->alpha, 0);
    touch(TouchPhase::Ended, 600, 900);
    EXPECT_FLOAT_EQ(drops->alpha, 1) << "the release after the win changes nothing";
    expectWinBoxAfterASecond(wonAt);
    // That release still ended the press: the cloud keeps no touch, and the box's button
    // takes the next one.
    tap(byId("gonextlevel"));
    settle();
    EXPECT_EQ(scene(), game::LevelScene::sceneName(51));
}

TEST_F(Level50, LiftingEarlyTakesTheRainAwayAndTheCountStartsOver) {
    // The first frame of a hold does not count, so this is 150 ticks: past 100, so the rain had
    // started, and the lift takes it away.
    hold(at(cloud), 151);
    EXPECT_FLOAT_EQ(drops->alpha, 0);
    hold(at(cloud), 150);
    EXPECT_FALSE(won()) << "150 + 150 is no glass: each press counts from 0";
    // 201 frames give the 200 ticks that fill the glass in a single press.
    hold(at(cloud), 201);
    EXPECT_TRUE(won());
}

}  // namespace
}  // namespace levels026
