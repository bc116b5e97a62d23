// Saved values under faults: a data folder that refuses every write, numbers out of range,
// and what a killed write left behind.
#include <climits>
#include <fstream>

#include "Rewards.h"
#include "ShellTest.h"
#include "engine/storage/Storage.h"

namespace shelltest {
namespace {

// Puts awkward content into the data folder, runs the game on it and compares what the game reads
// with what is left on disk. v::read gives the game's own view of a value, while readText and
// whole give the text in the file, so the two can differ on purpose.
class SavesTest : public ShellTest {
protected:
    // The biggest picture of that path on screen (level 2's winning cat).
    static eng::ObjectPtr biggest(const std::string& path) {
        // Several images may share a path, so the widest by content bounds wins; the first one is
        // kept on a tie, and the result is null when none matches.
        eng::ObjectPtr best;
        for (auto& o : findAll([&](eng::DisplayObject& d) {
                 auto* i = dynamic_cast<eng::Image*>(&d);
                 return i && i->path() == path;
             }))
            if (!best || o->contentBounds().width() > best->contentBounds().width()) best = o;
        return best;
    }
    std::string whole(const std::string& file) const {
        return eng::storage::readFile((dataDir() / file).string(), 64 << 20).value_or("<none>");
    }
    static int count(const std::vector<std::string>& lines, const std::string& prefix) {
        int n = 0;
        for (auto& l : lines) n += l.rfind(prefix, 0) == 0;
        return n;
    }
    // A failed ASSERT ends only this helper, which is why callers check the scene again
    // afterwards.
    void winAndGoOn(const eng::ObjectPtr& answer) {
        ASSERT_TRUE(tapObject(answer));
        wait(1000);
        ASSERT_TRUE(tapId("gonextlevel"));
        settle();
    }
};

// No file can be created where the data folder should be, as on a read-only or full disk.
TEST_F(SavesTest, AFolderThatRefusesWritesKeepsProgressForTheRunAndSaysSoOnce) {
    std::filesystem::remove_all(dataDir());
    // A plain file now occupies the folder's path, so neither the folder nor anything inside it
    // can be created.
    std::ofstream(dataDir()) << "not a folder";
    // Taken before launch() so that the count of alerts at the end covers the whole run.
    const auto mark = traceMark();
    launch();
    ASSERT_TRUE(tapText("ENGLISH"));
    settle();
    // No file could be written, so the choice must come from what the game holds in memory.
    EXPECT_EQ(v::read(v::languagechosen), 2);
    EXPECT_TRUE(shows("Progress is not being saved"));
    // The notice has to be closed before the consent screen can be worked.
    ASSERT_TRUE(tapObject(eng::device().alertButton(1)));
    EXPECT_FALSE(eng::device().alertShowing());

    ASSERT_TRUE(tapText("YES, I AGREE"));
    settle();
    ASSERT_TRUE(tapText("CLOSE"));
    settle();
    ASSERT_EQ(scene(), "levels.level1");
    EXPECT_TRUE(shows("Level: 1"));

    winAndGoOn(findByImage("graphics/redbutton01.png"));
    ASSERT_EQ(scene(), "levels.level2");
    EXPECT_TRUE(shows("Level: 2"));
    winAndGoOn(biggest("graphics/cat1.png"));
    EXPECT_EQ(scene(), "levels.level3");
    EXPECT_TRUE(shows("Level: 3"));
    EXPECT_EQ(v::read(v::completedlevel), 2);
    EXPECT_EQ(v::read(v::availad), 2);

    const auto trace = traceSince(mark);
    EXPECT_EQ(count(trace, "alert "), 1) << "the notice is shown once";
    // A write that failed must not be traced as a save.
    EXPECT_EQ(count(trace, "save "), 0);
    EXPECT_FALSE(eng::device().alertShowing());
}

TEST_F(SavesTest, TheNoticeIsInTheChosenLanguage) {
    std::filesystem::remove_all(dataDir());
    std::ofstream(dataDir()) << "not a folder";
    launch();
    ASSERT_TRUE(tapText("ΕΛΛΗΝΙΚΑ"));
    settle();
    EXPECT_TRUE(shows("Η πρόοδος δεν αποθηκεύεται"));
}

TEST_F(SavesTest, NumbersBeyondTheCounterAreClampedAndAdditionsSaturate) {
    returningPlayer(1, 1, 0);
    // Spaces around the number are accepted, and its 23 digits do not fit an int, so it reads as
    // INT_MAX, 2147483647.
    writeText(v::coinsstored, "  99999999999999999999999 ");
    writeText(v::availad, std::to_string(INT_MAX));
    launch();
    ASSERT_EQ(scene(), "levels.level1");
    EXPECT_EQ(game::G().screencoins->text(), std::to_string(INT_MAX));

    ASSERT_TRUE(tapObject(findByImage("graphics/redbutton01.png")));
    wait(1000);
    EXPECT_EQ(value(v::availad), INT_MAX) << "the win count stops at the top";
    ASSERT_TRUE(tapId("gotgame"));
    EXPECT_EQ(value(v::coinsstored), INT_MAX) << "five more hearts do not wrap round";
    game::payHearts(2);
    EXPECT_EQ(value(v::coinsstored), INT_MAX);
}

TEST_F(SavesTest, ANegativeOrHugeCompletedLevelKeepsTheLevelSelectUsable) {
    // Text stored as the completed level and the alpha expected on buttons 1 and 2. A negative
    // number lights level 1 only; a huge one is clamped to the top and lights both.
    const struct {
        std::string stored;
        float levelOne, levelTwo;
    } cases[] = {
        {"-5", 1, 0.6f},
        {std::to_string(INT_MIN), 1, 0.6f},
        {"-99999999999999999999", 1, 0.6f},
        {"99999999999999999999", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        afresh();
        toMenu(2);
        // Written after the menu is up; the level select reads it when it opens.
        writeText(v::completedlevel, c.stored);
        eng::app().scenes.gotoScene("levels");
        settle();
        ASSERT_EQ(scene(), "levels");
        EXPECT_FLOAT_EQ(findById("1")->alpha, c.levelOne);
        EXPECT_FLOAT_EQ(findById("2")->alpha, c.levelTwo);
        ASSERT_TRUE(tapId("1"));
        settle();
        EXPECT_EQ(scene(), "levels.level1");
    }
}

// Only 1, 2 and 3 are languages; any other number asks again, as a first launch does.
TEST_F(SavesTest, ALanguageNumberOutsideTheLanguagesReadsAsNone) {
    // A plus sign is accepted, so "+3" reads as 3, while "+5" reads as 5, lies outside 1 to 3 and
    // becomes 0. With 0 the game opens the language screen, otherwise the menu.
    const struct {
        std::string stored;
        int reads;
        const char* scene;
    } cases[] = {
        {"7", 0, "languagez"},  {"1000000", 0, "languagez"},
        {"+5", 0, "languagez"}, {"4", 0, "languagez"},
        {"-1", 0, "languagez"}, {std::to_string(INT_MIN), 0, "languagez"},
        {"0", 0, "languagez"},  {"1", 1, "menu"},
        {"2", 2, "menu"},       {"+3", 3, "menu"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        afresh();
        returningPlayer(2);
        writeText(v::languagechosen, c.stored);
        launch();
        EXPECT_EQ(v::read(v::languagechosen), c.reads);
        EXPECT_EQ(scene(), c.scene);
        EXPECT_EQ(readText(v::languagechosen), c.stored) << "reading leaves the file";
        if (c.reads == 0) EXPECT_TRUE(shows("ENGLISH") && shows("ΕΛΛΗΝΙΚΑ"));
    }
}

TEST_F(SavesTest, ANegativeCountOfHeartsReadsAsNone) {
    // "-1" reads as 0, so a payment of 2 stores 2. "+12" reads as 12 and ends as 14.
    const struct {
        std::string stored;
        int reads;
    } cases[] = {
        {"-1", 0}, {std::to_string(INT_MIN), 0}, {"-99999999999999999999", 0}, {"0", 0}, {"+12", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        afresh();
        returningPlayer(2, 1, 0);
        writeText(v::coinsstored, c.stored);
        launch();
        ASSERT_EQ(scene(), "levels.level1");
        EXPECT_EQ(v::read(v::coinsstored), c.reads);
        EXPECT_EQ(game::G().screencoins->text(), std::to_string(c.reads));
        game::payHearts(2);
        EXPECT_EQ(value(v::coinsstored), c.reads + 2) << "a payment counts from what was read";
    }
}

TEST_F(SavesTest, AValueFileIsReadOnlyUpToItsCap) {
    returningPlayer(2, 0, 0);
    // The digit comes first, so cutting off the 8 MiB of spaces behind it does not change the
    // result.
    writeText(v::coinsstored, "7" + std::string(8 << 20, ' '));
    launch();
    EXPECT_EQ(v::read(v::coinsstored), 7);
    // Even the part within the cap has far too many nines for an int, so the value is clamped
    // instead of failing.
    writeText(v::coinsstored, std::string(8 << 20, '9'));
    EXPECT_EQ(v::read(v::coinsstored), INT_MAX);
}

// A leftover is known by its name: a dot, the value file's name and a random ending, or an ending
// of .json.tmp. A dot alone is not enough, so .hidden stays. The 12 in the leftover must not
// replace the 3 in the real file.
TEST_F(SavesTest, TemporariesOfAKilledWriteAreRemovedAtStart) {
    returningPlayer(2);
    writeText(".coinsstored.txt.a1B2c3", "12");
    writeText(".preferences.json.Zz9Yy8", "{");
    writeText("lumo 2048-71.json.tmp", "{}");
    writeText(".hidden", "mine");
    launch();
    for (const char* gone : {".coinsstored.txt.a1B2c3", ".preferences.json.Zz9Yy8", "lumo 2048-71.json.tmp"})
        EXPECT_FALSE(std::filesystem::exists(dataDir() / gone)) << gone;
    EXPECT_TRUE(std::filesystem::exists(dataDir() / ".hidden"));
    EXPECT_EQ(value(v::coinsstored), 3);
}

TEST_F(SavesTest, AnUnreadablePreferencesFileIsKeptAsideBeforeTheFirstSave) {
    // Each text fails in its own way: nesting 100,000 levels deep could exhaust the stack of a
    // recursive parser, one text stops in the middle of a word, and one is a proper object of over
    // 2 MiB.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"deep", std::string(100'000, '[') + std::string(100'000, ']')},
        {"deep object",
         [] {
             std::string s;
             for (int i = 0; i < 100'000; ++i) s += "{\"a\":";
             return s + "1" + std::string(100'000, '}');
         }()},
        {"truncated", R"({"app": {"gdpr_result": tr)"},
        {"too large", "{\"app\": {\"x\": \"" + std::string(2 << 20, 'x') + "\"}}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With no returning player set up, launch() takes the first-launch path, where agreeing to
        // the consent text saves a preference.
        afresh();
        writeText("preferences.json", c.text);
        launch();
        ASSERT_TRUE(tapText("ENGLISH"));
        settle();
        ASSERT_TRUE(tapText("YES, I AGREE"));
        settle();
        EXPECT_EQ(eng::device().preferenceBool("app", "gdpr_result"), std::optional<bool>(true));
        // The old content must be kept byte for byte, since the save that follows puts a new file
        // in its place.
        EXPECT_EQ(whole("preferences.json.unreadable"), c.text);
        auto saved = eng::storage::readJson("preferences.json");
        ASSERT_TRUE(saved);
        EXPECT_EQ((*saved)["app"]["gdpr_result"], true);
    }
}

}  // namespace
}  // namespace shelltest
