// The texts of these levels: the quoted ones exact, the rest within the screens' limits.
#include <gtest/gtest.h>

#include <string>

#include "infohelp/LevelText.h"
#include "support/LevelTexts.h"

namespace {

using testsupport::expectWithin;

TEST(LevelTexts, WithinTheLimitsAndPlaceholdersForRomanian) {
    for (int n : {7, 8, 10, 11, 12, 13, 14, 17, 18, 21, 23, 25}) {
        SCOPED_TRACE(n);
        const auto& t = game::infohelp::infohelplvl(n);
        for (const char* s : {t.greekinfo, t.englishinfo}) expectWithin(s, testsupport::taskLineRoom);
        for (const char* s : {t.greekhelp, t.englishhelp}) expectWithin(s, testsupport::hintRoom);
        EXPECT_STREQ(t.romanianinfo, "ROMANIAN INFO");
        EXPECT_STREQ(t.romanianhelp, "ROMANIAN HELP");
    }
}

TEST(LevelTexts, QuotedLinesStandAsWritten) {
    using game::infohelp::infohelplvl;
    testsupport::expectAsWritten({
        {.level = 17, .greekinfo = "1 + 1 + 1 - 1 + 2 + 2 + 2 = ;", .englishinfo = "1 + 1 + 1 - 1 + 2 + 2 + 2 = ?"},
        {.level = 18,
         .greekinfo = "Σπάσε τον πάγο και\nσώσε το άλογο!",
         .englishinfo = "Break the ice\nand save the horse!"},
        {.level = 7, .greekinfo = "Μέτρησε τους πλανήτες!", .englishinfo = "Count the planets!"},
        {.level = 13, .greekinfo = "Μέτρησε τους αριθμούς!", .englishinfo = "Count the numbers!"},
        {.level = 10, .englishinfo = "Light the candle!"},
        {.level = 12, .englishinfo = "The horse is hungry!"},
        {.level = 21, .englishinfo = "Lift the crate"},
        // Level 8 repeats level 1's line, Latin "o"s and all.
        {.level = 8, .greekinfo = "Πάτησε τo κόκκινo κουμπί!", .englishinfo = "Touch the red button!"},
    });
    // The hints give the answers the counting levels rest on.
    EXPECT_NE(std::string(infohelplvl(7).englishhelp).find("11"), std::string::npos);
    EXPECT_NE(std::string(infohelplvl(13).englishhelp).find("24"), std::string::npos);
    EXPECT_NE(std::string(infohelplvl(17).englishhelp).find("8"), std::string::npos);
    EXPECT_NE(std::string(infohelplvl(18).englishhelp).find("22"), std::string::npos);
    // Level 13's hint names every kind of number that makes up the 24.
    for (const char* word : {"screen", "heart", "level number", "boxes"})
        EXPECT_NE(std::string(infohelplvl(13).englishhelp).find(word), std::string::npos) << word;
    for (const char* word : {"οθόνης", "καρδιά", "πίστας", "κουτάκια"})
        EXPECT_NE(std::string(infohelplvl(13).greekhelp).find(word), std::string::npos) << word;
}

}  // namespace
