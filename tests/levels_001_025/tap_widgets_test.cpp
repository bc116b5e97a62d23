// The level widgets on their own: tap sequence rules, diamond places, hidden hotspot.
#include <gtest/gtest.h>

#include <map>

#include "levels/widgets/DiamondLayout.h"
#include "levels/widgets/HiddenHotspot.h"
#include "levels/widgets/TapHandler.h"
#include "levels/widgets/TapSequence.h"
#include "services/GameState.h"
#include "support/LevelFixture.h"

namespace levels001 {

using testsupport::LevelFixture;
namespace {

using game::widgets::TapSequence;
using Rule = TapSequence::Rule;
using Counted = TapSequence::Counted;

// Just the phase is set. The sequence is called directly with an object, so no position is needed
// to find out what was touched.
eng::TouchEvent ended() {
    eng::TouchEvent e;
    e.phase = eng::TouchPhase::Ended;
    return e;
}

// Objects a..d; the taps are written as letters and the outcome as one letter per sound:
// P point (a counted step), W win step, L lose step.
struct SequenceCase {
    // One row of the table. name becomes part of the test's name, so it must be unique and made of
    // letters and digits. start is the step a sequence begins at and returns to, and finalStep is
    // the count expected after the last tap.
    const char* name;
    const char* order;
    const char* decoys;
    Rule wrongTap, decoy;
    int start;
    const char* taps;
    const char* sounds;
    int finalStep;
};

class TapSequenceRules : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(TapSequenceRules, CountsKeepsAndRestarts) {
    const auto& c = GetParam();
    // Needed for every row: the win hook below switches gameActive off, and without the reset the
    // next sequence would ignore its taps.
    game::resetGameState();
    std::map<char, eng::ObjectPtr> obj;
    // One object per letter, so a letter repeated in order or taps means the very same object and
    // not an equal one.
    for (char ch : std::string("abcd")) obj[ch] = std::make_shared<eng::RectShape>(10, 10);
    std::string heard;
    // The hooks write to heard by reference, so it has to outlive the sequence. win also ends the
    // game, which is what keeps the last two taps of "abab" silent once "ab" has won.
    game::widgets::LevelHooks hooks{.point = [&] { heard += 'P'; },
                                    .win =
                                        [&] {
                                            heard += 'W';
                                            game::G().gameActive = false;
                                        },
                                    .lose = [&] { heard += 'L'; }};
    TapSequence::Settings s;
    for (char ch : std::string(c.order)) s.order.push_back(obj[ch]);
    for (char ch : std::string(c.decoys)) s.decoys.push_back(obj[ch]);
    s.wrongTap = c.wrongTap;
    s.decoy = c.decoy;
    s.start = c.start;
    TapSequence seq(hooks, s);
    auto e = ended();
    // The return value matters where objects overlap: because a tap is reported as not handled, it
    // can go on to what lies beneath.
    for (char ch : std::string(c.taps)) EXPECT_FALSE(seq.touch(obj[ch], e)) << "a tap is never handled";
    EXPECT_EQ(heard, c.sounds);
    EXPECT_EQ(seq.step(), c.finalStep);
}

// Keep with order abc and taps acbbc: a counts, c loses, b counts, the second b loses, c wins, so
// PLPLW. Restart with abaabc: the third tap loses and is not taken as a new first step, so a, b
// and c must all follow, giving PPLPPW. With start 1 and order abcd, b counts to 2, d sends the
// count back to 1 and not to 0, and b counts again, ending at 2.
INSTANTIATE_TEST_SUITE_P(
    Widgets, TapSequenceRules,
    ::testing::Values(
        SequenceCase{"InOrderWinsWithOneSoundAtTheEnd", "abc", "", Rule::Keep, Rule::Keep, 0, "abc", "PPW", 3},
        SequenceCase{"KeepLeavesTheCount", "abc", "", Rule::Keep, Rule::Keep, 0, "acbbc", "PLPLW", 3},
        SequenceCase{"RestartGoesBackAndTheWrongTapIsNotCounted", "abc", "", Rule::Restart, Rule::Restart, 0, "abaabc",
                     "PPLPPW", 3},
        SequenceCase{"RestartOnTheFirstObjectLeavesZero", "abc", "", Rule::Restart, Rule::Restart, 0, "aa", "PL", 0},
        SequenceCase{"KeepDecoyDoesNotBreakARestartSequence", "abc", "d", Rule::Restart, Rule::Keep, 0, "abdc", "PPLW",
                     3},
        SequenceCase{"RestartDecoySendsBack", "abc", "d", Rule::Restart, Rule::Restart, 0, "abdc", "PPLL", 0},
        SequenceCase{"OneObjectAtSeveralPlaces", "aab", "", Rule::Restart, Rule::Restart, 0, "aaab", "PPLL", 0},
        SequenceCase{"RepeatedObjectWins", "aaab", "d", Rule::Restart, Rule::Restart, 0, "aaab", "PPPW", 4},
        SequenceCase{"RestartReturnsToTheStartValue", "abc", "", Rule::Restart, Rule::Restart, 1, "bc", "PW", 3},
        SequenceCase{"RestartToAStartValue", "abcd", "", Rule::Restart, Rule::Restart, 1, "bdb", "PLP", 2},
        SequenceCase{"NothingAfterTheWin", "ab", "", Rule::Keep, Rule::Keep, 0, "abab", "PW", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TapSequence, ActsOnlyOnEndedWhileActiveAndHidesCountedObjects) {
    game::resetGameState();
    auto a = std::make_shared<eng::RectShape>(10, 10), b = std::make_shared<eng::RectShape>(10, 10);
    std::string heard;
    std::vector<int> counted;
    game::widgets::LevelHooks hooks{
        .point = [&] { heard += 'P'; }, .win = [&] { heard += 'W'; }, .lose = [&] { heard += 'L'; }};
    TapSequence::Settings s;
    s.order = {a, b};
    s.counted = Counted::Hidden;
    // The callback gets the number of steps counted so far, this one included, so two taps record
    // 1 and 2. It also runs for the winning step.
    s.onCounted = [&](int step, const eng::ObjectPtr& o) {
        counted.push_back(step);
        EXPECT_EQ(o->alpha, 0) << "hidden before the level's own effect runs";
    };
    TapSequence seq(hooks, s);
    // None of these phases may count or hide anything. The same object is used again below, where
    // it must still be the first step.
    for (auto phase : {eng::TouchPhase::Began, eng::TouchPhase::Moved, eng::TouchPhase::Cancelled}) {
        eng::TouchEvent e;
        e.phase = phase;
        seq.touch(a, e);
    }
    // Even a proper Ended is ignored while the flag is off, and it must not be remembered: heard
    // is still empty and a still counts once the flag is on again.
    game::G().gameActive = false;
    auto e = ended();
    seq.touch(a, e);
    EXPECT_EQ(heard, "");
    game::G().gameActive = true;
    seq.touch(a, e);
    seq.touch(b, e);
    EXPECT_EQ(heard, "PW");
    EXPECT_EQ(counted, (std::vector<int>{1, 2}));
    EXPECT_EQ(a->alpha, 0);
    EXPECT_EQ(b->alpha, 0);
}

TEST(DiamondLayout, PlacesFollowTheTaskLineAndTheSizes) {
    game::resetGameState();
    struct Case {
        float lineY, lineH, topH, leftW;
        eng::Vec2 top, left, right, bottom;
    };
    // The top centre is the line's centre plus its height plus 20 plus half of topH: 200 + 60 + 20
    // + 100 = 380, or with 84 high 200 + 60 + 20 + 42 = 322. The sides stand leftW away from x =
    // 320, so 120 and 520, or 180 and 460. In both rows the sides lie topH - 50 lower, 150 and 34,
    // and the bottom 2 * topH - 90 lower, 310 and 78.
    const Case cases[] = {
        // Level 1: 200 x 200 objects under a one-line task line.
        {200, 60, 200, 200, {320, 380}, {120, 530}, {520, 530}, {320, 690}},
        // A top object 84 high and a left one 140 wide.
        {200, 60, 84, 140, {320, 322}, {180, 356}, {460, 356}, {320, 400}},
    };
    for (const auto& c : cases) {
        eng::RectShape line(400, c.lineH);
        line.y = c.lineY;
        auto p = game::widgets::diamondPlaces(line, c.topH, c.leftW);
        for (auto [got, want] : {std::pair{p.top, c.top}, {p.left, c.left}, {p.right, c.right}, {p.bottom, c.bottom}}) {
            EXPECT_FLOAT_EQ(got.x, want.x);
            EXPECT_FLOAT_EQ(got.y, want.y);
        }
    }
    // One more line of 60: the centre moves 30 and the height 60, so the diamond 90.
    eng::RectShape one(400, 60), two(400, 120);
    // y is the centre, so both lines have their top edge at 170 and differ just in how far down
    // they reach.
    one.y = 200;
    two.y = 230;
    EXPECT_FLOAT_EQ(game::widgets::diamondTopY(two, 200) - game::widgets::diamondTopY(one, 200), 90);
}

// Adds nothing to the fixture. The separate name groups these tests, which need its stage and its
// simulated touches.
class HiddenHotspotTest : public LevelFixture {};

TEST_F(HiddenHotspotTest, InvisibleYetTouchableAndNeverHandled) {
    auto root = eng::newGroup(eng::stage().sceneLayer().get());
    auto word = eng::newRect(root.get(), 300, 400, 200, 60);
    int beneath = 0;
    // Returns false and counts the touches it gets, so it shows whether the hotspot above lets
    // them through.
    word->addTouch([&](eng::TouchEvent& e) {
        if (e.phase == eng::TouchPhase::Ended) ++beneath;
        return false;
    });
    // The offset is taken from the word's centre, so the box is centred at (360, 390) and covers x
    // from 310 to 410 and y from 365 to 415. The coordinates below are chosen around these edges.
    auto hs = game::widgets::newHiddenHotspot(root.get(), *word, 100, 50, {60, -10});
    EXPECT_FLOAT_EQ(hs->alpha, 0.01f);
    EXPECT_EQ(root->children().back(), hs) << "drawn above what it covers";
    EXPECT_FLOAT_EQ(hs->x, 360);
    EXPECT_FLOAT_EQ(hs->y, 390);
    int hits = 0;
    hs->addTouch(game::widgets::tapHandler([&] { ++hits; }));

    tapAt({400, 390});  // inside both boxes
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(beneath, 1) << "the touch goes on to the object beneath";
    touch({200, 400}, {311, 366});  // began elsewhere, ended on the box's corner
    EXPECT_EQ(hits, 2);
    // x = 420 lies 10 beyond the right edge. Beginning on the box gives it no claim on the lift.
    touch({360, 390}, {420, 390});  // began on it, ended outside
    EXPECT_EQ(hits, 2);
    game::G().gameActive = false;
    tapAt({360, 390});
    EXPECT_EQ(hits, 2);
    game::G().gameActive = true;
    hs->alpha = 0;  // out of play: listener kept, no touches
    tapAt({360, 390});
    EXPECT_EQ(hits, 2);

    // The edge itself belongs to the box: 310 and 365 are its exact minimum values, while 309 is
    // one unit too far left.
    EXPECT_TRUE(game::widgets::insideHotspot(*hs, 310, 365));
    EXPECT_FALSE(game::widgets::insideHotspot(*hs, 309, 390));
}

TEST_F(HiddenHotspotTest, PlacePerLanguageAndHoldPhases) {
    auto root = eng::newGroup(eng::stage().sceneLayer().get());
    root->x = 50;  // offsets are from the covered object's centre, whatever the parent
    auto line = eng::newRect(root.get(), 270, 100, 400, 60);
    // Two offsets are given and the last argument picks one: 1 takes the first, 2 the second. The
    // line's centre is at 270 + 50 = 320 on the stage, so the boxes land at 220 and 440. Were the
    // parent's shift left out or added twice, both checks would fail.
    auto greek = game::widgets::newHiddenHotspot(root.get(), *line, 80, 60, {-100, 0}, {120, 0}, 1);
    auto english = game::widgets::newHiddenHotspot(root.get(), *line, 80, 60, {-100, 0}, {120, 0}, 2);
    EXPECT_FLOAT_EQ(centre(greek).x, 220);
    EXPECT_FLOAT_EQ(centre(english).x, 440);

    std::string seen;
    // The two callbacks stand for the start and the end of a hold. The first touch gives B and
    // then E; the second, made while gameActive is off, must add neither.
    greek->addTouch(game::widgets::hotspotHold([&] { seen += 'B'; }, [&] { seen += 'E'; }));
    touch(centre(greek), centre(greek));
    game::G().gameActive = false;
    touch(centre(greek), centre(greek));
    EXPECT_EQ(seen, "BE");
}

}  // namespace
}  // namespace levels001
