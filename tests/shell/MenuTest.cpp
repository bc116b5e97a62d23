/*
 * Starts the game with chosen saved values, brings it to its menu scene and works that menu by
 * taps on objects found through an image path, an id or a text. Results are read from the scene
 * name, the saved values, the audio channels and their play records, the trace and the shared
 * state in game::G(). Tests that loop over cases call afresh() first, so that no case inherits
 * files or state from the one before. Values the menu looks at when it shows have to be written
 * before launch() or before revisit(), which leaves the menu and returns to it.
 */
#include <SDL_log.h>

#include "Rewards.h"
#include "ShellTest.h"
#include "Start.h"
#include "engine/sdk/Sdk.h"

namespace shelltest {
namespace {

constexpr const char* kMusic = "audio/brittlerille.mp3";

class MenuTest : public ShellTest {
protected:
    // The image found is a child of the button, so the button is reached through parent(). The
    // result is null when the image is not on screen or its parent is not an ImageButton.
    std::shared_ptr<eng::ImageButton> switchOf(const char* image) {
        auto img = findByImage(image);
        return img ? std::dynamic_pointer_cast<eng::ImageButton>(img->parent()->shared_from_this()) : nullptr;
    }
    // Leaves the menu for the level select and comes back: a second show of a fresh menu.
    void revisit() {
        // A failing ASSERT returns from this helper only. The calling test goes on, so its own
        // checks still run after a visit that broke off.
        ASSERT_TRUE(tapId("gotolevels"));
        settle();
        ASSERT_EQ(scene(), "levels");
        ASSERT_TRUE(tapObject(findByImage("graphics/home.png")));
        settle();
        ASSERT_EQ(scene(), "menu");
    }
};

TEST_F(MenuTest, NoLevelInProgressKeepsTheMenu) {
    for (int playing : {0, 116}) {
        SCOPED_TRACE(playing);
        // Both numbers need a clean start, or the second pass would run on the files of the first.
        afresh();
        returningPlayer(1, playing);
        launch();
        EXPECT_EQ(scene(), "menu");
        EXPECT_TRUE(shows("Tavrello!"));
    }
}

TEST_F(MenuTest, LevelInProgressIsEnteredWithAShortFade) {
    returningPlayer(2, 2);
    // Started without launch() so that the frames can be stepped one at a time and the loop can
    // stop on the frame where the scene becomes level 2.
    game::start();
    // Through the pass-through scenes to the menu's show.
    for (int i = 0; i < 20 && scene() != "levels.level2"; ++i) step();
    // The loop also ends after 20 steps without reaching the level, so the scene is checked again
    // here.
    ASSERT_EQ(scene(), "levels.level2");
    // Asked for in the menu's show, the effect starts with the next frame.
    step();
    expectEffect("menu", "levels.level2", eng::EffectKind::Fade, 50);
}

// After the last win the level in progress is one past the last level: there is none to enter.
TEST_F(MenuTest, ALevelInProgressBeyondTheLastLeavesTheMenuWorking) {
    const int missing = kLastLevel + 1;
    returningPlayer(2, missing);
    launch();
    EXPECT_EQ(scene(), "menu");
    // The menu leaves the stored number as it is and does not pull it back to kLastLevel.
    EXPECT_EQ(value(v::playinglevel), missing);
    EXPECT_TRUE(tapId("gotolevels"));
    settle();
    EXPECT_EQ(scene(), "levels");
}

TEST_F(MenuTest, MusicStartsOnChannelOneOnEveryShowFromOneHandleAndFollowsTheSetting) {
    toMenu(2);
    ASSERT_NE(eng::audio().soundOn(1), nullptr);
    // Kept to compare with the sound after later visits: the same pointer shows that the menu
    // replays one handle instead of loading the file again.
    auto music = eng::audio().soundOn(1);
    EXPECT_EQ(music->path, kMusic);
    EXPECT_TRUE(music->stream);
    // Default setting: music off, so it is paused as soon as it starts.
    EXPECT_TRUE(eng::audio().isChannelPaused(1));
    revisit();
    EXPECT_EQ(eng::audio().soundOn(1), music);
    EXPECT_TRUE(eng::audio().isChannelPaused(1));

    // Music on: a visit of the menu plays it.
    writeValue(v::musiconoff, 0);
    // The setting was written behind the menu's back, so it takes a new show for the menu to read
    // it. Stored 0 means on and 1 means off.
    revisit();
    EXPECT_EQ(eng::audio().soundOn(1), music);
    EXPECT_TRUE(eng::audio().isChannelPlaying(1));
    int plays = 0;
    for (auto& p : eng::audio().plays())
        if (p.path == kMusic) {
            ++plays;
            EXPECT_EQ(p.channel, 1);
            EXPECT_EQ(p.loops, -1);
        }
    // The checks in the loop would pass with no record at all, so at least one play of the music
    // is required.
    EXPECT_GE(plays, 1);
}

TEST_F(MenuTest, SoundsOffOnShowSilencesChannelsTwoToEight) {
    returningPlayer(1);
    // Written before launch() so that the first show already finds sounds off.
    writeValue(v::soundsonoff, 1);
    launch();
    for (int ch = 2; ch <= 8; ++ch) EXPECT_FLOAT_EQ(eng::audio().getVolume(ch), 0) << ch;
    // Channel 1 carries the music and keeps its volume, as turning sounds off must not mute it.
    EXPECT_FLOAT_EQ(eng::audio().getVolume(1), 1);
    EXPECT_TRUE(game::G().soundtrick);
    EXPECT_FLOAT_EQ(switchOf("graphics/sounds.png")->alpha, 0.5f);
}

// One press test: the image that identifies the switch, the value file behind it and the number
// stored there before launch, where 0 is on and 1 is off.
struct SwitchCase {
    const char* image;
    const char* file;
    int start;
};

TEST_F(MenuTest, EachSwitchFlipsItsSettingAndTwoPressesRestoreIt) {
    const SwitchCase cases[] = {{"graphics/music.png", v::musiconoff, 1},
                                {"graphics/music.png", v::musiconoff, 0},
                                {"graphics/sounds.png", v::soundsonoff, 0},
                                {"graphics/sounds.png", v::soundsonoff, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.image) + " from " + std::to_string(c.start));
        afresh();
        returningPlayer(2);
        writeValue(c.file, c.start);
        launch();
        const bool music = std::string(c.file) == v::musiconoff;
        auto sw = switchOf(c.image);
        ASSERT_TRUE(sw);
        // Checks that the button, the flag in game::G() and the channels all agree with the value
        // file, then returns whether the setting is on. For music stored as 1 it expects alpha
        // 0.5, musictrick true and channel 1 paused, and returns false. After one press the file
        // holds 0, so it expects alpha 1, musictrick false and channel 1 not paused, and returns
        // true.
        auto state = [&] {
            // on: file 0, alpha 1, trick false, and the channels to match
            const bool on = value(c.file) == 0;
            EXPECT_FLOAT_EQ(sw->alpha, on ? 1 : 0.5f);
            EXPECT_EQ(music ? game::G().musictrick : game::G().soundtrick, !on);
            if (music) {
                EXPECT_EQ(eng::audio().isChannelPaused(1), !on);
            } else {
                for (int ch = 2; ch <= 8; ++ch) EXPECT_FLOAT_EQ(eng::audio().getVolume(ch), on ? 1 : 0);
            }
            return on;
        };
        const bool before = state();
        // Taken just before the press so that only its sound is compared. The touch sound is
        // expected even when the press is the one that turns sounds off, since the play is
        // recorded whatever the channel's volume is.
        auto mark = soundMark();
        tapObject(sw);
        EXPECT_EQ(state(), !before);
        EXPECT_EQ(sounds(mark), std::vector<std::string>{"audio/touch1.mp3"});
        tapObject(sw);
        EXPECT_EQ(state(), before);
        EXPECT_EQ(value(c.file), c.start);
        EXPECT_EQ(scene(), "menu");
    }
}

TEST_F(MenuTest, TheOtherGameButtonShowsForGreekOnly) {
    toMenu(2);
    auto word = findById("gotoword");
    ASSERT_TRUE(word);
    EXPECT_FALSE(visible(word));
    // The button exists in English too but is invisible; a tap at its place must not leave the
    // menu.
    tapObject(word);
    settle();
    EXPECT_EQ(scene(), "menu");

    afresh();
    toMenu(1);
    EXPECT_TRUE(visible(findById("gotoword")));
    EXPECT_TRUE(shows("ΣΟΡΒΑΝΤΑ"));
    EXPECT_TRUE(shows("Βρείτε μας στο Facebook και στο Twitter!"));
}

// One way out of the menu: the language number to start in (1 Greek, 2 English), the button's id,
// the label expected in that language and the scene it leads to.
struct GridCase {
    int language;
    const char* id;
    const char* label;
    const char* scene;
};

TEST_F(MenuTest, GridButtonsSlideToTheirScreensAndHomeComesBack) {
    const GridCase cases[] = {{1, "gotolevels", "ΠΙΣΤΕΣ", "levels"},        {2, "gotolevels", "LEVELS", "levels"},
                              {1, "gotogames", "ΠΑΙΧΝΙΔΙΑ", "thegamez"},    {2, "gotogames", "GAMES", "thegamez"},
                              {1, "gotosettings", "ΡΥΘΜΙΣΕΙΣ", "settingz"}, {2, "gotosettings", "SETTINGS", "settingz"},
                              {1, "gotoword", "ΣΟΡΒΑΝΤΑ", "word"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.language));
        afresh();
        toMenu(c.language);
        EXPECT_TRUE(shows(c.label));
        auto mark = soundMark();
        ASSERT_TRUE(tapId(c.id));
        EXPECT_EQ(sounds(mark), std::vector<std::string>{"audio/touch1.mp3"});
        expectEffect("menu", c.scene, eng::EffectKind::SlideLeft, 800);
        // The scene that was left is not kept, so each return builds a new menu. The same is
        // checked for the other screen after going home.
        EXPECT_EQ(eng::app().scenes.find("menu"), nullptr);
        // Home of each screen, with its own effect.
        const std::string to = c.scene;
        const auto kind = to == "levels"     ? eng::EffectKind::Fade
                          : to == "settingz" ? eng::EffectKind::CrossFade
                                             : eng::EffectKind::SlideUp;
        // Coming home from levels fades for 400, from settingz cross-fades for 1000, and from
        // thegamez or word slides up for 800.
        const double ms = to == "levels" ? 400 : to == "settingz" ? 1000 : 800;
        const auto before = traceMark();
        ASSERT_TRUE(tapObject(findByImage("graphics/home.png")));
        expectEffect(c.scene, "menu", kind, ms);
        // Going home must not write any value file; the mark was taken before the tap so that the
        // whole way back is covered.
        EXPECT_TRUE(savesIn(traceSince(before)).empty());
        EXPECT_EQ(eng::app().scenes.find(c.scene), nullptr);
    }
}

