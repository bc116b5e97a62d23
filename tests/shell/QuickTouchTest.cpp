// Quick fingers: taps across a scene change, a second finger that takes a button's touch,
// and taps fast enough to keep every sound channel busy.
#include "ShellTest.h"

namespace shelltest {
namespace {

using eng::TouchPhase;

class QuickTouchTest : public ShellTest {
protected:
    static void touch(int id, TouchPhase phase, eng::Vec2 at) {
        eng::app().queueTouch(id, phase, at.x, at.y);
        step();
    }
    void enterLevel(int n) {
        returningPlayer(2, n, n - 1);
        registerScenes();
        goTo(game::LevelScene::sceneName(n));
        ASSERT_EQ(scene(), game::LevelScene::sceneName(n));
    }
    static int plays(const std::string& path) {
        const auto& p = eng::audio().plays();
        return int(std::count_if(p.begin(), p.end(), [&](const eng::PlayRecord& r) { return r.path == path; }));
    }
};

TEST_F(QuickTouchTest, DuringASlideOnlyTheIncomingScreenTakesTouches) {
    toMenu(2);
    ASSERT_TRUE(eng::app().scenes.gotoScene("settingz"));
    settle();
    const auto ads = findById("ads");
    ASSERT_TRUE(ads);
    ASSERT_TRUE(tapId("languages"));
    ASSERT_TRUE(eng::app().scenes.changing());
    // The second tap lands where the leaving screen's other button still is.
    ASSERT_TRUE(tapObject(ads));
    settle();
    EXPECT_EQ(scene(), "languagez");
    EXPECT_EQ(value(v::languagechosen), 0);
    EXPECT_TRUE(shows("ENGLISH"));
}

TEST_F(QuickTouchTest, ATouchTakenByADragLeavesNoTopBarButtonHoldingIt) {
    enterLevel(8);
    const auto help = centre(findByImage("graphics/help.png"));
    const auto pressed = findByImage("graphics/helpf.png");
    const auto blue = centre(findByImage("graphics/bluebutton01.png"));
    touch(1, TouchPhase::Began, help);
    ASSERT_TRUE(visible(pressed));
    touch(2, TouchPhase::Began, blue);  // the drag takes every finger from here on
    touch(1, TouchPhase::Ended, help);
    touch(2, TouchPhase::Ended, {blue.x + 150, blue.y});
    EXPECT_FALSE(visible(pressed)) << "the help button is back to its normal look";
    EXPECT_TRUE(game::G().gameActive);

    // The same id again, begun away from the button and lifted over it.
    touch(1, TouchPhase::Began, {320, 900});
    touch(1, TouchPhase::Ended, help);
    EXPECT_TRUE(game::G().gameActive) << "no box opened";
    EXPECT_EQ(value(v::coinsstored), 3);
}

TEST_F(QuickTouchTest, FastWrongTapsNeverLeaveTheWinSoundUnheard) {
    enterLevel(22);
    eng::audio().clearPlays();
    const auto dino = findByImage("graphics/dino1.png");
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(tapObject(dino));
    EXPECT_EQ(plays("audio/loose.mp3"), 12);
    EXPECT_EQ(eng::audio().unreservedFreeChannels(), 0) << "every effect channel is busy";
    ASSERT_TRUE(tapObject(findByImage("graphics/cat1.png")));
    EXPECT_EQ(plays("audio/point.mp3"), 1);
    const auto& last = eng::audio().plays().back();
    EXPECT_EQ(last.path, "audio/point.mp3");
    EXPECT_GE(last.channel, 2) << "the music's channel is not taken";
}

}  // namespace
}  // namespace shelltest
