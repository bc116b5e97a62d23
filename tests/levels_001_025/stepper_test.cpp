// The answer stepper with its red outline buttons, and the counting levels 7, 13 and 17.
#include "support/LevelFixture.h"

namespace levels001 {

using testsupport::LevelFixture;
namespace {

using eng::TouchPhase;

// Reads the stepper from the stage as a player would see it. The buttons are looked up by id on
// every call, so the helpers stay valid after a level is entered again.
class StepperTest : public LevelFixture {
protected:
    eng::ObjectPtr minus() { return byId("minus"); }
    eng::ObjectPtr plus() { return byId("plus"); }
    eng::ObjectPtr check() { return byId("test"); }
    // No id leads to the count, so it is found by its look: first the one rounded box 200 wide
    // with a blue outline, then the red text of size 60 that covers the box's centre. A change to
    // those colours or sizes breaks this helper, not just the layout test.
    std::string shown() {
        auto box = all([](eng::DisplayObject& d) {
            return d.kind() == eng::Kind::RoundedRect && d.width() == 200 && d.strokeColor == eng::Color{0, 0, 1, 1};
        });
        // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros can only be used in
        // functions that return void.
        EXPECT_EQ(box.size(), 1u);
        // The count text is the text drawn on the count box.
        auto c = centre(box.front());
        auto t = all([&](eng::DisplayObject& d) {
            auto* x = dynamic_cast<eng::Text*>(&d);
            if (!x || x->fillColor != eng::Color{1, 0, 0, 1} || x->size() != 60) return false;
            auto b = x->contentBounds();
            return b.contains(c.x, c.y);
        });
        EXPECT_EQ(t.size(), 1u);
        return t.empty() ? "" : std::static_pointer_cast<eng::Text>(t.front())->text();
    }
    // Adds n to the count instead of setting it: after 5, another call with 3 gives 8. It reaches
    // n itself only from a fresh 0.
    void setCount(int n) {
        for (int i = 0; i < n; ++i) tap(plus());
    }
};

TEST_F(StepperTest, LayoutAndLabelsFollowTheAnchorAndLanguage) {
    for (int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        enter(7, lang);
        auto m = minus(), p = plus(), c = check();
        ASSERT_TRUE(m && p && c);
        auto anchor = image("graphics/earth.png", 5);  // picture 12, the last earth
        ASSERT_TRUE(anchor);
        // The buttons' row is measured down from the last earth. The same 40 + 80 returns in the
        // tests for levels 13 and 17, counted there from the lower edge of a text.
        const float row = anchor->y + 25 + 40 + 80;
        EXPECT_FLOAT_EQ(centre(m).x, 140);
        EXPECT_FLOAT_EQ(centre(p).x, 500);
        EXPECT_FLOAT_EQ(centre(c).x, 320);
        EXPECT_NEAR(centre(m).y, row, 0.01);
        EXPECT_NEAR(centre(p).y, row, 0.01);
        EXPECT_NEAR(centre(c).y, row + 80, 0.01);
        auto btn = std::static_pointer_cast<eng::RoundedRectButton>(c);
        EXPECT_EQ(btn->getLabel(), lang == 2 ? "CHECK" : "ΔΟΚΙΜΗ");
        EXPECT_EQ(std::static_pointer_cast<eng::RoundedRectButton>(m)->getLabel(), "-");
        EXPECT_EQ(std::static_pointer_cast<eng::RoundedRectButton>(p)->getLabel(), "+");
        // The red outline style, normal and pressed.
        auto shape = btn->shape();
        EXPECT_EQ(shape->fillColor, (eng::Color{1, 0, 0, 0.01f}));
        EXPECT_EQ(shape->strokeColor, (eng::Color{1, 0, 0, 1}));
        EXPECT_FLOAT_EQ(shape->strokeWidth, 4);
        EXPECT_EQ(btn->labelText()->fillColor, (eng::Color{1, 0, 0, 1}));
        // Began alone holds the button down so that its pressed look can be read. The touch is
        // then cancelled, which ends the press without checking an answer.
        touch(TouchPhase::Began, centre(c).x, centre(c).y);
        EXPECT_EQ(shape->fillColor, (eng::Color{1, 0, 0, 0.4f}));
        EXPECT_EQ(shape->strokeColor, (eng::Color{0.8f, 0.8f, 1, 1}));
        EXPECT_EQ(btn->labelText()->fillColor, (eng::Color{0, 0.5f, 0, 1}));
        touch(TouchPhase::Cancelled, centre(c).x, centre(c).y);
        EXPECT_EQ(shown(), "0");
    }
}

TEST_F(StepperTest, CountStaysWithinZeroAndNineHundredNinetyNine) {
    enter(7);
    markSounds();
    tap(minus());
    EXPECT_EQ(shown(), "0");
    EXPECT_EQ(sounds(), V{tapS});
    // Also tests the lower limit: had the tap on minus at 0 left a hidden -1, these 999 taps would
    // end at 998.
    setCount(999);
    EXPECT_EQ(shown(), "999");
    markSounds();
    tap(plus());
    EXPECT_EQ(shown(), "999");
    EXPECT_EQ(sounds(), V{tapS});
    // One step down must show 998. If the count had secretly gone on to 1000 behind the shown 999,
    // this tap would still show 999.
    tap(minus());
    EXPECT_EQ(shown(), "998");
}

TEST_F(StepperTest, OnlyAnEndedPressWhilePlayIsActiveCounts) {
    enter(7);
    auto p = centre(plus());
    markSounds();
    for (TouchPhase end : {TouchPhase::Cancelled}) {
        touch(TouchPhase::Began, p.x, p.y);
        touch(TouchPhase::Moved, p.x + 5, p.y);
        touch(end, p.x + 5, p.y);
    }
    // Began on "+", released away from it.
    touch(TouchPhase::Began, p.x, p.y);
    // A press counts only if it also ends on the button, so a player can back out by sliding off
    // before lifting.
    touch(TouchPhase::Ended, 320, 900);
    EXPECT_EQ(shown(), "0");
    EXPECT_TRUE(sounds().empty());
    // A box open: no sound, no change; closed again, the count goes on from where it was.
    tap(plus());
    // Play is switched off directly instead of opening a box, since the flag is all the stepper is
    // being tested against.
    game::G().gameActive = false;
    markSounds();
    tap(plus());
    tap(check());
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(shown(), "1");
    game::G().gameActive = true;
    tap(plus());
    EXPECT_EQ(shown(), "2");
}

struct CheckCase {
    int level, count;
    bool wins;
};

TEST_F(StepperTest, CheckWinsOnlyAtTheAnswer) {
    // The wrong counts are likely miscounts. In level 17, 1 + 1 + 1 - 1 + 2 + 2 + 2 is 8, but
    // reading the minus as a plus gives 10. In level 7, 12 is what comes out when the moon is
    // counted with the 11 planets.
    const CheckCase cases[] = {
        {7, 10, false},  {7, 12, false},  {7, 11, true}, {13, 12, false},  // the floating numbers alone
        {13, 15, false},                                                   // every number the level draws itself
        {13, 24, true},  {17, 10, false},                                  // every term added
        {17, 8, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " at " + std::to_string(c.count));
        enter(c.level);
        setCount(c.count);
        markSounds();
        tap(check());
        // The button's own tap sound always comes first, then the verdict.
        EXPECT_EQ(sounds(), (V{tapS, c.wins ? winS : loseS}));
        EXPECT_EQ(active(), !c.wins);
        EXPECT_EQ(shown(), std::to_string(c.count)) << "a wrong answer keeps the count";
        // After a win the buttons must be dead: no sound and no change to the count.
        if (c.wins) {
            markSounds();
            tap(plus());
            tap(minus());
            tap(check());
            EXPECT_TRUE(sounds().empty());
            EXPECT_EQ(shown(), std::to_string(c.count));
        }
    }
}

TEST_F(StepperTest, EveryEntryStartsFromTheStartValue) {
    enter(7);
    setCount(5);
    reenter();
    EXPECT_EQ(shown(), "0");
    // Had the 5 survived the re-entry, eleven more taps would make 16 and the check would not win.
    setCount(11);
    tap(check());
    EXPECT_FALSE(active());
}

TEST_F(StepperTest, Level7ShowsElevenPlanetsAndAMoonApart) {
    enter(7);
    // 6 earths and 5 saturns make the 11 that wins the level; the moon is the twelfth picture and
    // the trap.
    EXPECT_EQ(images("graphics/earth.png").size(), 6u);
    EXPECT_EQ(images("graphics/saturn.png").size(), 5u);
    EXPECT_EQ(images("graphics/moon.png").size(), 1u);
    std::vector<eng::ObjectPtr> pics;
    for (auto* p : {"graphics/earth.png", "graphics/saturn.png", "graphics/moon.png"})
        for (auto& i : images(p)) pics.push_back(i);
    // Compares each pair of the 12 pictures once, 66 in all, so that no planet can be hidden
    // behind another and spoil the count.
    for (size_t i = 0; i < pics.size(); ++i)
        for (size_t j = i + 1; j < pics.size(); ++j) {
            auto a = pics[i]->contentBounds(), b = pics[j]->contentBounds();
            // Strict comparisons, so pictures whose edges merely touch do not count as
            // overlapping.
            bool overlap = a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
            EXPECT_FALSE(overlap) << i << " and " << j;
        }
}

TEST_F(StepperTest, Level13DrawsItsTwelveNumbersAboveTheStepper) {
    enter(13);
    auto n12 = text("12");
    ASSERT_TRUE(n12);
    // The stepper hangs from the text "12", so moving that number moves the buttons too.
    EXPECT_NEAR(centre(minus()).y, n12->contentBounds().yMax + 40 + 80, 0.01);
    for (auto* n : {"3", "7", "6", "14", "5", "8", "9", "10", "11"}) EXPECT_TRUE(text(n)) << n;
}

TEST_F(StepperTest, Level17HidesTheSumAfterThreeSecondsOfTheFrameClock) {
    enter(17);
    const double built = builtAt;
    auto sum = text("1 + 1 + 1 - 1 + 2 + 2 + 2 = ?");
    ASSERT_TRUE(sum);
    const float row = centre(minus()).y;
    EXPECT_NEAR(row, sum->contentBounds().yMax + 40 + 80, 0.01);
    // Right answer while the sum is still shown.
    stepMs(built + 3000 - eng::App::frameMs - eng::app().now());
    EXPECT_FLOAT_EQ(sum->alpha, 1);
    // A box open meanwhile does not hold the timer back.
    game::G().gameActive = false;
    stepMs(built + 3000 + eng::App::frameMs - eng::app().now());
    EXPECT_FLOAT_EQ(sum->alpha, 0);
    // The row was measured from the sum's lower edge, so hiding the sum must not lay the stepper
    // out again.
    EXPECT_FLOAT_EQ(centre(minus()).y, row) << "the stepper keeps its place";
    game::G().gameActive = true;
    stepMs(10000);
    EXPECT_FLOAT_EQ(sum->alpha, 0) << "it does not come back";
    setCount(8);
    tap(check());
    EXPECT_FALSE(active());
}

TEST_F(StepperTest, Level17ResetBeforeTheSumGoesShowsItForAFullThreeSecondsAgain) {
    enter(17, 1);
    ASSERT_TRUE(text("1 + 1 + 1 - 1 + 2 + 2 + 2 = ;"));
    setCount(8);
    tap(check());  // wins while the sum is still there
    EXPECT_FALSE(active());
    stepMs(1000);
    // The first build's timer has at most two seconds left at this point. If it survived, it would
    // hide the new sum before its own three seconds were over, and the check one frame before that
    // moment would fail.
    reenter();  // the old timer must not touch the new scene's task line
    // Read after the re-entry, so that the three seconds count from the new build.
    const double built = builtAt;
    auto sum = text("1 + 1 + 1 - 1 + 2 + 2 + 2 = ;");
    ASSERT_TRUE(sum);
    stepMs(built + 3000 - eng::App::frameMs - eng::app().now());
    EXPECT_FLOAT_EQ(sum->alpha, 1);
    // Two frames lead from one frame before the deadline to one frame after it.
    stepMs(2 * eng::App::frameMs);
    EXPECT_FLOAT_EQ(sum->alpha, 0);
}

}  // namespace
}  // namespace levels001