TEST_F(MenuTest, SocialButtonsOpenTheirPagesAndTheMenuStays) {
    toMenu(2);
    for (const char* id : {"facebook", "twitter"}) {
        const auto mark = traceMark();
        ASSERT_TRUE(tapId(id));
        bool opened = false;
        // rfind with position 0 tests for a prefix. The flag gathers over all new lines because
        // the address may not be the first thing traced after the tap.
        for (auto& l : traceSince(mark)) opened = opened || l.rfind("url https://", 0) == 0;
        EXPECT_TRUE(opened) << id;
        EXPECT_EQ(scene(), "menu");
    }
}

TEST_F(MenuTest, YellowButtonShowsOnlyWhileLevel68AskedForIt) {
    for (int hb : {0, 2, 3}) {
        SCOPED_TRACE(hb);
        afresh();
        toMenu(2);
        // Set once the menu is up and followed by revisit(), because the button's visibility is
        // settled when the menu shows. Of the values tried here only 1 makes it visible; 0, 2 and
        // 3 keep it hidden.
        game::G().hiddenbutton = hb;
        revisit();
        auto yellow = findByImage("graphics/yellowbutton01.png");
        ASSERT_TRUE(yellow);
        EXPECT_FALSE(visible(yellow));
        auto mark = soundMark();
        // A tap on the hidden button must neither play its sound nor move hiddenbutton on.
        tapObject(yellow);
        EXPECT_TRUE(sounds(mark).empty());
        EXPECT_EQ(game::G().hiddenbutton, hb);
    }

    afresh();
    toMenu(1);
    game::G().hiddenbutton = 1;
    revisit();
    auto yellow = findByImage("graphics/yellowbutton01.png");
    ASSERT_TRUE(visible(yellow));
    // Right of the title and below it.
    auto title = findByText("Tavrello!");
    EXPECT_NEAR(yellow->x, title->x + 210, 0.5);
    EXPECT_GT(yellow->y, title->y);
    auto mark = soundMark();
    tapObject(yellow);
    EXPECT_EQ(sounds(mark), std::vector<std::string>{"audio/twotone.mp3"});
    // The press moves the value from 1 to 2, one of the hidden values, so the button goes at once
    // and stays away on the next show.
    EXPECT_EQ(game::G().hiddenbutton, 2);
    EXPECT_FALSE(visible(yellow));
    revisit();
    EXPECT_FALSE(visible(findByImage("graphics/yellowbutton01.png")));
}

