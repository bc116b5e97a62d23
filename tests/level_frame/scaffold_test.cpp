// The level scaffold seen from outside: what a level shows, the navigation poll, the win
// and lose steps, the top bar, the departures and the clean-up.
#include "FrameFixture.h"
#include "infohelp/LevelText.h"

namespace frame {
namespace {

using game::G;
namespace values = game::values;

class ScaffoldTest : public FrameTest {};

TEST_F(ScaffoldTest, TitleAndTaskLineComeFromTheLevelInProgressNotTheSceneName) {
    static const game::infohelp::LevelText rec = {
        "Αγγίξτε το αστέρι!", "Touch the star!\nNow!", "ROMANIAN INFO", "γ", "e", "ROMANIAN HELP"};
    game::infohelp::TextRegistration reg(112, rec);
    struct Case {
        int language;
        const char* title;
        const char* task;
    };
    for (const Case& c : {Case{1, "Πίστα: 112", rec.greekinfo}, Case{2, "Level: 112", rec.englishinfo},
                          Case{3, "Level: 112", rec.romanianinfo}}) {
        SCOPED_TRACE(c.language);
        write(values::languagechosen, c.language);
        enter(112, "levels.level3");
        auto view = eng::app().scenes.current()->viewPtr();
        auto title = text(c.title, view);
        auto task = text(c.task, view);
        ASSERT_TRUE(title);
        ASSERT_TRUE(task);
        EXPECT_EQ(title->fillColor, (eng::Color{0, 0, 1, 1}));
        // The task line hangs 12 under the title and keeps its own line breaks.
        EXPECT_NEAR(task->contentBounds().yMin, title->contentBounds().yMax + 12, 0.5);
        EXPECT_EQ(task->lines().size(), std::string(c.task).find('\n') == std::string::npos ? 1u : 2u);
        EXPECT_FALSE(text("Level: 3"));
        G().backtoMenu = true;
        settle();
        ASSERT_EQ(current(), "menu");
    }
}

TEST_F(ScaffoldTest, HeartsCounterIsHiddenDuringTheFadeShownAfterAndGoneAtOnceOnLeaving) {
    write(values::coinsstored, 7);
    write(values::playinglevel, 4);
    eng::app().scenes.gotoScene("menu");
    settle();
    eng::app().scenes.gotoScene("levels.level4", eng::Effect::fade(400));
    frames(5);
    ASSERT_TRUE(eng::app().scenes.changing());
    ASSERT_TRUE(G().screencoins);
    EXPECT_EQ(G().screencoins->text(), "7");
    EXPECT_EQ(G().screencoins->effectiveAlpha(), 0);
    // On the overlay layer, so the scene's fade never touches it.
    EXPECT_TRUE(text("7", overlay()));
    EXPECT_FALSE(text("7", eng::stage().sceneLayer()));
    auto help = topBar("graphics/help.png");
    ASSERT_TRUE(G().positioncoins);
    EXPECT_EQ(centre(G().positioncoins).x, centre(help).x);
    EXPECT_EQ(G().positioncoins->alpha, 0);
    EXPECT_NEAR(centre(G().screencoins).x, centre(help).x - 35, 0.5);

    settle();
    EXPECT_EQ(G().screencoins->effectiveAlpha(), 1);
    EXPECT_EQ(G().positioncoins->alpha, 0);

    G().backtoLevels = true;
    frames(1);
    EXPECT_TRUE(eng::app().scenes.changing());
    EXPECT_FALSE(G().screencoins);
    EXPECT_FALSE(G().positioncoins);
    EXPECT_FALSE(text("7"));
    EXPECT_FALSE(G().heartsCounterShown());
}

// The four roads of the poll, and the order in which it reads the flags.
TEST_F(ScaffoldTest, NavigationPollTakesTheFirstFlagInOrder) {
    struct Case {
        const char* name;
        int level;
        bool next, menu, levels, reset;
        std::string scene;  // where the level goes
        int stored;         // "playinglevel.txt" afterwards
        double fadeMs;
    };
    const Case cases[] = {
        {"next", 5, true, false, false, false, "levels.level6", 5, 400},
        {"next after the last", 115, true, false, false, false, "menu", 0, 400},
        {"menu", 5, false, true, false, false, "menu", 0, 400},
        {"level select", 5, false, false, true, false, "levels", 0, 400},
        {"reset", 5, false, false, false, true, "helpreload", 5, 50},
        {"next before menu", 5, true, true, true, true, "levels.level6", 5, 400},
        {"menu before levels", 5, false, true, true, true, "menu", 0, 400},
        {"levels before reset", 5, false, false, true, true, "levels", 0, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter(c.level);
        G().cangoNext = c.next;
        G().backtoMenu = c.menu;
        G().backtoLevels = c.levels;
        G().resetthelevel = c.reset;
        const size_t mark = eng::trace().mark();
        frames(1);
        EXPECT_EQ(current(), c.scene);
        EXPECT_EQ(read(values::playinglevel), c.stored);
        // The scene entered clears only its own flags; in play no two are ever set together.
        G().cangoNext = G().backtoMenu = G().backtoLevels = G().resetthelevel = false;
        // One scene change, with the effect's time, for a flag the poll leaves set.
        frames(int(c.fadeMs / eng::App::frameMs) - 2);
        EXPECT_TRUE(eng::app().scenes.changing());
        frames(3);
        if (c.scene != "helpreload") {
            EXPECT_FALSE(eng::app().scenes.changing()) << "the effect outlasts " << c.fadeMs << " ms";
            // Once off screen the level is gone with its module.
            EXPECT_EQ(eng::app().scenes.find(game::LevelScene::sceneName(c.level)), nullptr);
        }
        EXPECT_EQ(std::count(eng::trace().lines().begin() + long(mark), eng::trace().lines().end(), "scene " + c.scene),
                  1);
        settle();
        G() = game::GameState{};
        eng::app().scenes.gotoScene("menu");
        settle();
    }
}

TEST_F(ScaffoldTest, ResetRebuildsTheLevelFromScratchWithTheHeartsStoredMeanwhile) {
    enter(9);
    tap(image("graphics/alien.png"));
    ASSERT_EQ(level()->taps, 1);
    // As the reset box's yes leaves it: the level active, the flag set.
    G().gameActive = true;
    write(values::coinsstored, 1);
    G().resetthelevel = true;
    settle();
    settle();
    ASSERT_EQ(current(), "levels.level9");
    ASSERT_TRUE(level());
    EXPECT_EQ(level()->taps, 0);
    EXPECT_EQ(coinsShown(), "1");
    EXPECT_FALSE(G().resetthelevel);
    EXPECT_TRUE(G().gameActive);
}

TEST_F(ScaffoldTest, WinStepSoundsHoldsTheLevelAndOpensTheWinBoxAfterOneSecond) {
    enter(3);
    tap(image("graphics/earth.png"));
    EXPECT_EQ(plays("audio/loose.mp3"), 1);
    EXPECT_TRUE(G().gameActive);

    tap(image("graphics/alien.png"));
    EXPECT_EQ(plays("audio/point.mp3"), 1);
    EXPECT_FALSE(G().gameActive);
    waitMs(1000 - 3 * eng::App::frameMs);
    EXPECT_FALSE(text("NEXT LEVEL"));
    waitMs(3 * eng::App::frameMs);
    EXPECT_TRUE(text("NEXT LEVEL"));
    EXPECT_EQ(read(values::playinglevel), 4);
}

TEST_F(ScaffoldTest, DeparturesSwitchOnInOneLine) {
    // The win box after 4000 ms.
    setup().winBoxDelayMs = 4000;
    enter(44);
    tap(image("graphics/alien.png"));
    waitMs(3900);
    EXPECT_FALSE(text("NEXT LEVEL"));
    waitMs(200);
    EXPECT_TRUE(text("NEXT LEVEL"));

    // A silent win: no win sound, the rest as usual.
    setup() = {};
    setup().silentWin = true;
    enter(28);
    tap(image("graphics/alien.png"));
    EXPECT_EQ(plays("audio/point.mp3"), 0);
    EXPECT_FALSE(G().gameActive);
    waitMs(1050);
    EXPECT_TRUE(text("NEXT LEVEL"));

    // A top-bar button that is part of the puzzle: tap sound, the win step, no box.
    setup() = {};
    setup().takesButton = true;
    setup().takenButton = game::TopButton::Home;
    enter(16);
    tap(topBar("graphics/home.png"));
    EXPECT_EQ(plays("audio/touch1.mp3"), 1);
    EXPECT_EQ(plays("audio/point.mp3"), 1);
    EXPECT_FALSE(text("Back to menu?"));
    waitMs(1050);
    EXPECT_TRUE(text("NEXT LEVEL"));
}

TEST_F(ScaffoldTest, LevelListenersLiveFromShowToHide) {
    setup().listensToOrientation = true;
    write(values::playinglevel, 11);
    eng::app().scenes.gotoScene("levels.level11", eng::Effect::fade(400));
    frames(3);
    eng::app().queueOrientation("portraitUpsideDown");
    frames(1);
    EXPECT_EQ(orientationReports(), 0) << "not on screen yet";
    settle();
    eng::app().queueOrientation("portraitUpsideDown");
    frames(1);
    EXPECT_EQ(orientationReports(), 1);
    G().backtoMenu = true;
    frames(1);
    eng::app().queueOrientation("portraitUpsideDown");
    frames(1);
    EXPECT_EQ(orientationReports(), 1) << "the level is leaving";
}

TEST_F(ScaffoldTest, TopBarActsOnReleaseOnlyWhileTheLevelIsActive) {
    enter(2);
    auto home = topBar("graphics/home.png");
    touch(eng::TouchPhase::Began, centre(home));
    EXPECT_EQ(game::boxes::openCount(), 0u);
    EXPECT_EQ(plays("audio/touch1.mp3"), 0);
    touch(eng::TouchPhase::Ended, centre(home));
    EXPECT_EQ(game::boxes::openCount(), 1u);
    EXPECT_EQ(plays("audio/touch1.mp3"), 1);
    EXPECT_FALSE(G().gameActive);

    // A box is open: the other buttons do nothing.
    for (const char* b : {"graphics/settings.png", "graphics/reset.png", "graphics/levels.png", "graphics/help.png"})
        tap(topBar(b));
    EXPECT_EQ(game::boxes::openCount(), 1u);
    EXPECT_EQ(plays("audio/touch1.mp3"), 1);
    tap(buttonOf(image("graphics/close.png")));
    EXPECT_TRUE(G().gameActive);

    // Between the win and its box nothing opens either.
    tap(image("graphics/alien.png"));
    eng::audio().clearPlays();
    tap(topBar("graphics/help.png"));
    EXPECT_EQ(game::boxes::openCount(), 0u);
    EXPECT_EQ(plays("audio/touch1.mp3"), 0);
}

TEST_F(ScaffoldTest, MusicChannelFollowsTheStoredSettingOnShow) {
    auto music = eng::audio().loadStream("audio/touch1.mp3");
    for (int setting : {0, 1}) {
        SCOPED_TRACE(setting);
        eng::audio().play(music, {1, -1});
        if (setting == 0) eng::audio().pause(1);
        write(values::musiconoff, setting);
        enter(6);
        EXPECT_EQ(eng::audio().isChannelPaused(1), setting == 1);
        EXPECT_TRUE(eng::audio().isChannelActive(1)) << "the level never stops or starts the music";
        eng::audio().stop(1);
        G().backtoMenu = true;
        settle();
    }
}

TEST_F(ScaffoldTest, MemoryLineFillsASecondAfterShowAndResetsOnHide) {
    enter(7);
    auto view = eng::app().scenes.current()->viewPtr();
    auto line = text("MemUsage: ", view);
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->isVisible);
    waitMs(1000);
    EXPECT_EQ(line->text().rfind("MemUsage: ", 0), 0u);
    EXPECT_NE(line->text(), "MemUsage: ");
    EXPECT_EQ(line->text().substr(line->text().size() - 2), "MB");
    G().backtoMenu = true;
    frames(1);
    EXPECT_EQ(line->text(), "MemUsage: ");
}

// Nothing of a level acts once it has begun to leave.
TEST_F(ScaffoldTest, AWinDuringTheOutgoingFadeNeitherOpensABoxNorStoresProgress) {
    write(values::completedlevel, 2);
    enter(5);
    G().backtoMenu = true;
    frames(1);
    ASSERT_TRUE(eng::app().scenes.changing());
    eng::audio().clearPlays();
    tap(byId("livewin"));  // still on screen, fading out, its handler still on
    EXPECT_EQ(plays("audio/point.mp3"), 0);
    settle();
    waitMs(1500);
    EXPECT_EQ(current(), "menu");
    EXPECT_FALSE(text("NEXT LEVEL"));
    EXPECT_EQ(game::boxes::openCount(), 0u);
    EXPECT_EQ(read(values::playinglevel), 0);
    EXPECT_EQ(read(values::completedlevel), 2);
    EXPECT_EQ(read(values::availad), 0);
}

TEST_F(ScaffoldTest, AWinJustBeforeLeavingIsCancelledWithTheLevel) {
    enter(5);
    tap(image("graphics/alien.png"));
    G().backtoLevels = true;  // say, a level-select yes that came first
    settle();
    waitMs(1500);
    EXPECT_EQ(current(), "levels");
    EXPECT_FALSE(text("NEXT LEVEL"));
    EXPECT_EQ(read(values::playinglevel), 0);
    EXPECT_EQ(read(values::completedlevel), 0);
}

TEST_F(ScaffoldTest, ASecondWinningEventCountsForNothing) {
    enter(5);
    tap(byId("livewin"));
    tap(byId("livewin"));
    waitMs(1100);
    tap(byId("livewin"));
    waitMs(1100);
    EXPECT_EQ(plays("audio/point.mp3"), 1);
    EXPECT_EQ(countImages("graphics/winpic.png"), 1u);
    EXPECT_EQ(read(values::playinglevel), 6);
    EXPECT_EQ(read(values::completedlevel), 5);
    EXPECT_EQ(read(values::availad), 1);
}

// A level won while a box is open (the upside-down switch ignores `gameActive`): the box goes
// with the level, and closing it never frees the won level.
TEST_F(ScaffoldTest, ABoxOpenAtTheWinGoesWithItsLevel) {
    write(values::coinsstored, 2);
    enter(21);
    tap(topBar("graphics/help.png"));
    ASSERT_TRUE(text("Help:"));
    tap(byId("livewin"));
    waitMs(1050);
    ASSERT_TRUE(text("NEXT LEVEL"));
    tap(buttonOf(image("graphics/close.png")));
    EXPECT_FALSE(text("Help:"));
    EXPECT_FALSE(G().gameActive) << "the won level stays held";
    tap(topBar("graphics/home.png"));
    EXPECT_FALSE(text("Back to menu?"));

    // Again, now leaving with the help box still open.
    eng::app().scenes.gotoScene("menu");
    settle();
    enter(22);
    tap(topBar("graphics/help.png"));
    tap(byId("livewin"));
    waitMs(1050);
    tap(byId("gonextlevel"));
    frames(1);
    EXPECT_FALSE(text("Help:"));
    EXPECT_FALSE(text("NEXT LEVEL"));
    EXPECT_EQ(game::boxes::openCount(), 0u);
    settle();
    EXPECT_EQ(current(), "levels.level23");
    const size_t mark = eng::trace().mark();
    waitMs(3000);  // no poller of the old box is left to tick
    EXPECT_TRUE(eng::trace().since(mark).empty());
    EXPECT_TRUE(G().gameActive);
}

TEST_F(ScaffoldTest, HeartsEarnedAwayFromALevelShowInTheNextOne) {
    eng::app().scenes.gotoScene("menu");
    settle();
    pay(2);
    EXPECT_FALSE(G().screencoins);
    EXPECT_FALSE(text("5"));
    EXPECT_EQ(read(values::coinsstored), 5);
    enter(10);
    EXPECT_EQ(coinsShown(), "5");
    // While the level is on screen a reward redraws at once, in place and fully visible.
    pay(1);
    EXPECT_EQ(coinsShown(), "6");
    EXPECT_EQ(G().screencoins->effectiveAlpha(), 1);
    EXPECT_NEAR(centre(G().screencoins).x, centre(G().positioncoins).x - 35, 0.5);
    EXPECT_FALSE(text("5"));
}

}  // namespace
}  // namespace frame
