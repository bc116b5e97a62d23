/*
 * Tests the value and JSON files of the storage layer on a real temporary folder, and its number
 * parser on plain strings. The fixture points the data path at an empty folder named after the
 * running test and deletes it afterwards. Tests plant unusual content by writing to the folder
 * directly, then look at what storage returns, which files remain and what was traced.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/app/App.h"
#include "engine/core/Paths.h"
#include "engine/storage/Storage.h"

namespace fs = std::filesystem;
using namespace eng;

namespace {

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        App::reset();
        dir = fs::temp_directory_path() /
              ("tav-storage-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an earlier run may have left under the same name, because several tests
        // compare the full list of files.
        fs::remove_all(dir);
        fs::create_directories(dir);
        Paths::setDataDir(dir.string());
    }
    void TearDown() override { fs::remove_all(dir); }

    // Goes round storage, so it can plant any bytes under any name and leaves no save line in the
    // trace. Binary mode keeps the bytes as given.
    void writeRaw(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    // Sorted because a directory iterator promises no order. Folders are listed as well as files.
    std::vector<std::string> files() const {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    fs::path dir;
};

TEST_F(StorageTest, MissingFileLoadsAsEmpty) { EXPECT_EQ(storage::load("coinsstored.txt"), "empty"); }

TEST_F(StorageTest, SaveReplacesTheValueAndTracesIt) {
    ASSERT_TRUE(storage::save("coinsstored.txt", 3));
    EXPECT_EQ(storage::load("coinsstored.txt"), "3");
    ASSERT_TRUE(storage::save("coinsstored.txt", "12"));
    EXPECT_EQ(storage::load("coinsstored.txt"), "12");
    EXPECT_TRUE(trace().contains("save coinsstored.txt 3"));
    EXPECT_TRUE(trace().contains("save coinsstored.txt 12"));
    // Only the value file itself is left behind: no temporaries.
    EXPECT_EQ(files(), std::vector<std::string>{"coinsstored.txt"});
}

TEST_F(StorageTest, SaveCreatesAMissingDataFolder) {
    // Two levels are missing here, so creating only the last one would not be enough.
    Paths::setDataDir((dir / "fresh" / "deeper").string());
    ASSERT_TRUE(storage::save("playinglevel.txt", 1));
    EXPECT_EQ(storage::load("playinglevel.txt"), "1");
}

TEST_F(StorageTest, NamesThatLeaveTheFolderAreRefused) {
    writeRaw("inside.txt", "5");
    // The folder exists so that "sub/x.txt" is refused for its name and not merely because there
    // is nowhere to put it.
    fs::create_directories(dir / "sub");
    // The explicit length of 3 keeps the zero byte inside the last name. Without it the string
    // would end there and become the acceptable name "a". A name such as "a..b" would stay in the
    // folder, yet it is refused too.
    for (const std::string& bad : std::vector<std::string>{"", ".", "..", "../x.txt", "sub/x.txt", "/tmp/x.txt",
                                                           "a\\b.txt", "a..b", std::string("a\0b", 3)}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(storage::save(bad, "1"));
        EXPECT_EQ(storage::load(bad), "empty");
        EXPECT_FALSE(storage::writeJson(bad, nlohmann::json::object()));
        EXPECT_FALSE(storage::readJson(bad).has_value());
    }
    EXPECT_FALSE(fs::exists(dir.parent_path() / "x.txt"));
    EXPECT_FALSE(fs::exists(dir / "sub" / "x.txt"));
    EXPECT_TRUE(trace().lines().empty());
}

TEST_F(StorageTest, LeftoverTemporaryNeverReplacesTheValue) {
    ASSERT_TRUE(storage::save("coinsstored.txt", 7));
    // What an interrupted save leaves: a half-written temporary beside the file.
    writeRaw(".coinsstored.txt.Ab12Cd", "9");
    writeRaw(".coinsstored.txt.tmp", "");
    EXPECT_EQ(storage::load("coinsstored.txt"), "7");
    // The leftovers must not get in the way of a later save either.
    ASSERT_TRUE(storage::save("coinsstored.txt", 8));
    EXPECT_EQ(storage::load("coinsstored.txt"), "8");
}

TEST_F(StorageTest, FailedSaveKeepsTheOldStateAndSaysSo) {
    // A directory in the file's place makes the final rename fail.
    fs::create_directories(dir / "blocked.txt" / "inner");
    EXPECT_FALSE(storage::save("blocked.txt", "1"));
    // A save line in the trace stands for a value that really was stored, so a failed attempt must
    // not leave one.
    EXPECT_FALSE(trace().contains("save blocked.txt 1"));
    EXPECT_TRUE(fs::is_directory(dir / "blocked.txt" / "inner"));
    EXPECT_EQ(files(), std::vector<std::string>{"blocked.txt"});  // the temporary is gone
    EXPECT_EQ(storage::load("blocked.txt"), "empty");
}

// Accepted is an optional single sign and decimal digits, with blanks around them. Too large a
// number is clamped: 2147483648 gives 2147483647. The whole text has to be valid first, so the
// same long row of nines is clamped when it stands alone but gives the fallback when an x follows.
TEST(ParseNumber, WholeDecimalsClampedOrTheFallback) {
    // The fallback of -99 is not the result of any valid row, so the two outcomes cannot be
    // confused. The lowest int is written as -2147483647 - 1 because the literal 2147483648 does
    // not fit an int.
    struct Case {
        const char* text;
        int expected;
    } cases[] = {
        {"0", 0},
        {"3", 3},
        {"-2", -2},
        {"+4", 4},
        {"  115 ", 115},
        {"12\n", 12},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"empty", -99},
        {"", -99},
        {"   ", -99},
        {"3.5", -99},
        {"1e3", -99},
        {"12abc", -99},
        {"abc12", -99},
        {"1 2", -99},
        {"-", -99},
        {"+", -99},
        {"+-1", -99},
        {"--1", -99},
        {"0x10", -99},
        {"2147483648", 2147483647},
        {"99999999999999999999999", 2147483647},
        {"-2147483649", -2147483647 - 1},
        {" -99999999999999999999999 ", -2147483647 - 1},
        {"+99999999999999999999999", 2147483647},
        {"99999999999999999999999x", -99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(storage::parseNumber(c.text, -99), c.expected);
    }
}

TEST_F(StorageTest, JsonRoundTripAndCorruptFiles) {
    nlohmann::json j = {{"M.bestScore", 128}, {"M.volume", 1}, {"other", "kept"}};
    ASSERT_TRUE(storage::writeJson("lumo 2048-71.json", j));
    auto back = storage::readJson("lumo 2048-71.json");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, j);
    // As with plain values, no temporary may stay beside the file. The name also shows that blanks
    // and hyphens are allowed.
    EXPECT_EQ(files(), std::vector<std::string>{"lumo 2048-71.json"});

    EXPECT_FALSE(storage::readJson("missing.json").has_value());
    for (const char* bad : {"", "{", "{\"a\":}", "not json", "\xff\xfe"}) {
        SCOPED_TRACE(bad);
        writeRaw("bad.json", bad);
        EXPECT_FALSE(storage::readJson("bad.json").has_value());
    }
    // Valid JSON of another shape is returned as it is; the caller judges the shape.
    writeRaw("array.json", "[1,2]");
    EXPECT_TRUE(storage::readJson("array.json")->is_array());
}

TEST_F(StorageTest, JsonWithInvalidTextIsRefusedNotThrown) {
    // These bytes are not valid UTF-8, and the JSON library by default throws when it has to write
    // such a string. writeJson() has to turn that into false and leave no file behind.
    nlohmann::json j = {{"name", std::string("\xff\xfe")}};
    EXPECT_FALSE(storage::writeJson("x.json", j));
    EXPECT_FALSE(fs::exists(dir / "x.json"));
}

}  // namespace
