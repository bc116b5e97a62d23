// The top-bar tricks: level 26 (four presses of the settings button) and level 32 (the red
// button wins only with the sounds switched off in the settings box).
#include "Levels.h"

namespace levels026 {
namespace {

constexpr const char* cheerS = "audio/wowcroud.mp3";

class Level26 : public Levels {
protected:
    void SetUp() override {
        Levels::SetUp();
        enter(26);
    }
    void pressSettings() { tap(image("graphics/settings.png")); }
};

TEST_F(Level26, TheFourthPressWinsWithTheTapAndTheWinSoundAndNoBoxOpens) {
    for (int i = 1; i <= 3; ++i) {
        markSounds();
        pressSettings();
        EXPECT_EQ(sounds(), V{tapS}) << "press " << i;
        EXPECT_EQ(game::boxes::openCount(), 0u);
        EXPECT_TRUE(active());
    }
    markSounds();
    pressSettings();
    const double wonAt = eng::app().now();
    EXPECT_EQ(sounds(), (V{tapS, winS}));
    EXPECT_TRUE(won());
    EXPECT_EQ(game::boxes::openCount(), 0u) << "the settings box never opens in its own level";
    // A fifth press before the win box: nothing.
    markSounds();
    pressSettings();
    EXPECT_TRUE(sounds().empty());
    expectWinBoxAfterASecond(wonAt);
}

TEST_F(Level26, TheCountSurvivesABoxButNotAReset) {
    for (int i = 0; i < 3; ++i) pressSettings();
    // The help box open: the settings button neither sounds nor counts.
    tap(image("graphics/help.png"));
    ASSERT_FALSE(active());
    markSounds();
    pressSettings();
    EXPECT_TRUE(sounds().empty());
    closeBox();
    pressSettings();
    EXPECT_TRUE(won()) << "three presses, a box, then the fourth";

    enter(26);
    for (int i = 0; i < 3; ++i) pressSettings();
    reenter();
    for (int i = 0; i < 3; ++i) pressSettings();
    EXPECT_FALSE(won()) << "the rebuilt level counts from 0";
    pressSettings();
    EXPECT_TRUE(won());
}

TEST_F(Level26, TheColouredButtonsLoseAndLeaveTheCount) {
    pressSettings();
    for (const char* b : {"graphics/redbutton01.png", "graphics/bluebutton01.png", "graphics/greenbutton01.png",
                          "graphics/yellowbutton01.png"}) {
        markSounds();
        tap(image(b));
        EXPECT_EQ(sounds(), V{loseS}) << b;
    }
    for (int i = 0; i < 3; ++i) pressSettings();
    EXPECT_TRUE(won());
}

class Level32 : public Levels {
protected:
    void SetUp() override {
        Levels::SetUp();
        enter(32);
        eng::audio().reserveChannels(1);  // as start-up does: effects never play on the music's
    }
    void openSettings() { tap(image("graphics/settings.png")); }
    void pressSoundsSwitch() { tap(image("graphics/sounds.png")); }
    void closeSettings() { tap(image("graphics/close.png")); }
    void touchRed() { tap(image("graphics/redbutton01.png")); }
};

TEST_F(Level32, WithTheSoundsOnEveryButtonLoses) {
    for (const char* b : {"graphics/redbutton01.png", "graphics/bluebutton01.png", "graphics/greenbutton01.png",
                          "graphics/yellowbutton01.png"}) {
        markSounds();
        tap(image(b));
        EXPECT_EQ(sounds(), V{loseS}) << b;
        EXPECT_EQ(volumes(), std::vector<float>{1}) << "heard";
    }
    EXPECT_FALSE(won());
}

TEST_F(Level32, SoundsOffInTheSettingsBoxThenTheRedButtonWinsSilently) {
    openSettings();
    markSounds();
    touchRed();
    EXPECT_TRUE(sounds().empty()) << "dead while the box is open";
    pressSoundsSwitch();
    EXPECT_TRUE(game::G().soundtrick);
    EXPECT_EQ(value(game::values::soundsonoff), 1);
    closeSettings();
    ASSERT_TRUE(active());
    markSounds();
    touchRed();
    ASSERT_TRUE(won());
    wait(1100);
    EXPECT_EQ(sounds(), (V{winS, cheerS}));
    EXPECT_EQ(volumes(), (std::vector<float>{0, 0})) << "the win and the win box are silent";
    EXPECT_EQ(value(game::values::soundsonoff), 1) << "the level leaves the sounds off";
}

TEST_F(Level32, OnlyTheSoundsSwitchCounts) {
    // Off and on again before closing: the red button still loses.
    openSettings();
    pressSoundsSwitch();
    pressSoundsSwitch();
    closeSettings();
    touchRed();
    EXPECT_FALSE(won());
    // The music off, the sounds on: still a loss.
    openSettings();
    tap(image("graphics/music.png"));
    closeSettings();
    markSounds();
    touchRed();
    EXPECT_EQ(sounds(), V{loseS});
    EXPECT_FALSE(won());
}

}  // namespace
}  // namespace levels026
