// The level text records: one for every level, chosen by the level in progress.
#include <gtest/gtest.h>

#include "infohelp/LevelText.h"
#include "support/LevelTexts.h"

namespace frame {
namespace {

using game::infohelp::infohelplvl;

TEST(LevelTexts, EveryLevelHasARecordWithTheRomanianPlaceholders) {
    for (int n = 1; n <= 115; ++n) {
        SCOPED_TRACE(n);
        const auto& r = infohelplvl(n);
        // Level 44 alone has placeholders of its own wording.
        EXPECT_STREQ(r.romanianinfo, n == 44 ? "ROMANIAN PLIROFORIES" : "ROMANIAN INFO");
        EXPECT_STREQ(r.romanianhelp, n == 44 ? "ROMANIAN VOITHEIA" : "ROMANIAN HELP");
        for (const char* s : {r.greekinfo, r.englishinfo, r.greekhelp, r.englishhelp})
            EXPECT_GT(std::string(s).size(), 0u);
        // Addresses are compared, not texts: a lookup that built a new record for each call would
        // fail here.
        EXPECT_EQ(&infohelplvl(n), &r) << "the same record every time";
    }
    // 0 and 116 lie just outside the range of 1 to 115 and must still give a record that can be
    // read.
    EXPECT_STREQ(infohelplvl(0).englishinfo, "");
    EXPECT_STREQ(infohelplvl(116).greekhelp, "");
}

TEST(LevelTexts, WrittenTextsKeepToTheirLineLimits) {
    for (int n = 1; n <= 115; ++n) {
        // Levels not yet written are passed over, since the limits apply only to finished texts.
        if (!game::infohelp::isWritten(n)) continue;
        SCOPED_TRACE(n);
        const auto& r = infohelplvl(n);
        for (const char* task : {r.greekinfo, r.englishinfo})
            testsupport::expectWithin(task, testsupport::taskLineRoom);
        for (const char* hint : {r.greekhelp, r.englishhelp}) testsupport::expectWithin(hint, testsupport::hintRoom);
    }
}

TEST(LevelTexts, RepeatedTaskLinesStandInRecordsOfTheirOwn) {
    // Level 8 repeats the task of level 1, and level 5 that of level 2. A pair is compared only
    // when both are written.
    for (auto [a, b] : {std::pair{8, 1}, std::pair{5, 2}}) {
        if (!game::infohelp::isWritten(a) || !game::infohelp::isWritten(b)) continue;
        SCOPED_TRACE(a);
        // The records must be separate objects although their task lines read the same, so one
        // level's record never stands in for the other's.
        EXPECT_NE(&infohelplvl(a), &infohelplvl(b));
        EXPECT_STREQ(infohelplvl(a).greekinfo, infohelplvl(b).greekinfo);
        EXPECT_STREQ(infohelplvl(a).englishinfo, infohelplvl(b).englishinfo);
    }
}

}  // namespace
}  // namespace frame
