// The word-keypad levels 73 (the missing number), 78 (the dominant colour), 84 (the word
// backwards) and 88 (the answer that cannot be typed).
#include "RangeFixture.h"

namespace levels071 {
namespace {

// Types words on a level's keypad and submits them. Keys go by number because their letters change
// with level and language: key 3 gives Τ in 73's Greek rows and S in its English ones. The typed
// text stays in the level between calls, so a test that needs an empty field must enter again or
// call cancel().
class KeypadLevels : public RangeFixture {
protected:
    // Presses keys "1" to "9" by number, then CHECK.
    void spell(const std::vector<int>& keys) {
        // An empty list taps nothing, so a check() after it submits an empty field.
        for (int k : keys) tap(byId(std::to_string(k)));
    }
    void check() { tap(byId("eisago")); }
    void cancel() { tap(byId("akyro")); }
    // Whether CHECK after these keys wins, on a fresh entry.
    bool wins(int level, int language, const std::vector<int>& keys) {
        enter(level, language);
        spell(keys);
        // Marked after the typing, so that the sounds compared below are those of CHECK alone.
        markSounds();
        check();
        // Winning ends the level, so the active state picks the one sound expected; a second sound
        // would fail the comparison too.
        const bool won = !active();
        EXPECT_EQ(sounds(), V{won ? winS : loseS});
        return won;
    }
};

// Rows 3 1 6 4 9 and 9 4 6 1 3 of level 84 are the same keys in opposite order, and only the first
// wins. SEVEN has an E on key 1 and another on key 6, and either may come first. The rows for 88
// all lose, the empty one included.
TEST_F(KeypadLevels, OnlyTheAcceptedWordsWin) {
    struct Case {
        int level, language;
        std::vector<int> keys;
        bool wins;
        const char* what;
    } cases[] = {
        {73, 1, {4, 7, 3, 5}, true, "ΕΦΤΑ"},
        {73, 1, {4, 6, 3, 5}, true, "ΕΠΤΑ"},
        {73, 2, {3, 1, 9, 6, 8}, true, "SEVEN, one E from each key"},
        {73, 2, {3, 6, 9, 1, 8}, true, "SEVEN, the other way round"},
        {73, 2, {3, 4, 9, 1, 8}, false, "SQVEN"},
        {73, 2, {3, 1, 9, 6}, false, "SEVE"},
        {78, 1, {1, 3, 9, 6, 8}, true, "ΑΣΠΡΟ"},
        {78, 2, {1, 3, 9, 6, 2}, true, "WHITE"},
        {78, 2, {5, 7, 4, 2}, false, "BLUE, a rectangle's colour"},
        {84, 1, {3, 1, 6, 4, 9}, true, "ΣΑΤΕΩ"},
        {84, 2, {7, 4, 6, 2, 9}, true, "LUTEZ"},
        {84, 1, {9, 4, 6, 1, 3}, false, "ΩΕΤΑΣ as written"},
        {84, 2, {9, 2, 6, 4, 7}, false, "ZETUL as written"},
        {88, 2, {3, 4, 1}, false, "HUW"},
        {88, 2, {1, 3, 8}, false, "WHO"},
        {88, 1, {4, 7, 6, 1}, false, "ΕΖΤΑ"},
        {88, 2, {}, false, "nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.what);
        EXPECT_EQ(wins(c.level, c.language, c.keys), c.wins);
    }
}

// For 73 the field holds the keys 5 3 1 9 6 8 at the second CHECK, so the right word loses because
// of the 5 left in front of it. Level 88 is not in the list, as it has no winning word to type.
TEST_F(KeypadLevels, AWrongCheckKeepsTheTextSoTheRightWordAfterItStillLoses) {
    for (int level : {73, 78, 84}) {
        SCOPED_TRACE(level);
        enter(level, 2);
        spell({5});
        check();
        const std::vector<int> right = level == 73   ? std::vector<int>{3, 1, 9, 6, 8}
                                       : level == 78 ? std::vector<int>{1, 3, 9, 6, 2}
                                                     : std::vector<int>{7, 4, 6, 2, 9};
        spell(right);
        markSounds();
        check();
        EXPECT_EQ(sounds(), V{loseS});
        cancel();
        spell(right);
        check();
        EXPECT_FALSE(active()) << "after CANCEL it wins";
    }
}

TEST_F(KeypadLevels, KeypadsStandUnderTheirPictureOrTaskLine) {
    struct Case {
        int level;
        float fieldTopBelowTask;
    } cases[] = {{73, 140}, {84, 100}, {88, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        enter(c.level);
        // The field's top is 40 above the point 100 over key 1's centre. For 73 that puts the
        // centre 140 + 40 + 100 = 280 below the task line's bottom.
        EXPECT_NEAR(centre(byId("1")).y - 100, taskLine()->contentBounds().yMax + c.fieldTopBelowTask + 40, 0.01);
    }
    // Level 78 is measured apart because its keypad hangs from the yellow rectangle and not from
    // the task line.
    enter(78);
    auto yellow = find([](eng::DisplayObject& d) {
        return d.kind() == eng::Kind::Rect && d.fillColor == eng::Color{1, 1, 0, 1};
    });
    ASSERT_TRUE(yellow);
    EXPECT_FLOAT_EQ(yellow->x, 150);
    EXPECT_NEAR(yellow->contentBounds().yMin, taskLine()->contentBounds().yMax + 10, 0.01);
    EXPECT_NEAR(centre(byId("1")).y - 100, yellow->contentBounds().yMax + 40 + 40, 0.01);
}

// ---- level 88 ----

class UntypableAnswer : public KeypadLevels {
protected:
    // Found by its exact size and its touch listener; a change to the 150 x 80 box in the level
    // must be made here too.
    eng::ObjectPtr hotspot() {
        return find([](eng::DisplayObject& d) {
            return d.kind() == eng::Kind::Rect && d.width() == 150 && d.height() == 80 && d.hasTouchListener();
        });
    }
};

TEST_F(UntypableAnswer, TheHotspotLiesOverTheAnswerWordInBothLanguages) {
    struct Case {
        int language;
        const char *answer, *lastWord;
    } cases[] = {{1, "ΕΖΤΑΡ", "ΡΑΤΖΕ,"}, {2, "RWHO", "OHWR,"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        enter(88, c.language);
        auto spot = hotspot();
        ASSERT_TRUE(spot);
        EXPECT_TRUE(covers(spot->contentBounds(), wordBox(*taskLine(), c.answer)));
        const auto last = mid(wordBox(*taskLine(), c.lastWord));
        // The last word has the same letters reversed, so the box must not reach its middle, or a
        // tap there would win.
        EXPECT_FALSE(spot->contentBounds().contains(last.x, last.y));
        // Above every key: the answer field's top lies below it.
        EXPECT_LT(spot->contentBounds().yMax, centre(byId("1")).y - 140);
    }
}

TEST_F(UntypableAnswer, ATapOnTheWordWinsWhateverTheFieldHolds) {
    for (bool typed : {false, true}) {
        SCOPED_TRACE(typed);
        enter(88, 1);
        if (typed) spell({4, 7, 6});
        const auto word = mid(wordBox(*taskLine(), "ΕΖΤΑΡ"));
        markSounds();
        auto title = text("Πίστα: 88");
        ASSERT_TRUE(title);
        tap(title->x, title->y);
        const auto last = mid(wordBox(*taskLine(), "ΡΑΤΖΕ,"));
        tap(last.x, last.y);
        EXPECT_TRUE(sounds().empty()) << "the title and the other words take nothing";
        // Taken before the tap: the touch is handled in the next frame, so the win is timed one
        // frame from now.
        const double wonAt = eng::app().now() + eng::App::frameMs;
        tapAt(word);
        EXPECT_EQ(sounds(), V{winS});
        expectWinBoxAfterASecond(wonAt);
    }
    // The top of the second line, under the hotspot's lower part, wins too.
    enter(88, 2);
    const auto second = wordBox(*taskLine(), "then");
    auto spot = hotspot()->contentBounds();
    // The larger x keeps the point at least 5 inside the hotspot and not left of the word.
    tap(std::max(spot.xMin + 5, second.xMin), second.yMin + 2);
    EXPECT_FALSE(active());
}

TEST_F(UntypableAnswer, WithABoxOpenTheWordDoesNothing) {
    enter(88, 2);
    openBox();
    markSounds();
    tapAt(mid(wordBox(*taskLine(), "RWHO")));
    // Only the win sound is ruled out, so the open box may make sounds of its own.
    for (const auto& s : sounds()) EXPECT_NE(s, winS);
    closeBox();
    EXPECT_TRUE(active());
    // The same tap wins once the box is closed, which shows that the box blocked it and not a
    // missed position.
    tapAt(mid(wordBox(*taskLine(), "RWHO")));
    EXPECT_FALSE(active());
}

}  // namespace
}  // namespace levels071
