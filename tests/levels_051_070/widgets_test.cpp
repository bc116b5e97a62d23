// The pinch zoom and the word keypad on their own, outside any level.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "levels/level62.h"
#include "levels/widgets/LevelHooks.h"
#include "levels/widgets/PinchZoom.h"
#include "levels/widgets/WordKeypad.h"
#include "services/GameState.h"
#include "support/GameFixture.h"

namespace {

using eng::TouchPhase;
using game::widgets::PinchZoom;
using game::widgets::WordKeypad;

// ---- pinch zoom ----

struct Finger {
    // Tells the fingers of one sequence apart: a later Moved or Ended row belongs to the Began row
    // with the same id, so two fingers held down at once need different ids.
    int id;
    TouchPhase phase;
    float x, y;
};
// One-letter phases keep each touch of the tables below short enough to read a whole gesture in a
// row.
constexpr TouchPhase B = TouchPhase::Began, M = TouchPhase::Moved, E = TouchPhase::Ended, C = TouchPhase::Cancelled;

// One row of the gesture table: where the crate starts, the touches sent to it, and what must hold
// after the last one. The rows use designated initializers, which must follow the order of the
// fields here, so reordering fields breaks them. The four expected values have no default, and one
// left out of a row would silently be zero; the tests that call make({}) use just the starting
// values.
struct PinchCase {
    const char* name;
    float x = 320, y = 600;  // the container's centre
    float startScale = 1;
    PinchZoom::Lift lift = PinchZoom::Lift::EndsPinch;
    std::vector<Finger> fingers;
    float scale;               // afterwards
    float pictureX, pictureY;  // the picture's centre on screen afterwards
    PinchZoom::State state;
};

// Puts one pinch zoom on the scene layer and sends touches through the app's own queue, so hit
// testing and focus take part as they do in a level.
class PinchZoomTest : public testsupport::GameFixture, public ::testing::WithParamInterface<PinchCase> {
protected:
    // Sets just the listen hook. The subscription for each listener the zoom registers goes into
    // listening_, which lives as long as the fixture.
    std::unique_ptr<PinchZoom> make(const PinchCase& c) {
        group_ = eng::newGroup(eng::stage().sceneLayer().get());
        game::widgets::LevelHooks hooks{.listen = [this](const eng::ObjectPtr& o, eng::TouchFn fn) {
            listening_.push_back(o->subscribeTouch(std::move(fn)));
        }};
        auto z = std::make_unique<PinchZoom>(
            hooks, group_.get(),
            PinchZoom::Settings{.picture = "graphics/crate.png", .x = c.x, .y = c.y, .lift = c.lift});
        // The start scale goes straight onto the container, past the widget, so a case such as 1.8
        // shows that a new pinch takes its base from the scale the container has at that moment.
        z->container()->xScale = z->container()->yScale = c.startScale;
        return z;
    }
    // One step for each touch, so a touch is handled before the next is queued and a case's result
    // follows from the order of its rows.
    static void send(const Finger& f) {
        eng::app().queueTouch(f.id, f.phase, f.x, f.y);
        eng::app().step();
    }
    // Measured from the bounds on screen and not from the container's x and y, which stand for the
    // picture's centre only while the anchor is in the middle.
    static eng::Vec2 pictureCentre(const PinchZoom& z) {
        const auto b = z.picture()->contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
    eng::GroupPtr group_;
    std::vector<eng::Subscription> listening_;
};

// Sends all the touches first and checks once at the end, so a case that stops without lifting its
// fingers looks at a gesture still under way (Held or Pinching), and one that lifts them looks at
// what the gesture left behind.
TEST_P(PinchZoomTest, GestureOnAFingerSequence) {
    const PinchCase& c = GetParam();
    auto z = make(c);
    for (const auto& f : c.fingers) send(f);
    EXPECT_NEAR(z->scale(), c.scale, 1e-3);
    const auto at = pictureCentre(*z);
    EXPECT_NEAR(at.x, c.pictureX, 0.05);
    EXPECT_NEAR(at.y, c.pictureY, 0.05);
    EXPECT_EQ(z->state(), c.state);
    // Only a running gesture holds the focus of every finger.
    EXPECT_EQ(eng::app().input.focus() == z->container().get(), c.state != PinchZoom::State::Idle);
    if (c.state == PinchZoom::State::Idle) {
        // Between gestures the anchor is the centre again and x, y the picture's centre.
        EXPECT_FLOAT_EQ(z->container()->anchorX, 0.5f);
        EXPECT_NEAR(z->container()->x, c.pictureX, 0.05);
    }
}

// The expected numbers follow one rule: scale = base x distance now / distance at the start, kept
// within 0.2 and 2, and the centre moves away from the starting midpoint by the ratio of new to
// base scale. In LiftedFingerThenNewPinchFromTheCurrentScale the second pinch starts 40 apart
// about (300, 620) at base 1.5; 80 apart asks for 3 and gets 2, a ratio of 1.333, so the centre
// goes from (320, 600) to 300 + 20 x 1.333 = 326.667 and 620 - 20 x 1.333 = 593.333.
INSTANTIATE_TEST_SUITE_P(
    Fingers, PinchZoomTest,
    ::testing::Values(
        PinchCase{.name = "SpreadToOneAndAHalf",
                  .fingers = {{1, B, 300, 600}, {2, B, 340, 600}, {2, M, 360, 600}, {2, E, 360, 600}, {1, E, 300, 600}},
                  .scale = 1.5f,
                  .pictureX = 320,
                  .pictureY = 600,
                  .state = PinchZoom::State::Idle},
        PinchCase{.name = "SpreadFarStopsAtTwo",
                  .fingers = {{1, B, 310, 600}, {2, B, 330, 600}, {2, M, 630, 600}},
                  .scale = 2,
                  .pictureX = 320,
                  .pictureY = 600,
                  .state = PinchZoom::State::Pinching},
        PinchCase{.name = "PinchTogetherStopsAtOneFifth",
                  .fingers = {{1, B, 250, 600}, {2, B, 390, 600}, {2, M, 260, 600}},
                  .scale = 0.2f,
                  .pictureX = 320,
                  .pictureY = 600,
                  .state = PinchZoom::State::Pinching},
        // Begun at 1.8, the fingers reach 1.5 times their start distance: 2, not 2.7.
        PinchCase{.name = "ClampAppliesToTheBaseScale",
                  .startScale = 1.8f,
                  .fingers = {{1, B, 300, 600}, {2, B, 340, 600}, {2, M, 360, 600}},
                  .scale = 2,
                  .pictureX = 320,
                  .pictureY = 600,
                  .state = PinchZoom::State::Pinching},
        PinchCase{.name = "LoneFingerNeitherPansNorScales",
                  .fingers = {{1, B, 320, 600}, {1, M, 200, 500}, {1, M, 100, 450}, {1, E, 100, 450}},
                  .scale = 1,
                  .pictureX = 320,
                  .pictureY = 600,
                  .state = PinchZoom::State::Idle},
        PinchCase{.name = "TwoFingersOnOnePointStartNoPinch",
                  .fingers = {{1, B, 320, 600}, {2, B, 320, 600}, {2, M, 400, 600}, {1, M, 200, 600}},
                  .scale = 1,
                  .pictureX = 320,
                  .pictureY = 600,
                  .state = PinchZoom::State::Held},
        // Scale 1.5 reached, then a third finger makes 1.5 the base while the start distance
        // (40) stays: 30 apart now gives 1.5 x 0.75.
        PinchCase{.name = "ThirdFingerJumpsTheScale",
                  .fingers = {{1, B, 300, 600}, {2, B, 340, 600}, {2, M, 360, 600}, {3, B, 320, 650}, {2, M, 330, 600}},
                  .scale = 1.125f,
                  .pictureX = 320,
                  .pictureY = 600,
                  .state = PinchZoom::State::Pinching},
        // The pinch about (320, 620) is over; the picture stays where the pinch left it, and
        // the remaining finger's moves change nothing.
        PinchCase{.name = "LiftedFingerEndsThePinchOnly",
                  .fingers = {{1, B, 300, 620}, {2, B, 340, 620}, {2, M, 380, 620}, {2, E, 380, 620}, {1, M, 250, 620}},
                  .scale = 2,
                  .pictureX = 320,
                  .pictureY = 580,
                  .state = PinchZoom::State::Held},
        // The second pinch, at scale 1.5 about (300, 620), goes to 3 and stops at 2.
        PinchCase{.name = "LiftedFingerThenNewPinchFromTheCurrentScale",
                  .fingers = {{1, B, 300, 600},
                              {2, B, 340, 600},
                              {2, M, 360, 600},
                              {2, E, 360, 600},
                              {3, B, 300, 640},
                              {3, M, 300, 680}},
                  .scale = 2,
                  .pictureX = 326.667f,
                  .pictureY = 593.333f,
                  .state = PinchZoom::State::Pinching},
        // About a midpoint outside the crate (460, 600): at scale 2 the crate's centre stands
        // twice as far from it, at 180, and stays there once the fingers lift.
        PinchCase{.name = "ZoomInPushesTheCrateAwayFromAnOutsideMidpoint",
                  .fingers = {{1, B, 320, 600}, {2, B, 600, 600}, {2, M, 880, 600}, {2, E, 880, 600}, {1, E, 320, 600}},
                  .scale = 2,
                  .pictureX = 180,
                  .pictureY = 600,
                  .state = PinchZoom::State::Idle},
        // About (455, 600), down to 240 / 290 of the size: the centre comes to 455 - 0.9 x 124.1.
        PinchCase{.name = "ZoomOutDrawsTheCrateTowardAnOutsideMidpoint",
                  .fingers = {{1, B, 310, 600},
                              {5, B, 600, 600},
                              {5, M, 600, 600},
                              {1, M, 360, 600},
                              {1, E, 360, 600},
                              {5, E, 600, 600}},
                  .scale = 0.827586f,
                  .pictureX = 343.276f,
                  .pictureY = 600,
                  .state = PinchZoom::State::Idle},
        PinchCase{.name = "CancelledLikeLifted",
                  .fingers = {{1, B, 300, 600}, {2, B, 340, 600}, {2, M, 360, 600}, {2, C, 360, 600}, {1, C, 300, 600}},
                  .scale = 1.5f,
                  .pictureX = 320,
                  .pictureY = 600,
                  .state = PinchZoom::State::Idle},
        // A small crate low on the screen (top edge 825): each move of a lone finger lifts it
        // 100 until its top edge is at 676 or above.
        PinchCase{.name = "LoneFingerNudgesALowCrateUp",
                  .y = 900,
                  .fingers = {{1, B, 320, 900}, {1, M, 321, 900}, {1, M, 322, 900}, {1, M, 323, 900}, {1, M, 324, 900}},
                  .scale = 1,
                  .pictureX = 320,
                  .pictureY = 700,
                  .state = PinchZoom::State::Held},
        PinchCase{.name = "AnyLiftEndsTheGestureWhereTheLevelSaysSo",
                  .lift = PinchZoom::Lift::EndsGesture,
                  .fingers = {{1, B, 300, 600}, {2, B, 340, 600}, {2, M, 360, 600}, {2, E, 360, 600}},
                  .scale = 1.5f,
                  .pictureX = 320,
                  .pictureY = 600,
                  .state = PinchZoom::State::Idle}),
    [](const ::testing::TestParamInfo<PinchCase>& i) { return std::string(i.param.name); });

// Lends the fixture's helpers to plain TEST_F tests. These have no parameter, so GetParam() must
// not be called in them.
class PinchZoomPlay : public PinchZoomTest {};

TEST_F(PinchZoomPlay, AFingerThatStartsBesideTheCrateDoesNothingToIt) {
    auto z = make({});
    // The crate reaches 75 to each side of x = 320, so 500 is well beside it. The moves then pass
    // over the crate, but a gesture needs a touch that began there.
    send({1, B, 500, 600});
    send({1, M, 320, 600});
    send({1, M, 330, 600});
    send({1, E, 330, 600});
    EXPECT_EQ(z->state(), PinchZoom::State::Idle);
    EXPECT_EQ(eng::app().input.focus(), nullptr);
}

TEST_F(PinchZoomPlay, WithPlayStoppedNothingStartsAndTheLastFingerStillLetsGo) {
    auto z = make({});
    // Set after make, so the zoom has its listeners and it is the stopped play alone that keeps
    // the touches from starting a gesture.
    game::G().gameActive = false;
    send({1, B, 300, 600});
    send({2, B, 340, 600});
    EXPECT_EQ(z->state(), PinchZoom::State::Idle);
    EXPECT_EQ(eng::app().input.focus(), nullptr);

    // A pinch under way when play stops: it freezes, and its fingers let go all the same.
    game::G().gameActive = true;
    send({1, B, 300, 600});
    send({2, B, 340, 600});
    game::G().gameActive = false;
    // From 40 apart to 80: with play on this would double the scale.
    send({2, M, 380, 600});
    EXPECT_FLOAT_EQ(z->scale(), 1);
    // Both fingers have to be let go while play is still stopped. If the lifts were ignored like
    // the move, the focus would stay on the crate and go on taking every later touch.
    send({2, E, 380, 600});
    send({1, E, 300, 600});
    EXPECT_EQ(z->state(), PinchZoom::State::Idle);
    EXPECT_EQ(eng::app().input.focus(), nullptr);
}

TEST_F(PinchZoomPlay, AnAppSuspendedMidPinchFreesTheFocus) {
    auto z = make({});
    send({1, B, 300, 600});
    send({2, B, 340, 600});
    // No Ended touch is ever sent here: cancelling has to finish the pinch and free the focus by
    // itself, for both fingers at once.
    eng::app().input.cancelAll(eng::app().now());
    EXPECT_EQ(z->state(), PinchZoom::State::Idle);
    EXPECT_EQ(eng::app().input.focus(), nullptr);
}

// ---- word keypad ----

TEST(WordKeypadLayout, FromTheContentWidthAndTheField) {
    // The expected key widths fit a quarter of the content width less 12: 640 / 4 - 12 = 148, and
    // 720 / 4 - 12 = 168 further down.
    const auto l = WordKeypad::layout(640, 500);
    EXPECT_FLOAT_EQ(l.keyWidth, 148);
    EXPECT_NEAR(l.checkWidth, 226.09f, 0.01f);
    // Four columns 154 apart, a key's 148 and a gap of 6. The first is at 320 - 1.57 x 148 =
    // 87.64.
    const float xs[] = {87.64f, 241.64f, 395.64f, 549.64f};
    for (int i = 0; i < 8; ++i) {
        // The array counts from 0 and the keys from 1, so the failure message prints i + 1. Keys 1
        // to 4 form the upper row and 5 to 8 the lower.
        EXPECT_NEAR(l.keys[size_t(i)].x, xs[i % 4], 0.01f) << i + 1;
        EXPECT_FLOAT_EQ(l.keys[size_t(i)].y, i < 4 ? 600 : 688) << i + 1;
    }
    EXPECT_NEAR(l.keys[8].x, 87.64f, 0.01f);
    EXPECT_FLOAT_EQ(l.keys[8].y, 774);  // 174 below key 1, not 176
    EXPECT_NEAR(l.check.x, 281.68f, 0.01f);
    EXPECT_NEAR(l.cancel.x, 514.77f, 0.01f);
    EXPECT_FLOAT_EQ(l.check.y, 774);
    // A wider screen widens the keys and moves the columns with them.
    const auto wide = WordKeypad::layout(720, 500);
    // The columns still spread from x = 320, not from half of 720, so key 1 moves left to 56.24.
    EXPECT_FLOAT_EQ(wide.keyWidth, 168);
    EXPECT_NEAR(wide.keys[0].x, 320 - 1.57f * 168, 0.01f);
}

// On level 62's keys, whose Greek column has Latin look-alikes beside it.
class WordKeypadTest : public testsupport::GameFixture {
protected:
    // May be called more than once in a test to change the language. It does not reset log_ or
    // changes_, so a test that needs a fresh record clears it itself.
    void make(int language, std::vector<std::string> greek = {"ΚΛΕΙΔΙ"}, std::vector<std::string> english = {"KEY"}) {
        // The previous keypad's group leaves the stage first; otherwise two sets of keys would lie
        // on the same spots.
        if (group_) group_->removeSelf();
        group_ = eng::newGroup(eng::stage().sceneLayer().get());
        // The win hook below stops play, and without this a keypad made after a win would ignore
        // CHECK.
        game::G().gameActive = true;
        keypad_ = std::make_unique<WordKeypad>(
            game::widgets::LevelHooks{.refusal = [this] { log_.push_back("refusal"); },
                                      .win =
                                          [this] {
                                              log_.push_back("win");
                                              // Stands in for the end of a level, so that a CHECK
                                              // after a win meets stopped play.
                                              game::G().gameActive = false;
                                          },
                                      .lose = [this] { log_.push_back("lose"); }},
            group_.get(), language,
            WordKeypad::Settings{.fieldY = 400,
                                 .letters = game::level62::letters,
                                 .greekWords = std::move(greek),
                                 .englishWords = std::move(english),
                                 .winChange = [this] { ++changes_; }});
    }
    // Takes the digits 1 to 9 for the keys, C for CHECK and X for CANCEL. Any other character
    // would be turned into a key number that does not exist.
    void press(const std::string& keys) {
        for (char k : keys) {
            if (k == 'C')
                tapObject(keypad_->check());
            else if (k == 'X')
                tapObject(keypad_->cancel());
            else
                tapObject(keypad_->key(k - '0'));
        }
    }
    // What the field draws, which for a long text is less than typed() returns.
    std::string shown() const { return keypad_->display()->text(); }
    eng::GroupPtr group_;
    std::unique_ptr<WordKeypad> keypad_;
    // The hooks' calls in order: "refusal" for each letter typed, "win" or "lose" for a CHECK, and
    // "lose" for a CANCEL too.
    std::vector<std::string> log_;
    // How often winChange ran, counted apart from the log so that a win without its change, or a
    // change without a win, shows up.
    int changes_ = 0;
};

TEST_F(WordKeypadTest, KeysAreLabelledInTheLanguagesAlphabet) {
    make(1);
    EXPECT_EQ(keypad_->key(9)->getLabel(), "Κ");
    EXPECT_EQ(keypad_->check()->getLabel(), "ΕΙΣΑΓΩΓΗ");
    EXPECT_EQ(keypad_->cancel()->getLabel(), "ΑΚΥΡΩΣΗ");
    // The ids matter outside this file: level 62's tests find the same keys by them, whichever
    // language is on.
    EXPECT_EQ(keypad_->check()->id, "eisago");
    EXPECT_EQ(keypad_->cancel()->id, "akyro");
    EXPECT_EQ(keypad_->key(4)->id, "4");
    make(2);
    EXPECT_EQ(keypad_->key(9)->getLabel(), "K");
    EXPECT_EQ(keypad_->check()->getLabel(), "CHECK");
    EXPECT_EQ(keypad_->cancel()->getLabel(), "CANCEL");
}

TEST_F(WordKeypadTest, GreekWordTypesGreekLettersAndWins) {
    make(1);
    // Key by key: 9 Κ, 2 Λ, 4 Ε, 1 Ι, 8 Δ and 1 Ι again.
    press("924181");
    EXPECT_EQ(keypad_->typed(), "ΚΛΕΙΔΙ");
    EXPECT_EQ(shown(), "ΚΛΕΙΔΙ");
    // Greek capitals, never the Latin look-alikes.
    EXPECT_EQ(keypad_->typed(), "\u039A\u039B\u0395\u0399\u0394\u0399");
    press("C");
    EXPECT_EQ(log_,
              (std::vector<std::string>{"refusal", "refusal", "refusal", "refusal", "refusal", "refusal", "win"}));
    EXPECT_EQ(changes_, 1);
}

TEST_F(WordKeypadTest, EnglishWordWinsOnlyUnderEnglish) {
    make(2);
    press("946C");
    EXPECT_EQ(log_.back(), "win");
    // The same three keys now type Κ, Ε, Υ, which look much like the English word but are other
    // characters and not the Greek answer.
    make(1);
    log_.clear();
    press("946C");  // the Greek letters of those keys
    EXPECT_EQ(keypad_->typed(), "ΚΕΥ");
    EXPECT_EQ(log_.back(), "lose");
}

TEST_F(WordKeypadTest, WrongChecksKeepTheTextOnlyTheWholeWordMatches) {
    make(2);
    struct Case {
        const char* keys;
        const char* typed;
    };
    // Nothing at all, the beginning of the word, and the word with one letter too many: a match on
    // part of the text would let one of the last two through.
    for (const Case& c : {Case{"", ""}, Case{"94", "KE"}, Case{"9466", "KEYY"}}) {
        SCOPED_TRACE(c.keys);
        // Empties what the case before left in the field, since a wrong CHECK keeps it.
        press("X");
        // Cleared after the CANCEL, which logs "lose" itself. Otherwise the empty case would pass
        // even if CHECK did nothing.
        log_.clear();
        press(std::string(c.keys) + "C");
        EXPECT_EQ(log_.back(), "lose");
        EXPECT_EQ(keypad_->typed(), c.typed);
        EXPECT_EQ(shown(), c.typed);
    }
    // The right word typed after a wrong CHECK without CANCEL still loses.
    press("946C");
    EXPECT_EQ(keypad_->typed(), "KEYYKEY");
    EXPECT_EQ(log_.back(), "lose");
    press("X946C");
    EXPECT_EQ(log_.back(), "win");
    // Four losing CHECKs came before the win, and none of them ran winChange.
    EXPECT_EQ(changes_, 1);
}

TEST_F(WordKeypadTest, CancelEmptiesTheFieldWithTheWrongMoveSound) {
    make(2);
    // The field is already empty here, and CANCEL still makes its sound, exactly once.
    press("X");
    EXPECT_EQ(log_, std::vector<std::string>{"lose"});
    press("12X");
    EXPECT_EQ(keypad_->typed(), "");
    EXPECT_EQ(shown(), "");
}

TEST_F(WordKeypadTest, WithPlayStoppedLettersAndCancelActButCheckDoesNothing) {
    make(2);
    // After make, which turns play on.
    game::G().gameActive = false;
    press("946");
    EXPECT_EQ(keypad_->typed(), "KEY");
    press("C");
    // Three letters, three refusals, and no fourth entry from CHECK, although the word in the
    // field is the right one.
    EXPECT_EQ(log_, (std::vector<std::string>{"refusal", "refusal", "refusal"}));
    press("X");
    EXPECT_EQ(log_.back(), "lose");
    EXPECT_EQ(changes_, 0);
}

TEST_F(WordKeypadTest, SeveralAcceptedWords) {
    make(1, {"ΕΦΤΑ", "ΕΠΤΑ"}, {"SEVEN"});
    EXPECT_TRUE(keypad_->accepts("ΕΦΤΑ"));
    EXPECT_TRUE(keypad_->accepts("ΕΠΤΑ"));
    // The word lists are kept apart by language: with Greek on, the English word is refused even
    // though it was passed in.
    EXPECT_FALSE(keypad_->accepts("SEVEN"));
    EXPECT_FALSE(keypad_->accepts("ΕΦΤ"));
}

TEST_F(WordKeypadTest, AnyLengthIsTypedAndShownInsideTheField) {
    make(1);
    for (int i = 0; i < 300; ++i) press("5");
    std::string expected;
    // Appended one by one because the Greek letter takes two bytes in UTF-8, and std::string can
    // only be filled with a repeated single char.
    for (int i = 0; i < 300; ++i) expected += "Α";
    EXPECT_EQ(keypad_->typed(), expected);
    // What shows is the text's end, within the field's width, still centred on it.
    const auto& d = *keypad_->display();
    EXPECT_LE(d.width(), keypad_->field()->width());
    // The lower bound guards against cutting too much: an ellipsis with a letter or two would also
    // fit the field.
    EXPECT_GT(d.width(), keypad_->field()->width() / 2);
    EXPECT_FLOAT_EQ(d.x, keypad_->field()->x);
    // rfind with position 0 looks at the start of the text only, so this asks whether the ellipsis
    // stands in front, where the letters were dropped.
    EXPECT_EQ(d.text().rfind("…", 0), 0u);
    step();  // drawn without fault
    // One CANCEL clears the whole text, the part that was not on show included.
    press("X");
    EXPECT_EQ(shown(), "");
}

}  // namespace
