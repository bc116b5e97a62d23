// The win box: progress, the win count and the interstitial, the other-game offer, NEXT LEVEL.
#include "FrameFixture.h"
#include "boxes/modulenextlevel.h"
#include "services/config.h"

namespace frame {
namespace {

using game::G;
namespace values = game::values;

class WinBoxTest : public FrameTest {
protected:
    // Enters level W and wins it; the box is open afterwards.
    void winLevel(int W) {
        enter(W);
        tap(image("graphics/alien.png"));
        // 1000 ms is the usual delay between the win and its box. A level set to a longer delay
        // would not have its box open yet.
        waitMs(1000);
        ASSERT_TRUE(byId("gonextlevel"));
    }
};

TEST_F(WinBoxTest, StoresProgressCountsTheWinAndPacesInterstitials) {
    // W is the level won; C and A are the highest completed level and the win count stored
    // beforehand. The fields after adReady are what must be stored or shown once the box is open.
    struct Case {
        int W, C, A;
        bool adReady;
        int completed, playing, count;
        bool interstitial;
    };
    // Each win adds one to A. An ad is shown when the level is above 6, the new count is at least
    // 3 and an ad is ready, and the count then returns to 0. So A = 2 at level 7 gives 3 and an
    // ad, while A = 1 at level 8 gives 2 and none. The completed level is the larger of W and C,
    // and the playing level is W + 1, even after 115.
    const Case cases[] = {
        {1, 0, 0, true, 1, 2, 1, false},     // first win: counted, level too low
        {6, 5, 5, true, 6, 7, 6, false},     // count high, level 6 is not above 6
        {7, 6, 2, true, 7, 8, 0, true},      // the third win at level 7 shows one
        {7, 6, 2, false, 7, 8, 3, false},    // none ready: the count goes on
        {9, 8, 10, true, 9, 10, 0, true},    // the first ready one after a long wait
        {8, 7, 1, true, 8, 9, 2, false},     // only the second win since the last
        {3, 10, 0, false, 10, 4, 1, false},  // a replay leaves the highest level alone
        {115, 114, 0, false, 115, 116, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("won " + std::to_string(c.W) + " count " + std::to_string(c.A) + (c.adReady ? " ready" : ""));
        // These go in before the win because the win box works from the stored values when it
        // opens.
        write(values::completedlevel, c.C);
        write(values::availad, c.A);
        eng::sdk::ads().setAvailable(eng::sdk::AdKind::Interstitial, c.adReady);
        // The mark limits the count to ads shown in this case, as the trace also holds lines from
        // earlier ones.
        const size_t mark = eng::trace().mark();
        winLevel(c.W);
        EXPECT_EQ(read(values::completedlevel), c.completed);
        EXPECT_EQ(read(values::playinglevel), c.playing);
        EXPECT_EQ(read(values::availad), c.count);
        auto since = eng::trace().since(mark);
        EXPECT_EQ(std::count(since.begin(), since.end(), "ad interstitial shown"), c.interstitial ? 1 : 0);
        EXPECT_EQ(plays("audio/wowcroud.mp3"), 1);
        EXPECT_FALSE(G().gameActive);
        // Going back to the menu takes the open win box away before the next case starts.
        eng::app().scenes.gotoScene("menu");
        settle();
    }
}

TEST_F(WinBoxTest, FromAFreshInstallTheFirstInterstitialComesAtLevelSeven) {
    // An ad is ready throughout, so only the level and the count decide when one is shown.
    eng::sdk::ads().setAvailable(eng::sdk::AdKind::Interstitial, true);
    std::vector<int> shownAt;
    for (int W = 1; W <= 12; ++W) {
        const size_t mark = eng::trace().mark();
        winLevel(W);
        auto since = eng::trace().since(mark);
        if (std::count(since.begin(), since.end(), "ad interstitial shown")) shownAt.push_back(W);
        tap(byId("gonextlevel"));
        settle();
        // NEXT LEVEL must lead to W + 1, which is left for the menu at once so that winLevel can
        // enter it afresh in the next round.
        ASSERT_EQ(current(), game::LevelScene::sceneName(W + 1));
        eng::app().scenes.gotoScene("menu");
        settle();
    }
    // Wins 1 to 6 bring the count to 6 without an ad. The win at 7 shows one and sets it to 0; 8,
    // 9 and 10 count to 3 and show the next. Levels 11 and 12 then leave the count at 2.
    EXPECT_EQ(shownAt, (std::vector<int>{7, 10}));
    EXPECT_EQ(read(values::availad), 2);
}

TEST_F(WinBoxTest, NextLevelActsOnReleaseClosesTheBoxAndLeadsOn) {
    winLevel(4);
    auto next = byId("gonextlevel");
    eng::audio().clearPlays();
    // Pressing alone must neither sound nor set the flag; the button acts when the touch ends.
    touch(eng::TouchPhase::Began, centre(next));
    EXPECT_EQ(plays("audio/touch1.mp3"), 0);
    EXPECT_FALSE(G().cangoNext);
    touch(eng::TouchPhase::Ended, centre(next));
    EXPECT_EQ(plays("audio/touch1.mp3"), 1);
    EXPECT_FALSE(byId("gonextlevel"));
    EXPECT_FALSE(image("graphics/winpic.png"));
    EXPECT_FALSE(text("Good job!\nYou got it!"));
    // This is read before settle: the new level is already the current scene while the change is
    // still running.
    EXPECT_EQ(current(), "levels.level5");
    settle();
    EXPECT_TRUE(G().gameActive);
    // The flag has to be cleared by the time the new level is active, or the navigation poll would
    // lead on again.
    EXPECT_FALSE(G().cangoNext);
    EXPECT_EQ(read(values::playinglevel), 5);
}

TEST_F(WinBoxTest, AfterTheLastLevelTheMenuStaysAndTheLevelInProgressIsNone) {
    winLevel(115);
    // The win box stores 116 although the last level is 115. It is NEXT LEVEL that turns this into
    // the menu and a stored 0.
    EXPECT_EQ(read(values::playinglevel), 116);
    tap(byId("gonextlevel"));
    settle();
    EXPECT_EQ(current(), "menu");
    EXPECT_EQ(read(values::playinglevel), 0);
    EXPECT_EQ(read(values::completedlevel), 115);
}

TEST_F(WinBoxTest, TheOtherGameIsOfferedInGreekUntilTakenOnce) {
    struct Case {
        int language, gamegot;
        bool offered;
    };
    // Only language 1 with gamegot 0 gets the offer. The other cases each break one of the two
    // conditions.
    for (const Case& c : {Case{2, 0, false}, Case{3, 0, false}, Case{1, 1, false}, Case{1, 0, true}}) {
        SCOPED_TRACE(c.language * 10 + c.gamegot);
        write(values::languagechosen, c.language);
        write(values::gamegot, c.gamegot);
        winLevel(2);
        EXPECT_EQ(bool(byId("gotgame")), c.offered);
        EXPECT_EQ(bool(image("graphics/sorv.png")), c.offered);
        // Language 3 has praise of its own but shares the NEXT LEVEL wording with language 2.
        auto praise = c.language == 1   ? "Μπράβο!\nΤα κατάφερες!"
                      : c.language == 2 ? "Good job!\nYou got it!"
                                        : "Good job!\nYou got it R!";
        EXPECT_TRUE(text(praise));
        EXPECT_TRUE(text(c.language == 1 ? "ΕΠΟΜΕΝΗ ΠΙΣΤΑ" : "NEXT LEVEL"));
        // The picture stands below the offer when there is one.
        auto pic = image("graphics/winpic.png");
        auto next = byId("gonextlevel");
        const float gap = pic->contentBounds().yMin - next->contentBounds().yMax;
        // With the offer in between, the gap is 60 + 400 + 80 = 540; without it, only the 80
        // remains.
        EXPECT_NEAR(gap, c.offered ? 60 + 400 + 80 : 80, 0.5);
        eng::app().scenes.gotoScene("menu");
        settle();
    }
}

TEST_F(WinBoxTest, DownloadPaysFiveHeartsOnceAndOpensTheStorePage) {
    write(values::languagechosen, 1);
    // Starting from one heart, the five paid make 6, so the stored and the shown count can be told
    // apart below.
    write(values::coinsstored, 1);
    winLevel(3);
    auto download = byId("gotgame");
    ASSERT_TRUE(download);
    eng::audio().clearPlays();
    tap(download);
    EXPECT_EQ(plays("audio/touch1.mp3"), 1);
    EXPECT_EQ(read(values::coinsstored), 6);
    EXPECT_EQ(read(values::gamegot), 1);
    EXPECT_EQ(download->alpha, 0);
    // The store page is seen only as a traced url line, and one tap must leave just one.
    EXPECT_EQ(tracedCount("url " + game::otherGameStoreAddress()), 1);
    EXPECT_EQ(coinsShown(), "1") << "the next level shows the new count";
    tap(download);  // hidden: takes no touch
    // A second payment would make 11 here.
    EXPECT_EQ(read(values::coinsstored), 6);
    EXPECT_TRUE(image("graphics/sorv.png")) << "the rest of the offer stays";
    tap(byId("gonextlevel"));
    settle();
    EXPECT_FALSE(image("graphics/sorv.png"));
    // The count is drawn anew from the stored value when the next level is entered, which is where
    // the paid hearts first show.
    EXPECT_EQ(coinsShown(), "6");
}

}  // namespace
}  // namespace frame
