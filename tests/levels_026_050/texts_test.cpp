// The task lines of levels 26-50 as the levels draw them, and the lines the puzzles stand on.
// (Every record's form and line limits are checked with the level frame's texts.)
#include "Levels.h"
#include "support/LevelTexts.h"

namespace levels026 {
namespace {

TEST_F(Levels, EveryTaskLineFitsTheScreenInBothLanguages) {
    for (int n = 26; n <= 50; ++n)
        for (int language : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "level " << n << " language " << language);
            EXPECT_TRUE(game::infohelp::isWritten(n));
            enter(n, language);
            auto t = taskLine();
            ASSERT_TRUE(t);
            EXPECT_LE(t->width(), 620);
            EXPECT_LE(t->lines().size(), 4u);
            // Level 45's tiny circle stands in the line's blank on purpose.
            if (n != 45) {
                EXPECT_EQ(whatCoversTheTaskLine(), "");
            }
        }
}

TEST(LevelTextsC, ThePuzzlesLinesStandAsWritten) {
    // A letter missing in each language, a sum whose result is the level, Morse.
    testsupport::expectAsWritten({
        {.level = 45,
         .greekinfo = "Ακούμπησε τον μικρότερο\nμπλε κύκλ !",
         .englishinfo = "T uch the smallest\nblue circle!"},
        {.level = 31, .greekinfo = "17 + 14 + 1 - 1 = ;", .englishinfo = "17 + 14 + 1 - 1 = ?"},
        {.level = 49, .greekinfo = "_ . _", .englishinfo = "_ . _"},
        {.level = 27, .englishinfo = "Right, down (x2), right, up,\nleft!"},
        {.level = 39, .englishhelp = "Swipe with your finger on\nscreen! From right to\nleft!"},
    });
}

}  // namespace
}  // namespace levels026