// Rewards reach the handlers wherever the player is; on the menu they are only stored.
struct RewardCase {
    // An event handed straight to a listener, and the number of hearts it should add.
    const char* name;
    std::function<void()> deliver;
    int paid;
};

TEST_F(MenuTest, RewardArrivingOnTheMenuIsStoredAndNotDrawn) {
    using namespace eng::sdk;
    // The end of playback pays 1 for either kind of ad, while closing pays nothing, so a video
    // that ends and is then closed pays once. A survey pays 2 when completed and also when the
    // player is not eligible, although that arrives as a failure; the event text tells it from
    // failures that pay nothing.
    const RewardCase cases[] = {
        {"video watched",
         [] {
             game::adListener({AdPhase::PlaybackEnded, AdKind::RewardedVideo, false, ""});
         },
         1},
        {"interstitial ended",
         [] {
             game::adListener({AdPhase::PlaybackEnded, AdKind::Interstitial, false, ""});
         },
         1},
        {"ad closed",
         [] {
             game::adListener({AdPhase::Closed, AdKind::RewardedVideo, false, ""});
         },
         0},
        {"ad failed",
         [] {
             game::adListener({AdPhase::Failed, AdKind::RewardedVideo, true, "x"});
         },
         0},
        {"survey completed",
         [] {
             game::surveyListener({SurveyPhase::Completed, false, ""});
         },
         2},
        {"not eligible",
         [] {
             game::surveyListener({SurveyPhase::Failed, true, SurveyEvent::notEligible});
         },
         2},
        {"other failure",
         [] {
             game::surveyListener({SurveyPhase::Failed, true, "network"});
         },
         0},
        {"survey closed",
         [] {
             game::surveyListener({SurveyPhase::Closed, false, ""});
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        afresh();
        toMenu(2);
        // Written after the menu is up, so the payment has to add to this number: a watched video
        // gives 5 + 1 = 6, a completed survey 5 + 2 = 7.
        writeValue(v::coinsstored, 5);
        c.deliver();
        step();
        EXPECT_EQ(value(v::coinsstored), 5 + c.paid);
        if (c.paid) {
            EXPECT_EQ(game::G().coinsstackedG, 5 + c.paid);
        }
        // No heart counter exists on the menu, so the payment must get by without a text object to
        // update.
        EXPECT_EQ(game::G().screencoins, nullptr);
        EXPECT_EQ(scene(), "menu");
    }
}

TEST_F(MenuTest, SurveyPaysThroughTheSdkAndAskForTheNextOne) {
    using namespace eng::sdk;
    toMenu(2);
    writeValue(v::coinsstored, 0);
    harnessSurvey("noteligible");
    step(3);
    ASSERT_TRUE(survey().isLoaded());
    // Loading alone must not open the survey; it stays hidden until show().
    EXPECT_TRUE(survey().hidden());
    ASSERT_TRUE(survey().show());
    step(3);
    EXPECT_EQ(value(v::coinsstored), 2);
    harnessSurvey("available");
    step(3);
    // The first survey was used up by show(), so another must have loaded by itself or on request
    // before it can be shown. The total then goes from 0 to 2 to 4.
    ASSERT_TRUE(survey().isLoaded());
    ASSERT_TRUE(survey().show());
    step(3);
    EXPECT_EQ(value(v::coinsstored), 4);
}

}  // namespace
}  // namespace shelltest
