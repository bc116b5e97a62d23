// One played run of the real binary: a fresh install, the language and consent screens, then
// all 115 levels in a row from level 1, each won and left through the win box. Every target is found in the harness's dump by picture, text or id.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/PlayedGame.h"

namespace {

using namespace played;

// The last level of the unbroken run of registered wins from level 1.
int lastPlayable() {
    int n = 0;
    while (n < 115 && winFor(n + 1)) ++n;
    return n;
}

// A fresh install in a language, the consent answered, then each level won through its win box.
void playAll(Game& g, int language) {
    const bool greek = language == 1;
    // Nothing on screen may reach the network or leave a panel over play.
    g.send("ad interstitial off");
    g.send("ad rewarded off");
    g.send("survey none");
    g.wait(100);
    g.tap(g.one(id(greek ? "greek" : "english"), "the language"));
    g.wait(100);
    ASSERT_TRUE(g.traced("save languagechosen.txt " + std::to_string(language)));
    g.tap(g.one(id("yes"), "yes"));
    g.wait(100);
    const std::string variant = greek ? "E" : "A";  // the consent screens' Greek and English forms
    ASSERT_TRUE(g.traced("scene gdpryes" + variant));
    ASSERT_TRUE(g.traced("save gdprchecks.txt 1"));
    g.tap(g.one(id("close"), "CLOSE"));
    g.wait(1000);
    // The menu forwards a fresh player into level 1.
    std::vector<std::string> road;
    for (const auto& e : g.trace())
        if (e.rfind("scene ", 0) == 0) road.push_back(e);
    ASSERT_EQ(road, (std::vector<std::string>{"scene languagez", "scene gdprcheck" + variant, "scene gdpryes" + variant,
                                              "scene mainOriginal", "scene menu", sceneOf(1)}));

    // Every level, each with a win the run knows how to play.
    constexpr int last = 115;
    ASSERT_EQ(lastPlayable(), last);
    const size_t beforeLastNext = playLevels(g, 1, last);
    if (::testing::Test::HasFailure()) return;
    // Each level entered once: none skipped by a double win, none replayed. Level 68's win
    // goes out to the title menu for its yellow button and comes back in.
    for (int n = 1; n <= last; ++n)
        EXPECT_EQ(std::count(g.traceSoFar().begin(), g.traceSoFar().end(), sceneOf(n)), n == 68 ? 2 : 1) << n;
    expectEndOfGame(g, beforeLastNext);
}

void freshInstall(int language) {
    const std::string name = "playthrough_" + std::string(language == 1 ? "greek" : "english");
    const fs::path dir = fs::temp_directory_path() / ("tav-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path here = fs::path(TAVRELLO_BINARY).parent_path().parent_path() / "tests";
    Game g(dir / "data", here / (name + ".stderr.txt"));
    ASSERT_TRUE(g.started());

    try {
        playAll(g, language);
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
    g.writeTranscript(here / (name + ".transcript.txt"));

    EXPECT_EQ(g.quit(), 0) << "see " << (here / (name + ".stderr.txt"));
    EXPECT_EQ(g.traceSoFar().back(), "exit");
    for (const auto& e : g.traceSoFar()) {
        EXPECT_NE(e.rfind("url ", 0), 0u) << e;
        EXPECT_NE(e.rfind("alert ", 0), 0u) << e;
    }
    fs::remove_all(dir);
}

TEST(Playthrough, FreshInstallThroughConsentAndEveryBuiltLevel) { freshInstall(2); }
TEST(Playthrough, FreshInstallInGreek) { freshInstall(1); }

// The road every level range's own played run takes: a save on a level, the menu's forward.
TEST(Playthrough, FromASaveOnLevelTwentyFour) { playRangeFromSave("playthrough_024", 24, 25, 1); }

}  // namespace
