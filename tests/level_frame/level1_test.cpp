// Level 1 in the frame: played, helped, reset, left by each box and won.
#include "FrameFixture.h"
#include "infohelp/LevelText.h"

namespace frame {
namespace {

using game::G;
namespace values = game::values;

class LevelOneTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // GTEST_SKIP returns from SetUp and the test body is then not run, so a build without
        // level 1 reports these tests as skipped instead of failed.
        if (!game::levelExists(1)) GTEST_SKIP() << "level 1 is not built";
        game::registerLevelScenes();
    }
    // The buttons are found by their pictures, so the same two helpers serve every box here; no
    // also closes the help and settings boxes.
    void yes() { tap(buttonOf(image("graphics/apply.png"))); }
    void no() { tap(buttonOf(image("graphics/close.png"))); }
};

TEST_F(LevelOneTest, PlayedHelpedResetAndWon) {
    enter(1);
    ASSERT_TRUE(text(game::infohelp::infohelplvl(1).englishinfo));
    EXPECT_EQ(coinsShown(), "3");

    tap(topBar("graphics/help.png"));
    EXPECT_TRUE(text(game::infohelp::infohelplvl(1).englishhelp));
    // The hint costs one of the three hearts.
    EXPECT_EQ(coinsShown(), "2");
    no();
    // Each box must hold the level while open and free it when closed, or the next button in the
    // list would not respond.
    for (const char* b : {"graphics/settings.png", "graphics/home.png", "graphics/levels.png", "graphics/reset.png"}) {
        SCOPED_TRACE(b);
        tap(topBar(b));
        EXPECT_FALSE(G().gameActive);
        no();
        EXPECT_TRUE(G().gameActive);
        EXPECT_EQ(current(), "levels.level1");
    }

    tap(image("graphics/bluebutton01.png"));
    EXPECT_EQ(plays("audio/loose.mp3"), 1);
    tap(topBar("graphics/reset.png"));
    yes();
    // A reset passes through the helpreload scene before the level is entered again, hence two
    // settles for two scene changes.
    settle();
    settle();
    ASSERT_EQ(current(), "levels.level1");
    // The heart spent on the hint stays spent after a reset.
    EXPECT_EQ(coinsShown(), "2");

    eng::audio().clearPlays();
    tap(image("graphics/redbutton01.png"));
    EXPECT_EQ(plays("audio/point.mp3"), 1);
    // Progress is stored when the win box opens, not at the winning tap, so the values are read
    // after the wait.
    waitMs(1000);
    EXPECT_EQ(read(values::completedlevel), 1);
    EXPECT_EQ(read(values::playinglevel), 2);
    tap(byId("gonextlevel"));
    settle();
    EXPECT_EQ(current(), "levels.level2");
    EXPECT_TRUE(text("Level: 2"));
}

TEST_F(LevelOneTest, LeftByTheHomeAndLevelSelectBoxes) {
    for (auto [button, scene] : {std::pair{"graphics/home.png", "menu"}, std::pair{"graphics/levels.png", "levels"}}) {
        SCOPED_TRACE(scene);
        enter(1);
        tap(topBar(button));
        yes();
        settle();
        EXPECT_EQ(current(), scene);
        // 0 stands for no level in progress.
        EXPECT_EQ(read(values::playinglevel), 0);
        EXPECT_FALSE(G().screencoins);
        EXPECT_EQ(eng::app().scenes.find("levels.level1"), nullptr);
    }
}

}  // namespace
}  // namespace frame
