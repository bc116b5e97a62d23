// The counting levels on the answer stepper: 71 (the number row) and 86 (the number grid).
#include "RangeFixture.h"

namespace levels071 {
namespace {

// Works the answer stepper through its buttons "plus", "minus" and "test", the last being CHECK.
// The tests follow the count themselves and judge it by the sounds and by whether the level ends.
class StepperLevels : public RangeFixture {
protected:
    // Adds n to the present count and does not start from 0, so calls add up.
    void setCount(int n) {
        for (int i = 0; i < n; ++i) tap(byId("plus"));
    }
};

TEST_F(StepperLevels, OnlyTheAnswerWinsAndAWrongCheckKeepsTheCount) {
    struct Case {
        int level, answer;
    } cases[] = {{71, 8}, {86, 23}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        enter(c.level);
        markSounds();
        tap(byId("test"));
        tap(byId("test"));
        EXPECT_EQ(sounds(), (V{tapS, loseS, tapS, loseS})) << "CHECK at the start value 0";
        // For 71 the count goes to 7 and loses, then 7 + 2 - 1 = 8 wins. Had the wrong CHECK
        // cleared it, the count would be 1 and the last CHECK would lose.
        setCount(c.answer - 1);
        tap(byId("test"));
        setCount(2);
        tap(byId("minus"));
        // Drops the sounds of the stepper taps, leaving those of the winning CHECK.
        markSounds();
        const double wonAt = eng::app().now() + eng::App::frameMs;
        tap(byId("test"));
        EXPECT_EQ(sounds(), (V{tapS, winS}));
        EXPECT_FALSE(active());
        expectWinBoxAfterASecond(wonAt);
    }
}

TEST_F(StepperLevels, Level71RowIsEightNumbersEndToEndWithTheStepperUnderTheDots) {
    enter(71);
    const char* row[] = {"1", "5", "2", "6", "3", "7", "4", "..."};
    std::vector<std::shared_ptr<eng::Text>> texts;
    for (auto* n : row) {
        texts.push_back(text(n));
        ASSERT_TRUE(texts.back()) << n;
        EXPECT_EQ(texts.back()->size(), 100);
        EXPECT_EQ(texts.back()->fillColor, (eng::Color{1, 0, 0, 1}));
    }
    // Eight equal widths centred on 320 put the first centre 3.5 widths to the left.
    EXPECT_NEAR(texts[0]->x, 320 - 3.5f * texts[0]->width(), 0.01);
    EXPECT_NEAR(texts[0]->contentBounds().yMin, taskLine()->contentBounds().yMax + 20, 0.01);
    for (size_t i = 1; i < texts.size(); ++i) {
        // Each number begins where the one before it ends, with no gap.
        EXPECT_NEAR(texts[i]->contentBounds().xMin, texts[i - 1]->contentBounds().xMax, 0.01) << row[i];
        EXPECT_FLOAT_EQ(texts[i]->y, texts[0]->y);
    }
    EXPECT_NEAR(centre(byId("plus")).y, texts.back()->contentBounds().yMax + 120, 0.01);
    EXPECT_NEAR(centre(byId("test")).y, texts.back()->contentBounds().yMax + 200, 0.01);
}

TEST_F(StepperLevels, Level86GridAndStepperStandOnTheBaseLine) {
    enter(86);
    auto line = taskLine();
    // The base is the line's y plus its full height, not the bottom of its bounds as in level 71.
    const float base = line->y + line->height();
    const char* numbers[] = {"25", "18", "61", "10", "26", "23", "70", "?"};
    for (int i = 0; i < 8; ++i) {
        auto t = text(numbers[i]);
        ASSERT_TRUE(t) << numbers[i];
        // Columns stand at 80, 240, 400 and 560. The "23" has index 5, so it is at x 240 in the
        // lower row, 230 below the base.
        EXPECT_FLOAT_EQ(t->x, 80 + 160 * (i % 4));
        EXPECT_NEAR(t->y, base + (i < 4 ? 60 : 230), 0.01);
        // On its square, in front of every square.
        auto square = find([&](eng::DisplayObject& d) {
            // The square is matched by position with exact equality, so it must share its number's
            // x and y.
            return d.kind() == eng::Kind::Rect && d.width() == 120 && d.x == t->x && d.y == t->y;
        });
        ASSERT_TRUE(square);
    }
    EXPECT_NEAR(centre(byId("minus")).y, base + 410, 0.01);
    EXPECT_NEAR(centre(byId("test")).y, base + 490, 0.01);
}

}  // namespace
}  // namespace levels071
