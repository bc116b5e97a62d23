// The three confirm boxes and the settings box with the switch rule.
#include "FrameFixture.h"
#include "services/switches.h"

namespace frame {
namespace {

using game::G;
namespace values = game::values;

class ConfirmBoxTest : public FrameTest {};

// One row is one top bar button in one language, with the question it must ask and what Yes must
// lead to from level 8.
struct ConfirmCase {
    const char* button;
    int language;
    const char* question;
    // A pointer to member, so G().*c.flag reads the row's own flag from the live game state.
    bool game::GameState::*flag;
    std::string goesTo;
    // What gameActive must be in the very frame of the Yes. Level select alone leaves it false, so
    // the level stays deaf while it fades out.
    bool activeAfterYes;
    // The level number in storage after Yes: leaving for the menu or the level select stores 0,
    // while a reset keeps 8 for the re-entry scene to read.
    int storedAfterYes;
};

const ConfirmCase kConfirm[] = {
    {"graphics/home.png", 2, "Back to menu?", &game::GameState::backtoMenu, "menu", true, 0},
    {"graphics/home.png", 1, "Επιστροφή στο μενού;", &game::GameState::backtoMenu, "menu", true, 0},
    {"graphics/levels.png", 2, "Level select?", &game::GameState::backtoLevels, "levels", false, 0},
    {"graphics/levels.png", 3, "Level select R?", &game::GameState::backtoLevels, "levels", false, 0},
    {"graphics/reset.png", 2, "Level reset?", &game::GameState::resetthelevel, "helpreload", true, 8},
    {"graphics/reset.png", 1, "Επανεκκίνηση πίστας;", &game::GameState::resetthelevel, "helpreload", true, 8},
};

TEST_F(ConfirmBoxTest, NoReturnsToTheLevelAsItWas) {
    for (const auto& c : kConfirm) {
        SCOPED_TRACE(c.question);
        write(values::languagechosen, c.language);
        enter(8);
        // Kept so that its address can be compared later: a reloaded level would look the same but
        // be another object.
        auto* lvl = level();
        tap(image("graphics/earth.png"));  // something for the level to remember: a wrong move
        tap(topBar(c.button));
        auto q = text(c.question);
        // A failed ASSERT ends the whole test, so the remaining rows do not run; the trace names
        // the row that stopped it.
        ASSERT_TRUE(q);
        EXPECT_EQ(q->fillColor, (eng::Color{1, 0, 0, 1}));
        EXPECT_FALSE(G().gameActive);
        // The level is held: its puzzle takes nothing while the box is open.
        tap(image("graphics/alien.png"));
        EXPECT_EQ(lvl->taps, 0);
        eng::audio().clearPlays();
        tap(buttonOf(image("graphics/close.png")));
        EXPECT_EQ(plays("audio/touch1.mp3"), 1);
        EXPECT_FALSE(text(c.question));
        EXPECT_FALSE(image("graphics/apply.png"));
        EXPECT_FALSE(G().*c.flag);
        EXPECT_TRUE(G().gameActive);
        // If No had asked the level to leave, these frames would give the level's poll time to act
        // on it.
        frames(30);
        EXPECT_EQ(level(), lvl) << "still the same level";
        tap(image("graphics/alien.png"));
        EXPECT_EQ(lvl->taps, 1);
        // Leaves the level, so that the next row's enter(8) comes in from another scene.
        eng::app().scenes.gotoScene("menu");
        settle();
    }
}

TEST_F(ConfirmBoxTest, YesSetsTheFlagAndTheLevelLeavesAtTheNextFrame) {
    for (const auto& c : kConfirm) {
        SCOPED_TRACE(c.question);
        write(values::languagechosen, c.language);
        enter(8);
        tap(topBar(c.button));
        auto yes = buttonOf(image("graphics/apply.png"));
        // Only the first half of a tap: the flag must still be clear while the finger is down.
        touch(eng::TouchPhase::Began, centre(yes));
        EXPECT_FALSE(G().*c.flag) << "acts on release";
        eng::audio().clearPlays();
        eng::app().queueTouch(1, eng::TouchPhase::Ended, centre(yes).x, centre(yes).y);
        frames(1);  // the press, inside input, before the poll of this frame
        EXPECT_EQ(plays("audio/touch1.mp3"), 1);
        EXPECT_FALSE(text(c.question));
        EXPECT_EQ(G().gameActive, c.activeAfterYes);
        // The scene manager already names the destination in this frame although the fade may
        // still be running, hence the settling afterwards.
        EXPECT_EQ(current(), c.goesTo);
        EXPECT_EQ(read(values::playinglevel), c.storedAfterYes);
        // The first settle covers the way out of the level; for a reset, the second covers the
        // re-entry scene's own move back into level 8.
        settle();
        settle();
        if (c.goesTo == "helpreload") {
            EXPECT_EQ(current(), "levels.level8");
        }
        eng::app().scenes.gotoScene("menu");
        settle();
    }
}

TEST_F(ConfirmBoxTest, AfterLevelSelectYesTheLevelTakesNothingUntilItHasLeft) {
    enter(8);
    tap(topBar("graphics/levels.png"));
    // Fetched before Yes is pressed: afterwards the level select is the current scene and level()
    // would return null.
    auto* lvl = level();
    auto yes = buttonOf(image("graphics/apply.png"));
    touch(eng::TouchPhase::Began, centre(yes));
    touch(eng::TouchPhase::Ended, centre(yes));
    // Drops the Yes button's own sound, so any touch sound counted below would come from the two
    // taps that must be ignored.
    eng::audio().clearPlays();
    // The leaving level is still on screen, fading out.
    ASSERT_TRUE(eng::app().scenes.changing());
    tap(image("graphics/alien.png", lvl->viewPtr()));
    tap(topBar("graphics/help.png"));
    EXPECT_EQ(plays("audio/touch1.mp3"), 0);
    // Zero shows two things: the confirm box has closed, and the help button has not opened a box
    // of its own.
    EXPECT_EQ(game::boxes::openCount(), 0u);
}

class SettingsBoxTest : public FrameTest {
protected:
    // In both stored settings 1 means off and 0 means on. They are written before the level is
    // entered, so the box finds them in place when it opens.
    void open(int m, int s) {
        write(values::musiconoff, m);
        write(values::soundsonoff, s);
        enter(8);
        // The tap sound's file doubles as the music here, so clearPlays at the end is needed:
        // without it, counts of that path would include the music's start.
        music_ = eng::audio().loadStream("audio/touch1.mp3");
        eng::audio().play(music_, {1, -1});
        // The test pauses the music itself because opening the box is expected to leave the
        // channels as they are.
        if (m == 1) eng::audio().pause(1);
        tap(topBar("graphics/settings.png"));
        eng::audio().clearPlays();
    }
    // The search is limited to the overlay, where the box lives, and is made anew at each call, so
    // the result fits the box as it is now.
    eng::ObjectPtr musicSwitch() { return buttonOf(image("graphics/music.png", overlay())); }
    eng::ObjectPtr soundsSwitch() { return buttonOf(image("graphics/sounds.png", overlay())); }
    static float volume(int ch) { return eng::audio().getVolume(ch); }
    eng::SoundHandle music_;
};

TEST_F(SettingsBoxTest, OpeningShowsTheStoredSettingsAndChangesNoChannel) {
    struct Case {
        int m, s;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
        // Puts both settings into the failure label: music off with sounds on shows as 10, the
        // reverse as 1.
        SCOPED_TRACE(c.m * 10 + c.s);
        G().musictrick = G().soundtrick = c.m == 0;  // the opposite of what the box finds
        open(c.m, c.s);
        ASSERT_TRUE(text("Settings"));
        EXPECT_FLOAT_EQ(musicSwitch()->alpha, c.m == 1 ? 0.5f : 1);
        EXPECT_FLOAT_EQ(soundsSwitch()->alpha, c.s == 1 ? 0.5f : 1);
        EXPECT_EQ(G().musictrick, c.m == 1);
        EXPECT_EQ(G().soundtrick, c.s == 1);
        EXPECT_EQ(eng::audio().isChannelPaused(1), c.m == 1);
        // Full volume is expected even where the sounds are stored as off: opening the box shows
        // the setting and does not apply it.
        for (int ch = 1; ch <= 8; ++ch) EXPECT_EQ(volume(ch), 1);
        eng::app().scenes.gotoScene("menu");
        settle();
    }
}

TEST_F(SettingsBoxTest, TheSoundsSwitchSilencesEffectsOnlyAndTwoPressesRestoreAll) {
    open(0, 0);
    tap(soundsSwitch());
    // An ASSERT, because the lines below index the first play and must not run on an empty list.
    ASSERT_EQ(eng::audio().plays().size(), 1u);
    EXPECT_EQ(eng::audio().plays()[0].path, "audio/touch1.mp3");
    EXPECT_EQ(eng::audio().plays()[0].volume, 1) << "the tap starts before the volumes change";
    // The engine picks the channel of the tap sound, so the test reads it from the play record.
    const int tapChannel = eng::audio().plays()[0].channel;
    EXPECT_EQ(volume(tapChannel), 0) << "and is silenced at once";
    for (int ch = 2; ch <= 8; ++ch) EXPECT_EQ(volume(ch), 0);
    EXPECT_EQ(volume(1), 1);
    EXPECT_TRUE(eng::audio().isChannelPlaying(1));
    EXPECT_TRUE(G().soundtrick);
    EXPECT_FLOAT_EQ(soundsSwitch()->alpha, 0.5f);
    EXPECT_EQ(read(values::soundsonoff), 1);

    tap(soundsSwitch());
    for (int ch = 2; ch <= 8; ++ch) EXPECT_EQ(volume(ch), 1);
    EXPECT_FALSE(G().soundtrick);
    EXPECT_FLOAT_EQ(soundsSwitch()->alpha, 1);
    EXPECT_EQ(read(values::soundsonoff), 0);
    // One sound for each press, including the one that turned the sounds off, as that play starts
    // before its channel is silenced.
    EXPECT_EQ(plays("audio/touch1.mp3"), 2);
}

TEST_F(SettingsBoxTest, TheMusicSwitchPausesChannelOneOnlyAndTheNextScreensKeepIt) {
    open(0, 0);
    tap(musicSwitch());
    EXPECT_TRUE(eng::audio().isChannelPaused(1));
    EXPECT_TRUE(G().musictrick);
    EXPECT_FLOAT_EQ(musicSwitch()->alpha, 0.5f);
    EXPECT_EQ(read(values::musiconoff), 1);
    // Music is switched by pausing, not by volume, so every channel stays at 1.
    for (int ch = 1; ch <= 8; ++ch) EXPECT_EQ(volume(ch), 1);
    EXPECT_EQ(plays("audio/touch1.mp3"), 1);

    tap(musicSwitch());
    EXPECT_TRUE(eng::audio().isChannelPlaying(1));
    EXPECT_FALSE(G().musictrick);
    EXPECT_EQ(read(values::musiconoff), 0);
    // A third press turns the music off again, so that the box closes on a paused channel and the
    // reload below has something to preserve.
    tap(musicSwitch());

    // Close: the level is free again; the next level leaves the music paused.
    tap(buttonOf(image("graphics/close.png")));
    EXPECT_TRUE(G().gameActive);
    EXPECT_FALSE(text("Settings"));
    EXPECT_FALSE(G().backtoMenu || G().backtoLevels || G().resetthelevel || G().cangoNext);
    // Raised by hand in place of a Yes in the reset box; the level's poll finds it and leaves
    // through the re-entry scene, hence two settles.
    G().resetthelevel = true;
    settle();
    settle();
    EXPECT_TRUE(eng::audio().isChannelPaused(1));
}

TEST_F(SettingsBoxTest, TheSwitchRuleIsTheSameOffTheLevel) {
    // The title menu uses the same rule on its own switches.
    auto sw = eng::newImage(nullptr, "graphics/sounds.png", 100, 100, 70, 76);
    game::SoundBank sounds;
    game::switches::showSounds(*sw, 1);
    EXPECT_TRUE(G().soundtrick);
    // pressSounds takes the setting as it is and returns the new one, so the caller carries the
    // value along: 1 becomes 0 here, and the next press makes it 1 again.
    int s = game::switches::pressSounds(*sw, 1, sounds);
    EXPECT_EQ(s, 0);
    EXPECT_FLOAT_EQ(sw->alpha, 1);
    EXPECT_EQ(volume(5), 1);
    s = game::switches::pressSounds(*sw, s, sounds);
    EXPECT_EQ(s, 1);
    EXPECT_EQ(volume(8), 0);
    EXPECT_EQ(volume(1), 1);
    EXPECT_EQ(plays("audio/touch1.mp3"), 2);
}

}  // namespace
}  // namespace frame
