/*
 * Checks the saved attributes and the log against real files in a per-test folder. A typical test
 * plants raw file text, calls openAttributes to load it into the library's table, queries that
 * table with a default, then saves and parses the file again. The table belongs to the library and
 * not to the fixture, so a test that reads attributes opens them first; otherwise it could see
 * values from an earlier test.
 */
#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "VantelLib/Data.h"

using nlohmann::json;
namespace Data = VantelLib::Data;

namespace {

const std::string kFile(Data::kAttributeFile);

class AttributeStore : public vanteldata::TempFolderTest {};

TEST_F(AttributeStore, MissingFileGivesDefaultsAndFirstSaveWritesAllKeysInOneObject) {
    Data::openAttributes();
    EXPECT_EQ(Data::loadAttribute("M.bestScore", 0), json(0));
    // Asking for a default must not create the file; only a save does.
    EXPECT_FALSE(std::filesystem::exists(file(kFile)));

    ASSERT_TRUE(Data::saveAttributes({{"M.volume", 1}, {"M.score", 40}, {"M.bestScore", 128}}));
    auto stored = json::parse(read(kFile));
    EXPECT_EQ(stored, (json{{"M.volume", 1}, {"M.score", 40}, {"M.bestScore", 128}}));
    EXPECT_FALSE(std::filesystem::exists(file(kFile + ".tmp")));
}

TEST_F(AttributeStore, RoundTripAcrossRunsKeepsUnknownKeys) {
    write(kFile, R"({"M.bestScore":128,"Other.flag":"keep me"})");
    Data::openAttributes();
    EXPECT_EQ(Data::loadAttribute("M.bestScore", 0), json(128));
    EXPECT_EQ(Data::loadAttribute("M.volume", 1), json(1));
    EXPECT_EQ(Data::loadAttribute("M.score", 0), json(0));

    // Saving one key writes the whole table back, so Other.flag has to survive although this test
    // never sets it.
    ASSERT_TRUE(Data::saveAttribute("M.score", 64));
    Data::openAttributes();  // as the next run would
    EXPECT_EQ(Data::loadAttribute("M.score", 0), json(64));
    EXPECT_EQ(Data::loadAttribute("Other.flag", ""), json("keep me"));
    EXPECT_EQ(Data::loadAttribute("M.bestScore", 0), json(128));
}

TEST_F(AttributeStore, FalseOrNullValueGivesTheDefault) {
    write(kFile, R"({"a":false,"b":null,"c":0,"d":""})");
    Data::openAttributes();
    // A stored false reads the same as a missing key: the caller gets 7 either way.
    EXPECT_EQ(Data::loadAttribute("a", 7), json(7));
    EXPECT_EQ(Data::loadAttribute("b", 7), json(7));
    EXPECT_EQ(Data::loadAttribute("c", 7), json(0));  // 0 and "" are values, not absence
    EXPECT_EQ(Data::loadAttribute("d", 7), json(""));
}

TEST_F(AttributeStore, CorruptOrNonObjectFileCountsAsMissingAndNextSaveRepairsIt) {
    // Covers empty text, text that is not JSON, an object cut short, valid JSON of other types,
    // and extra text after a complete object.
    for (const char* content :
         {"", "not json", "{\"M.bestScore\": 12", "[1,2,3]", "42", "\"text\"", "{\"a\":1} trailing"}) {
        SCOPED_TRACE(content);
        write(kFile, content);
        EXPECT_FALSE(Data::getUser().has_value());
        Data::openAttributes();
        // From the second pass on, the table still held 4 from the previous save, so this also
        // shows that opening replaces the old contents.
        EXPECT_TRUE(Data::attributeTable().empty());
        EXPECT_EQ(Data::loadAttribute("M.bestScore", 0), json(0));
        ASSERT_TRUE(Data::saveAttribute("M.bestScore", 4));
        EXPECT_EQ(json::parse(read(kFile)), (json{{"M.bestScore", 4}}));
    }
}

TEST_F(AttributeStore, LeftoverOfASaveKilledMidWriteDoesNotTouchTheFile) {
    write(kFile, R"({"M.bestScore":2048})");
    const std::string leftover = "." + kFile + ".Ab12Cd";  // what a save cut short leaves behind
    // The leftover holds broken JSON with a lower score, so picking it up instead of the real file
    // would show as something other than 2048.
    write(leftover, R"({"M.bestScore":40)");
    Data::openAttributes();
    EXPECT_EQ(Data::loadAttribute("M.bestScore", 0), json(2048));

    ASSERT_TRUE(Data::saveAttribute("M.score", 8));
    EXPECT_EQ(json::parse(read(kFile)), (json{{"M.bestScore", 2048}, {"M.score", 8}}));
    EXPECT_EQ(read(leftover), R"({"M.bestScore":40)");
}

TEST_F(AttributeStore, SaveThatCannotWriteKeepsTheOldFileAndDoesNotThrow) {
    write(kFile, R"({"M.bestScore":2048})");
    Data::openAttributes();
    // Something that is not a file where the file was: the rename over it fails.
    std::filesystem::remove(file(kFile));
    // The child x keeps the directory from being empty, so neither a rename over it nor a plain
    // remove can clear it away.
    std::filesystem::create_directories(file(kFile) / "x");

    EXPECT_FALSE(Data::saveAttributes({{"M.bestScore", 0}, {"M.score", 0}}));
    EXPECT_TRUE(std::filesystem::exists(file(kFile) / "x"));
    // The one entry allowed is the blocking directory itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator{}), 1)
        << "no temporary left behind";
    // The table keeps the new values for this run; the next good save writes them.
    EXPECT_EQ(Data::loadAttribute("M.score", 5), json(0));
}

TEST_F(AttributeStore, TextThatIsNotUtf8StillSaves) {
    Data::openAttributes();
    // The byte 0xff never occurs in valid UTF-8, and the JSON library's dump throws on it by
    // default; the save has to get past that and leave a file that still parses.
    EXPECT_TRUE(Data::saveAttribute("name", std::string("bad \xff byte")));
    EXPECT_TRUE(Data::getUser().has_value());
}

TEST_F(AttributeStore, DeleteUser) {
    EXPECT_TRUE(Data::deleteUser());  // nothing to remove
    write(kFile, "{}");
    EXPECT_TRUE(Data::deleteUser());
    EXPECT_FALSE(std::filesystem::exists(file(kFile)));

    std::filesystem::create_directories(file(kFile) / "inside");
    // A directory with contents is not removed: the call reports failure and leaves the inside
    // alone.
    EXPECT_FALSE(Data::deleteUser());
    EXPECT_TRUE(std::filesystem::exists(file(kFile) / "inside"));
}

TEST_F(AttributeStore, LogAppendsOneDatedLinePerCall) {
    Data::log("first");
    Data::log("second");
    std::string text = read(std::string(Data::kLogFile));
    auto firstEnd = text.find('\n');
    ASSERT_NE(firstEnd, std::string::npos);
    // Only the end of each line is compared, because the date in front changes with every run.
    EXPECT_TRUE(text.substr(0, firstEnd).ends_with(": first"));
    EXPECT_TRUE(text.ends_with(": second\n"));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
}

}  // namespace
