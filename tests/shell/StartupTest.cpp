/*
 * Checks the real start of the game against different contents of the data folder: empty, partly
 * filled, complete, and holding garbage. Each of these tests prepares the value files first, then
 * launches and compares the scene reached, the files and the trace. The last one looks at the
 * random source instead.
 */
#include <SDL_log.h>

#include "ShellTest.h"
#include "Start.h"
#include "engine/sdk/Sdk.h"

namespace shelltest {
namespace {

class StartupTest : public ShellTest {};

TEST_F(StartupTest, FirstLaunchCreatesEveryFileWithItsDefaultAndAsksForTheLanguage) {
    launch();
    // Compares the raw text and not a parsed number, so a missing file, which reads as "empty",
    // cannot pass for a default.
    for (const auto& f : v::kAll) EXPECT_EQ(readText(f.name), std::to_string(f.defaultValue)) << f.name;
    EXPECT_EQ(scene(), "languagez");
    EXPECT_TRUE(shows("ENGLISH"));
    EXPECT_TRUE(shows("ΕΛΛΗΝΙΚΑ"));

    auto& d = eng::device();
    EXPECT_TRUE(d.statusBarHidden());
    EXPECT_EQ(d.systemUiVisibility(), "immersiveSticky");
    EXPECT_TRUE(d.multitouch());
    EXPECT_TRUE(d.idleTimer());
    EXPECT_EQ(eng::audio().reservedChannels(), 1);
    EXPECT_FLOAT_EQ(eng::audio().getVolume(1), 1);

    auto& survey = eng::sdk::survey();
    EXPECT_TRUE(survey.initialised());
    EXPECT_TRUE(survey.hasApiKey());
    EXPECT_FALSE(survey.developerMode());
    // No advertising start before the consent is known.
    EXPECT_FALSE(eng::sdk::ads().initialised());

    const auto& G = game::G();
    EXPECT_EQ(G.W, 640);
    EXPECT_EQ(G.H, 960);
    EXPECT_EQ(G.maxLevels, 115);
    EXPECT_TRUE(G.gameActive);
    EXPECT_EQ(G.hiddenbutton, 0);
    EXPECT_FALSE(G.memhide);
}

TEST_F(StartupTest, SomeFilesMissingCreatesExactlyThoseAndKeepsTheRest) {
    writeValue(v::coinsstored, 17);
    writeValue(v::playinglevel, 0);
    writeText(v::musiconoff, "0");
    writeValue(v::languagechosen, 2);
    writeValue(v::gdprchecks, 2);
    // Taken after the writes above, since writeValue() and writeText() save through the same
    // storage and leave save lines of their own.
    const auto mark = traceMark();
    launch();
    EXPECT_EQ(value(v::coinsstored), 17);
    EXPECT_EQ(value(v::playinglevel), 0);
    EXPECT_EQ(value(v::musiconoff), 0);
    EXPECT_EQ(value(v::languagechosen), 2);
    EXPECT_EQ(value(v::gdprchecks), 2);
    // Five of the files were written beforehand, so exactly the other four may be saved, in this
    // order and at their defaults.
    EXPECT_EQ(savesIn(traceSince(mark)),
              (std::vector<std::string>{"save completedlevel.txt 0", "save soundsonoff.txt 0", "save availad.txt 0",
                                        "save gamegot.txt 0"}));
}

TEST_F(StartupTest, ReturningLaunchWritesNothingAndGoesIntoTheLevelInProgress) {
    // English, level 3 in progress, level 2 completed.
    returningPlayer(2, 3, 2);
    const auto mark = traceMark();
    launch();
    EXPECT_EQ(scene(), "levels.level3");
    EXPECT_TRUE(savesIn(traceSince(mark)).empty());
    // Language and advertising start-up pass straight through: nothing of them is seen.
    const auto lines = traceSince(mark);
    std::vector<std::string> scenes;
    for (auto& l : lines)
        if (l.rfind("scene ", 0) == 0) scenes.push_back(l);
    EXPECT_EQ(scenes,
              (std::vector<std::string>{"scene languagez", "scene mainOriginal", "scene menu", "scene levels.level3"}));
    EXPECT_TRUE(eng::sdk::ads().initialised());
}

TEST_F(StartupTest, GarbageInAValueFileReadsAsItsDefaultAndIsNotOverwritten) {
    returningPlayer(1);
    writeText(v::playinglevel, "lvl?");
    writeText(v::musiconoff, "");
    launch();
    // The level in progress defaults to 1; the music to off.
    EXPECT_EQ(scene(), "levels.level1");
    EXPECT_EQ(readText(v::playinglevel), "lvl?");
    EXPECT_EQ(readText(v::musiconoff), "");
    EXPECT_TRUE(eng::audio().isChannelPaused(1));
}

TEST_F(StartupTest, SeedGivenBeforeStartIsKept) {
    eng::app().seedRandom(1234);
    std::mt19937 expected(1234);
    // Called directly because launch() would also settle, and a frame run there might draw
    // numbers. The comparison below covers the generator's whole state, so a single number drawn
    // or a new seed during the start would make it fail.
    game::start();
    EXPECT_TRUE(eng::app().rng() == expected);
}

}  // namespace
}  // namespace shelltest
