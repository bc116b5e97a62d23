// Levels answered on the answer stepper: 57 (the covered number), 61 (the hidden stars),
// 65 (the piggy bank), 66 (the unicorns).
#include "support/LevelFixture.h"

namespace levels051 {
namespace {

using eng::TouchPhase;
using testsupport::LevelFixture;

class StepperLevels : public LevelFixture {
protected:
    // The white box with the blue outline (CHECK's shape is as wide, outlined red).
    static eng::ObjectPtr countBox() {
        return find([](eng::DisplayObject& d) {
            return d.kind() == eng::Kind::RoundedRect && d.width() == 200 && d.strokeColor.b == 1 &&
                   d.strokeColor.r == 0;
        });
    }
    void press(const char* id, int times = 1) {
        for (int i = 0; i < times; ++i) tap(byId(id));
    }
    static std::string count() {
        // The stepper's count is the red text drawn over its count box.
        const float row = centre(byId("minus")).y;
        for (auto& t : all([](eng::DisplayObject& d) { return d.kind() == eng::Kind::Text; }))
            if (std::abs(t->y - row) < 1 && std::abs(t->x - 320) < 1)
                return std::static_pointer_cast<eng::Text>(t)->text();
        return "?";
    }
};

TEST_F(StepperLevels, AnswersStartValuesAndRows) {
    struct Case {
        int level;
        int answer, start;
    } cases[] = {{57, 12, 0}, {61, 14, 0}, {65, 14, 0}, {66, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        enter(c.level);
        EXPECT_EQ(count(), std::to_string(c.start));
        markSounds();
        // One short of the answer (or one over it, at 0) loses and keeps the count.
        if (c.answer > c.start) press("plus", c.answer - c.start - 1);
        press("test");
        EXPECT_EQ(sounds().back(), loseS);
        EXPECT_TRUE(active());
        if (c.answer > c.start)
            press("plus");
        else
            press("minus");
        press("test");
        EXPECT_EQ(sounds().back(), winS);
        EXPECT_FALSE(active());
    }
}

TEST_F(StepperLevels, Level57TheCoverTakesTheQuestionMarkAlongAndHidesWhatItCovers) {
    enter(57);
    auto cover = find([](eng::DisplayObject& d) { return d.kind() == eng::Kind::Rect && d.width() == 140; });
    auto mark = text("?"), twelve = text("12"), forty = text("40");
    ASSERT_TRUE(cover && mark && twelve && forty);
    EXPECT_FLOAT_EQ(cover->x, twelve->x);
    EXPECT_FLOAT_EQ(mark->x, cover->x);
    // 1.5 widths of "10" apart, about the middle.
    auto ten = text("10");
    EXPECT_NEAR(ten->x + forty->x, 640, 0.01);
    EXPECT_NEAR(twelve->x - text("20")->x, 1.5f * ten->width(), 0.01);
    // Picked up on the "?", which has no listener of its own: both go.
    drag(mark->x + 10, mark->y, 200, 800);
    EXPECT_NEAR(cover->x, 190, 0.01);
    EXPECT_NEAR(mark->x, 190, 0.01);
    EXPECT_FLOAT_EQ(twelve->alpha, 1);
    // The stepper stays above the cover wherever it goes.
    auto& kids = cover->parent()->children();
    auto at = [&](const eng::ObjectPtr& o) { return std::find(kids.begin(), kids.end(), o) - kids.begin(); };
    EXPECT_LT(at(cover), at(byId("test")));
}

TEST_F(StepperLevels, Level61SixBigStarsInAStackEightSmallUnderTheBox) {
    enter(61);
    std::vector<std::shared_ptr<eng::Image>> big, small;
    for (auto& s : images("graphics/boxlevel.png")) (s->width() == 200 ? big : small).push_back(s);
    ASSERT_EQ(big.size(), 6u);
    ASSERT_EQ(small.size(), 8u);
    auto box = countBox();
    ASSERT_TRUE(box);
    for (auto& s : small) EXPECT_TRUE(visible(s));
    // Drawn under the box: a touch there takes the box, and dragging it uncovers them.
    auto& kids = box->parent()->children();
    auto at = [&](const eng::ObjectPtr& o) { return std::find(kids.begin(), kids.end(), o) - kids.begin(); };
    for (auto& s : small) EXPECT_LT(at(s), at(box));
    const float bx = box->x, by = box->y;
    drag(bx, by, bx, by + 250);
    EXPECT_NEAR(box->y, by + 250, 0.01);
    EXPECT_EQ(count(), "0") << "the count stays in its place";

    // Every drag on the stack takes the top star that can move; the sixth never moves.
    const float sx = big[0]->x, sy = big[0]->y;
    for (int i = 0; i < 6; ++i) drag(sx, sy, 100 + 80 * i, 180);
    int left = 0;
    for (auto& b : big) left += b->x == sx && b->y == sy;
    EXPECT_EQ(left, 1);
    EXPECT_EQ(big[5]->x, sx) << "the top of the stack";
}

class Level65 : public StepperLevels {
protected:
    void SetUp() override {
        StepperLevels::SetUp();
        enter(65);
        bank = image("graphics/piggybank.png");
        ASSERT_TRUE(bank);
        for (auto& c : images("graphics/coin.png")) (c->width() == 80 ? coins : hidden).push_back(c);
        ASSERT_EQ(coins.size(), 3u);
        ASSERT_EQ(hidden.size(), 14u);
    }
    // Carried with the finger ending just inside the bank's box.
    void dropCoin(const std::shared_ptr<eng::Image>& coin) {
        touch(TouchPhase::Began, coin->x, coin->y);
        touch(TouchPhase::Moved, bank->x - 125, bank->y - 128.5f);  // the corner counts
        touch(TouchPhase::Ended, bank->x, bank->y);
    }
    // Spaced out so that every crack finds a free channel.
    void tapBank(int n) {
        for (int i = 0; i < n; ++i) {
            tap(bank->x, bank->y);
            stepMs(400);
        }
    }
    std::shared_ptr<eng::Image> bank;
    std::vector<std::shared_ptr<eng::Image>> coins, hidden;
};

TEST_F(Level65, ThreeCoinsInTheNewTaskLineThenTheBankBreaksAtTheTwentySecondTap) {
    // Before the third coin the bank's taps count nothing.
    markSounds();
    tapBank(3);
    dropCoin(coins[0]);
    dropCoin(coins[1]);
    EXPECT_FLOAT_EQ(coins[0]->alpha, 0);
    EXPECT_TRUE(text("Put the coins inside the\npiggybank!"));
    // A coin whose picture reaches the bank while the finger stays outside is not taken.
    touch(TouchPhase::Began, coins[2]->x, coins[2]->y);
    touch(TouchPhase::Moved, bank->x - 130, bank->y - 100);
    touch(TouchPhase::Ended, bank->x - 130, bank->y - 100);
    EXPECT_FLOAT_EQ(coins[2]->alpha, 1);
    dropCoin(coins[2]);
    EXPECT_TRUE(text("How many coins are there\ninside the piggybank?"));
    EXPECT_TRUE(sounds().empty());

    tapBank(5);
    EXPECT_TRUE(sounds().empty()) << "taps 1 to 5 are silent";
    tapBank(16);
    EXPECT_EQ(sounds(), V(16, "audio/crack.mp3"));
    EXPECT_FLOAT_EQ(bank->alpha, 1);
    tapBank(1);
    EXPECT_FLOAT_EQ(bank->alpha, 0);
    for (auto& c : hidden) EXPECT_FLOAT_EQ(c->alpha, 1);
    tapBank(2);
    EXPECT_EQ(sounds().size(), 17u) << "nothing where the bank was";
}

TEST_F(Level65, OnlyATouchThatStartsOnTheBankCounts) {
    for (auto& c : coins) dropCoin(c);
    markSounds();
    tapBank(5);
    // Starts on the bank, ends off it: counts (the sixth, with its crack).
    touch(TouchPhase::Began, bank->x, bank->y);
    touch(TouchPhase::Ended, 600, 900);
    EXPECT_EQ(sounds(), V{"audio/crack.mp3"});
    stepMs(400);
    // Starts off, ends on it: nothing.
    touch(TouchPhase::Began, 600, 900);
    touch(TouchPhase::Ended, bank->x, bank->y);
    // Cancelled while held: counts.
    touch(TouchPhase::Began, bank->x, bank->y);
    touch(TouchPhase::Cancelled, bank->x, bank->y);
    EXPECT_EQ(sounds().size(), 2u);
}

TEST_F(StepperLevels, Level66EveryUnicornReleaseIsWrong) {
    enter(66);
    auto herd = images("graphics/unicorn01.png");
    ASSERT_EQ(herd.size(), 6u);
    markSounds();
    tap(herd[0]);
    drag(herd[3]->x, herd[3]->y, 320, 150);
    EXPECT_EQ(sounds(), (V{loseS, loseS}));
    EXPECT_EQ(count(), "1");
    // A unicorn dragged over a stepper button covers it and takes the touch there.
    auto minus = byId("minus");
    drag(herd[5]->x, herd[5]->y, centre(minus).x, centre(minus).y);
    tap(minus);
    EXPECT_EQ(count(), "1");
    EXPECT_EQ(sounds().back(), loseS);
}

}  // namespace
}  // namespace levels051
