// One seeded source for every random draw: the same --seed plays the same game.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "VantelLib/Random.h"
#include "engine/app/App.h"
#include "support/PlayedGame.h"

namespace {

namespace fs = std::filesystem;
using namespace played;

// The numbered tiles of the sliding-tile game as a fresh install with this seed first shows
// them: text and place of each.
std::vector<std::string> firstTiles(unsigned seed, const std::string& run) {
    const fs::path dir = fs::temp_directory_path() / ("tav-seed-" + std::to_string(::getpid()) + "-" + run);
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    // Language and consent answered, no level in progress: the game rests on the menu.
    for (auto [file, v] : {std::pair{"languagechosen.txt", 2}, {"gdprchecks.txt", 1}, {"playinglevel.txt", 0}})
        std::ofstream(dir / "data" / file) << v;
    std::vector<std::string> tiles;
    {
        Game g(dir / "data", dir / "stderr.txt", {"--seed", std::to_string(seed)});
        EXPECT_TRUE(g.started());
        g.send("ad interstitial off");
        g.send("survey none");
        const auto games = g.waitFor(live(id("gotogames")), 3000);
        if (!games) {
            ADD_FAILURE() << "no menu";
            return tiles;
        }
        g.tap(*games);
        const auto start = g.waitFor(live(id("twofeight")), 3000);
        if (!start) {
            ADD_FAILURE() << "no games list";
            return tiles;
        }
        g.tap(*start);
        g.wait(1500);
        const std::regex power("(2|4|8|16|32|64|128|256|512|1024|2048)");
        for (const auto& o : g.dump())
            if (o.kind == "text" && o.alpha > 0 && std::regex_match(o.text, power))
                tiles.push_back(o.text + "@" + Game::num(o.x) + "," + Game::num(o.y));
        g.quit();
    }
    fs::remove_all(dir);
    return tiles;
}

// 5489 is the generator's own default seed: it once gave a fresh draw from the clock instead.
TEST(Seed, TheSameSeedDealsTheSameTileGame) {
    for (unsigned seed : {5489u, 7u}) {
        SCOPED_TRACE(seed);
        const auto first = firstTiles(seed, "a");
        // Into another second of the wall clock, so that a draw seeded from it would differ.
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        const auto second = firstTiles(seed, "b");
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(first, second);
    }
}

TEST(Seed, TheLibraryDrawsFromTheAppsSource) {
    auto draws = [] {
        std::vector<int> v;
        for (int i = 0; i < 8; ++i) v.push_back(VantelLib::Random::between(1, 1000000));
        return v;
    };
    eng::App::reset();
    eng::app().seedRandom(5489);
    const auto first = draws();
    eng::App::reset();
    eng::app().seedRandom(5489);
    // The library's settings load reseeds from the clock; a seed the run was given stays.
    VantelLib::Random::seedFromClock();
    EXPECT_EQ(draws(), first);
    eng::App::reset();
}

// A level or library with a generator of its own would make --seed lie: every draw goes
// through eng::app() (random, random01, rng) or VantelLib::Random.
TEST(Seed, NoOtherGeneratorInTheSources) {
    const std::regex own(
        R"(\bstd::(rand|srand|random_device|mt19937|mt19937_64|default_random_engine|minstd_rand)\b|\b(s?rand|drand48|random)\(\))");
    const fs::path root = TAVRELLO_SOURCE_DIR;
    for (const char* tree : {"game", "engine"})
        for (const auto& e : fs::recursive_directory_iterator(root / tree)) {
            const auto ext = e.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            const auto rel = fs::relative(e.path(), root).string();
            if (rel == "engine/app/App.h" || rel == "engine/app/App.cpp" || rel == "game/VantelLib/Random.h" ||
                rel == "game/VantelLib/Random.cpp")
                continue;
            std::ifstream in(e.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n)
                if (std::regex_search(line, own)) ADD_FAILURE() << rel << ":" << n << ": " << line;
        }
}

}  // namespace
