// The level text records: one for every level, chosen by the level in progress.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "infohelp/LevelText.h"

namespace frame {
namespace {

using game::infohelp::infohelplvl;

std::vector<std::string> linesOf(const std::string& s) {
    std::vector<std::string> out(1);
    for (char c : s) {
        if (c == '\n')
            out.emplace_back();
        else
            out.back().push_back(c);
    }
    return out;
}
size_t letters(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

TEST(LevelTexts, EveryLevelHasARecordWithTheRomanianPlaceholders) {
    for (int n = 1; n <= 115; ++n) {
        SCOPED_TRACE(n);
        const auto& r = infohelplvl(n);
        EXPECT_STREQ(r.romanianinfo, n == 44 ? "ROMANIAN PLIROFORIES" : "ROMANIAN INFO");
        EXPECT_STREQ(r.romanianhelp, n == 44 ? "ROMANIAN VOITHEIA" : "ROMANIAN HELP");
        for (const char* s : {r.greekinfo, r.englishinfo, r.greekhelp, r.englishhelp})
            EXPECT_GT(std::string(s).size(), 0u);
        EXPECT_EQ(&infohelplvl(n), &r) << "the same record every time";
    }
    EXPECT_STREQ(infohelplvl(0).englishinfo, "");
    EXPECT_STREQ(infohelplvl(116).greekhelp, "");
}

TEST(LevelTexts, WrittenTextsKeepToTheirLineLimits) {
    for (int n = 1; n <= 115; ++n) {
        if (!game::infohelp::isWritten(n)) continue;
        SCOPED_TRACE(n);
        const auto& r = infohelplvl(n);
        for (const char* task : {r.greekinfo, r.englishinfo}) {
            auto lines = linesOf(task);
            EXPECT_LE(lines.size(), 4u) << task;
            for (auto& l : lines) EXPECT_LE(letters(l), 33u) << l;
        }
        for (const char* hint : {r.greekhelp, r.englishhelp}) {
            auto lines = linesOf(hint);
            EXPECT_LE(lines.size(), 8u) << hint;
            for (auto& l : lines) EXPECT_LE(letters(l), 30u) << l;
        }
    }
}

TEST(LevelTexts, RepeatedTaskLinesStandInRecordsOfTheirOwn) {
    for (auto [a, b] : {std::pair{8, 1}, std::pair{5, 2}}) {
        if (!game::infohelp::isWritten(a) || !game::infohelp::isWritten(b)) continue;
        SCOPED_TRACE(a);
        EXPECT_NE(&infohelplvl(a), &infohelplvl(b));
        EXPECT_STREQ(infohelplvl(a).greekinfo, infohelplvl(b).greekinfo);
        EXPECT_STREQ(infohelplvl(a).englishinfo, infohelplvl(b).englishinfo);
    }
}

}  // namespace
}  // namespace frame
