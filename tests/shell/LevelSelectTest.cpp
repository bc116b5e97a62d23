/*
 * Opens the level page for players with different progress and reads it back from the buttons'
 * labels and alpha. The fixture turns a page into one line of text, so a whole page is compared at
 * once, and the tests then tap arrows and levels and watch the sounds, the saves and the scene
 * that follows. The last tests leave a level and come back, checking that the flags which end a
 * level do not linger.
 */
#include "ShellTest.h"

namespace shelltest {
namespace {

class LevelSelectTest : public ShellTest {
protected:
    // Registers the scenes and goes straight to the level page, without passing the menu. No level
    // is in progress, so a stored level number can only come from a tap.
    void open(int completed, int language = 2) {
        returningPlayer(language, 0, completed);
        registerScenes();
        goTo("levels");
    }
    // The twelve level buttons of the page on screen, in their order.
    std::vector<std::shared_ptr<eng::ImageButton>> buttons() {
        std::vector<std::shared_ptr<eng::ImageButton>> out;
        // Level buttons are told from other image buttons by their box image, so a change of that
        // image would leave the list empty.
        for (auto& o : findAll([](eng::DisplayObject& d) {
                 auto* b = dynamic_cast<eng::ImageButton*>(&d);
                 return b && b->defaultImage() && b->defaultImage()->path() == "graphics/boxlevel.png";
             }))
            out.push_back(std::static_pointer_cast<eng::ImageButton>(o));
        return out;
    }
    // "P" playable, "L" locked, "-" absent, one letter per button, with the numbers shown.
    std::string page() {
        std::string s;
        for (auto& b : buttons()) {
            // The id has to equal the number shown, because the tests tap levels by that number.
            EXPECT_EQ(b->id, b->getLabel());
            // Alpha carries the state: 1 is playable, 0 absent and anything else locked, which
            // then has to be 0.6. A new player's page starts "1P 2L 3L".
            s += (s.empty() ? "" : " ") + b->getLabel() + (b->alpha == 1 ? "P" : b->alpha == 0 ? "-" : "L");
            if (b->alpha != 1 && b->alpha != 0) {
                EXPECT_FLOAT_EQ(b->alpha, 0.6f);
            }
        }
        return s;
    }
    void right(int times = 1) {
        for (int i = 0; i < times; ++i) tapId("arrowright");
    }
};

TEST_F(LevelSelectTest, PagesShowPlayableLockedAndAbsentLevels) {
    struct Case {
        int completed, page;
        const char* expected;
    };
    // One level past the completed ones is playable, up to 115: with 12 completed, 13 opens the
    // second page as "13P", while 114 and 115 completed give the same last page. Pages count from
    // 0 and page n starts at 12n + 1, so page 9 starts at 109.
    const Case cases[] = {
        {0, 0, "1P 2L 3L 4L 5L 6L 7L 8L 9L 10L 11L 12L"},
        {12, 0, "1P 2P 3P 4P 5P 6P 7P 8P 9P 10P 11P 12P"},
        {12, 1, "13P 14L 15L 16L 17L 18L 19L 20L 21L 22L 23L 24L"},
        {114, 9, "109P 110P 111P 112P 113P 114P 115P 116- 117- 118- 119- 120-"},
        {115, 9, "109P 110P 111P 112P 113P 114P 115P 116- 117- 118- 119- 120-"},
        {40, 3, "37P 38P 39P 40P 41P 42L 43L 44L 45L 46L 47L 48L"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.completed) + " page " + std::to_string(c.page));
        afresh();
        open(c.completed);
        right(c.page);
        EXPECT_EQ(page(), c.expected);
    }
}

TEST_F(LevelSelectTest, ArrowsRefuseAtTheEndsAndDimThere) {
    open(0);
    // Both arrows are fetched once and read again after paging, so this counts on the page
    // changing without the arrows being rebuilt.
    auto left = findById("arrowleft"), rightArrow = findById("arrowright");
    EXPECT_FLOAT_EQ(left->alpha, 0.5f);
    EXPECT_FLOAT_EQ(rightArrow->alpha, 1);
    const std::string first = page();

    auto mark = soundMark();
    tapId("arrowleft");
    // A refused tap is not silent: it plays a sound of its own and leaves the page as it was.
    EXPECT_EQ(sounds(mark), std::vector<std::string>{"audio/twotone.mp3"});
    EXPECT_EQ(page(), first);

    mark = soundMark();
    // Nine steps lead from page 0 to page 9, the last, each with the normal touch sound.
    right(9);
    EXPECT_EQ(sounds(mark), std::vector<std::string>(9, "audio/touch1.mp3"));
    EXPECT_EQ(buttons().front()->getLabel(), "109");
    EXPECT_FLOAT_EQ(left->alpha, 1);
    EXPECT_FLOAT_EQ(rightArrow->alpha, 0.5f);
    const std::string last = page();

    mark = soundMark();
    right();
    EXPECT_EQ(sounds(mark), std::vector<std::string>{"audio/twotone.mp3"});
    EXPECT_EQ(page(), last);

    tapId("arrowleft");
    // One page back is page 8, and 8 × 12 + 1 is 97.
    EXPECT_EQ(buttons().front()->getLabel(), "97");
    EXPECT_FLOAT_EQ(rightArrow->alpha, 1);
}

TEST_F(LevelSelectTest, LockedLevelDoesNothingAndPlaysNothing) {
    open(0);
    auto mark = soundMark();
    const auto traces = traceMark();
    tapId("2");
    // Gives a scene change time to happen, so that still being on the level page means something.
    settle();
    EXPECT_TRUE(sounds(mark).empty());
    EXPECT_TRUE(savesIn(traceSince(traces)).empty());
    EXPECT_EQ(scene(), "levels");
}

TEST_F(LevelSelectTest, PlayableLevelBecomesTheLevelInProgressAndOpensWithAFade) {
    open(5);
    auto mark = soundMark();
    ASSERT_TRUE(tapId("3"));
    EXPECT_EQ(sounds(mark), std::vector<std::string>{"audio/touch1.mp3"});
    // The level is stored by the tap itself, before the fade to its scene is checked.
    EXPECT_EQ(value(v::playinglevel), 3);
    expectEffect("levels", "levels.level3", eng::EffectKind::Fade, 400);
    EXPECT_TRUE(shows("Level: 3"));
}

// Every level won: the places past the last one on the last page take nothing in.
TEST_F(LevelSelectTest, ALevelBeyondTheLastStoresNothingAndStays) {
    const int missing = kLastLevel + 1;
    open(kLastLevel);
    // The page that holds a level is (level - 1) / 12 in whole numbers: for 116 that is 115 / 12,
    // page 9.
    right((missing - 1) / 12);
    const auto traces = traceMark();
    // The button is invisible but the tap must still land, so it is the level's absence that keeps
    // anything from being stored.
    ASSERT_TRUE(tapId(std::to_string(missing)));
    settle();
    EXPECT_EQ(scene(), "levels");
    EXPECT_EQ(value(v::playinglevel), 0);
    EXPECT_TRUE(savesIn(traceSince(traces)).empty());
}

TEST_F(LevelSelectTest, ComingBackAlwaysOpensPageZero) {
    returningPlayer(1, 0, 30);
    launch();
    ASSERT_TRUE(tapId("gotolevels"));
    settle();
    EXPECT_TRUE(shows("Επιλογή πίστας!"));
    right(2);
    // Two pages on, 2 × 12 + 1 is 25; the return through the menu must forget this page.
    EXPECT_EQ(buttons().front()->getLabel(), "25");
    tapObject(findByImage("graphics/home.png"));
    settle();
    ASSERT_EQ(scene(), "menu");
    tapId("gotolevels");
    settle();
    EXPECT_EQ(buttons().front()->getLabel(), "1");
    EXPECT_FLOAT_EQ(findById("arrowleft")->alpha, 0.5f);
}

// The flag that took the player out of a level is cleared by the screen it led to, so the
// next level entered stays on screen instead of leaving at its first frame.
TEST_F(LevelSelectTest, ALevelLeftThroughItsBoxesCanBeEnteredAgainAndStays) {
    struct Case {
        const char* topBarButton;
        const char* landsOn;
    };
    for (const auto& c : {Case{"graphics/home.png", "menu"}, Case{"graphics/levels.png", "levels"}}) {
        SCOPED_TRACE(c.landsOn);
        afresh();
        returningPlayer(2, 1, 3);
        launch();
        ASSERT_EQ(scene(), "levels.level1");
        ASSERT_TRUE(tapObject(findByImage(c.topBarButton)));
        // The top bar button only opens a box; the level is left when the box is confirmed.
        ASSERT_TRUE(tapObject(findByImage("graphics/apply.png")));
        settle();
        ASSERT_EQ(scene(), c.landsOn);
        if (scene() == "menu") {
            ASSERT_TRUE(tapId("gotolevels"));
            settle();
        }
        ASSERT_EQ(scene(), "levels");
        ASSERT_TRUE(tapId("2"));
        settle();
        // Lets more frames pass after the scene has settled, since a flag left set would take the
        // player out again.
        wait(500);
        EXPECT_EQ(scene(), "levels.level2");
        EXPECT_TRUE(game::G().gameActive);
    }
}

TEST_F(LevelSelectTest, ReentrySceneRebuildsTheLevelInProgress) {
    returningPlayer(2, 4, 10);
    registerScenes();
    goTo("levels.level4");
    game::G().resetthelevel = true;
    // A single step, to catch the passing scene before it moves on to the level.
    step();
    ASSERT_EQ(scene(), "helpreload");
    const auto traces = traceMark();
    settle();
    EXPECT_EQ(scene(), "levels.level4");
    // The passing scene is removed once it has done its work, so a later reset enters it anew.
    EXPECT_EQ(eng::app().scenes.find("helpreload"), nullptr);
    EXPECT_TRUE(savesIn(traceSince(traces)).empty());
}

}  // namespace
}  // namespace shelltest
