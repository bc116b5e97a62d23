// The texts of these levels: the quoted ones exact, the rest within the screens' limits.
#include <gtest/gtest.h>

#include <sstream>

#include "infohelp/LevelText.h"

namespace {

size_t chars(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Every line within the limit, and no more lines than allowed.
void withinLimits(const std::string& text, size_t maxLines, size_t maxChars) {
    std::istringstream in(text);
    std::string line;
    size_t lines = 0;
    while (std::getline(in, line)) {
        ++lines;
        EXPECT_LE(chars(line), maxChars) << line;
    }
    EXPECT_GE(lines, 1u);
    EXPECT_LE(lines, maxLines) << text;
}

TEST(LevelTexts, WithinTheLimitsAndPlaceholdersForRomanian) {
    for (int n : {7, 8, 10, 11, 12, 13, 14, 17, 18, 21, 23, 25}) {
        SCOPED_TRACE(n);
        const auto& t = game::infohelp::infohelplvl(n);
        for (const char* s : {t.greekinfo, t.englishinfo}) withinLimits(s, 4, 33);
        for (const char* s : {t.greekhelp, t.englishhelp}) withinLimits(s, 8, 30);
        EXPECT_STREQ(t.romanianinfo, "ROMANIAN INFO");
        EXPECT_STREQ(t.romanianhelp, "ROMANIAN HELP");
    }
}

TEST(LevelTexts, QuotedLinesStandAsWritten) {
    using game::infohelp::infohelplvl;
    EXPECT_STREQ(infohelplvl(17).greekinfo, "1 + 1 + 1 - 1 + 2 + 2 + 2 = ;");
    EXPECT_STREQ(infohelplvl(17).englishinfo, "1 + 1 + 1 - 1 + 2 + 2 + 2 = ?");
    EXPECT_STREQ(infohelplvl(18).greekinfo, "Σπάσε τον πάγο και\nσώσε το άλογο!");
    EXPECT_STREQ(infohelplvl(18).englishinfo, "Break the ice\nand save the horse!");
    EXPECT_STREQ(infohelplvl(7).englishinfo, "Count the planets!");
    EXPECT_STREQ(infohelplvl(13).englishinfo, "Count the numbers!");
    // Level 8 repeats level 1's line, Latin "o"s and all.
    EXPECT_STREQ(infohelplvl(8).greekinfo, "Πάτησε τo κόκκινo κουμπί!");
    EXPECT_STREQ(infohelplvl(8).englishinfo, "Touch the red button!");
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
