// The texts of these levels: the task lines exactly as the game shows them, the hints within
// the help box's limits.
#include <gtest/gtest.h>

#include "RangeFixture.h"
#include "infohelp/LevelText.h"
#include "support/LevelTexts.h"

namespace {

using game::infohelp::infohelplvl;

TEST(RangeTexts, HintsWithinTheHelpBoxAndPlaceholdersForRomanian) {
    for (int n : {71, 72, 73, 74, 76, 77, 78, 79, 81, 82, 83, 84, 85, 86, 87, 88, 89}) {
        SCOPED_TRACE(n);
        const auto& t = infohelplvl(n);
        ASSERT_TRUE(game::infohelp::isWritten(n));
        for (const char* s : {t.greekhelp, t.englishhelp}) testsupport::expectWithin(s, testsupport::hintRoom);
        EXPECT_STREQ(t.romanianinfo, "ROMANIAN INFO");
        EXPECT_STREQ(t.romanianhelp, "ROMANIAN HELP");
    }
}

TEST(RangeTexts, TaskLinesStandAsWritten) {
    testsupport::expectAsWritten({
        {72, "Βάλε όλα τα          στο\nκουτί!", "Put all the         inside\nthe box!"},
        {76, "Πάτησε τον μικρότερο\nαριθμό από κάτω", "Touch the smallest number\nunder this text"},
        {77, "Δεξιά, κάτω (x2), δεξιά,\nπάνω, αριστερά!", "Right, down (x2),\nright, up and finally left!"},
        {81, "Πάτησε το κουμπί στην\nοθόνη του υπολογιστή!", "Click the button on\ncomputer screen!"},
        {84, "Αν ΖΗΘΙΚ = ΚΙΘΗΖ,\nτότε ΩΕΤΑΣ = ;", "If UVWXY = YXWVU,\nthen ZETUL = ;"},
        // A Latin "o" in "τo", as the game has always had it.
        {85, "Πάτησε τ\x6f μεγαλύτερο\nπαραλληλόγραμμο!", "Touch the biggest rectangle!"},
        {87, "Βάλε το ίδιο βάρος και\nστις δύο ζυγαριές!", "Put the same weight\nat both scales!"},
        {88, "Αν ΕΖΤΑΡ = ΡΑΤΖΕ,\nτότε ΡΑΤΖΕ = ;", "If RWHO = OHWR,\nthen OHWR = ;"},
    });
}

}  // namespace

namespace levels071 {
namespace {

// Puzzles start below the task line; 72's word and 76's full stop are parts of the line.
TEST_F(RangeFixture, NoPuzzleObjectCoversTheTaskLine) {
    for (int n : {71, 73, 74, 77, 78, 79, 81, 82, 83, 84, 85, 86, 87, 88, 89})
        for (int language : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "level " << n << " language " << language);
            enter(n, language);
            EXPECT_EQ(whatCoversTheTaskLine(), "");
        }
}

}  // namespace
}  // namespace levels071
