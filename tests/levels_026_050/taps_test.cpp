// The tap levels: ordered taps (27), sums (29), counts (34), hidden hotspots (31, 45, 48),
// steppers (36, 43), pick-one (40), the buttons' sentence (47), the shaken houses (41) and
// the swipe (39).
#include "Levels.h"

namespace levels026 {
namespace {

using eng::TouchPhase;

// Only level 34's test compares against this path; the other sound names used below come in with
// Levels.h.
constexpr const char* punchS = "audio/punch.mp3";

// An empty layer over Levels. Tests written directly on Taps enter their level themselves, while
// the per-level fixtures derived from it enter theirs in SetUp and keep pointers to its objects.
class Taps : public Levels {
protected:
};

// ---- level 27 ----

class Level27 : public Taps {
protected:
    // The base SetUp has to run before a level can be entered. The size assertion comes before the
    // indexing, so a missing arrow ends the test here instead of reading past the vector; a fatal
    // failure in SetUp also keeps the test body from running.
    void SetUp() override {
        Taps::SetUp();
        enter(27);
        const auto arrows = images("graphics/arrow01.png");
        ASSERT_EQ(arrows.size(), 4u);
        // All four arrows share one picture, so only their place in the list tells them apart. The
        // first test below checks that mapping by each arrow's rotation or mirroring.
        up = arrows[0], left = arrows[1], right = arrows[2], down = arrows[3];
    }
    // At a player's pace, so that every sound finds a free channel.
    void taps(std::initializer_list<std::shared_ptr<eng::Image>> order) {
        for (auto& a : order) {
            tap(a);
            wait(300);
        }
    }
    std::shared_ptr<eng::Image> up, left, right, down;
};

// The winning order is right, down, down, right, up, left. The test first taps wrongly, then goes
// right for four taps and fails on the fifth, then plays the whole order from its beginning.
TEST_F(Level27, TheOrderWinsAndTheTaskLineGoesAtTheFirstRightTap) {
    EXPECT_FLOAT_EQ(up->rotation, -90);
    EXPECT_FLOAT_EQ(down->rotation, 90);
    EXPECT_FLOAT_EQ(left->xScale, -1);
    markSounds();
    // Up is the fifth arrow of the order, so as a first tap it loses and must not hide the task
    // line.
    tap(up);
    EXPECT_EQ(sounds(), V{loseS});
    EXPECT_FLOAT_EQ(taskLine()->alpha, 1) << "a wrong first tap leaves the task line";
    tap(right);
    EXPECT_FLOAT_EQ(taskLine()->alpha, 0);
    // The right tap above was the first of the order, so these are taps two to five: down, down
    // and right fit, and the last down stands where up is due.
    taps({down, down, right, down});  // the fifth is wrong: back to the start
    markSounds();
    taps({right, down, down, right, up, left});
    // Each right tap plays the win sound, and the sixth adds no second one for the win itself. The
    // inner parentheses keep the commas of the braces from splitting the macro's arguments.
    EXPECT_EQ(sounds(), (V{winS, winS, winS, winS, winS, winS}));
    EXPECT_TRUE(won());
    EXPECT_FLOAT_EQ(taskLine()->alpha, 0) << "never shown again";
}

// The second right is wrong and sends the count to 0, not to 1. Had it counted as a new first tap,
// the five taps that follow would complete the order and win; instead the full six are needed
// afterwards.
TEST_F(Level27, RightTwiceIsWrongAndDoesNotCountAsANewStart) {
    taps({right, right});
    taps({down, down, right, up, left});
    EXPECT_FALSE(won());
    taps({right, down, down, right, up, left});
    EXPECT_TRUE(won());
}

// ---- level 29 ----

class Level29 : public Taps {
protected:
    void SetUp() override {
        Taps::SetUp();
        enter(29);
        findButtons();
    }
    // Has to run again after every enter, because the pointers belong to the objects of one entry.
    // The sum is found by its text, so the call must come before the first press, while it still
    // reads 0.
    void findButtons() {
        five = image("graphics/bluebutton01.png");
        six = image("graphics/greenbutton01.png");
        three = image("graphics/yellowbutton01.png");
        sum = text("0");
        ASSERT_TRUE(five && six && three && sum);
    }
    // Any number other than 5 or 6 presses the yellow button, so the lists should hold only 5, 6
    // and 3.
    void press(const std::vector<int>& numbers) {
        for (int n : numbers) {
            tap(n == 5 ? five : n == 6 ? six : three);
            wait(300);  // a player's pace: every sound finds a free channel
        }
    }
    std::shared_ptr<eng::Image> five, six, three;
    std::shared_ptr<eng::Text> sum;
};

// Reaching forty is not enough; the press that reaches it must be a five. The second row makes 24
// + 6 + 10 = 40 and ends on a 5, while the third makes 25 + 9 + 6 = 40 and ends on the 6, so it
// does not win. One more 5 then gives 45, which is no win either.
TEST_F(Level29, OnlyAPressOfFiveThatMakesFortyWins) {
    struct Case {
        std::vector<int> presses;
        const char* shown;
        bool wins;
    };
    const Case cases[] = {
        {{5, 5, 5, 5, 5, 5, 5, 5}, "40", true},
        {{6, 6, 6, 6, 3, 3, 5, 5}, "40", true},
        {{5, 5, 5, 5, 5, 3, 3, 3, 6}, "40", false},     // forty by the 6
        {{5, 5, 5, 5, 5, 3, 3, 3, 6, 5}, "45", false},  // past it: lost for good
    };
    for (const auto& c : cases) {
        enter(29);
        findButtons();
        markSounds();
        press(c.presses);
        EXPECT_EQ(sum->text(), c.shown);
        EXPECT_EQ(won(), c.wins) << c.shown;
        // Every press plays the refusal sound, the winning one included, and a win adds its own
        // sound after it. Eight presses that win therefore give nine sounds.
        V expected(c.presses.size(), refusalS);
        if (c.wins) expected.push_back(winS);
        EXPECT_EQ(sounds(), expected);
    }
}

TEST_F(Level29, TheSumStandsUnderTheTaskLineAndTheButtonsUnderTheSum) {
    // Here y grows downwards, so yMax is a lower edge and yMin an upper one: the sum's top meets
    // the task line's bottom.
    EXPECT_NEAR(sum->contentBounds().yMin, taskLine()->contentBounds().yMax, 0.5);
    EXPECT_NEAR(five->y - 100, sum->contentBounds().yMax, 0.5);  // the top edges meet its bottom
}

// The digit is a text object of its own on the button. A sum that goes from 0 to 5 shows that a
// tap on the digit counts as one press of the button, not as none or two.
TEST_F(Level29, ATouchOnADigitPressesItsButton) {
    auto digit = text("5");
    ASSERT_TRUE(digit);
    tap(digit);
    EXPECT_EQ(sum->text(), "5");
}

// ---- level 34 ----

TEST_F(Taps, Level34SevenPunchesWin) {
    enter(34);
    auto trex = image("graphics/trex.png");
    ASSERT_TRUE(trex);
    // A scale of -1 mirrors the picture from left to right.
    EXPECT_FLOAT_EQ(trex->xScale, -1);
    auto counter = text("0 / 7");
    ASSERT_TRUE(counter);
    markSounds();
    // Stops one short of the goal, so that the checks below see 6 / 7 with no win, and the win can
    // be pinned to the seventh tap.
    for (int i = 0; i < 6; ++i) tap(trex);
    EXPECT_EQ(counter->text(), "6 / 7");
    EXPECT_FALSE(won());
    tap(trex);
    EXPECT_EQ(counter->text(), "7 / 7");
    // The seventh tap plays its punch first and the win sound after it. The list is compared
    // before the extra tap below, so it says nothing about what that one plays.
    EXPECT_EQ(sounds(), (V{punchS, punchS, punchS, punchS, punchS, punchS, punchS, winS}));
    tap(trex);
    EXPECT_EQ(counter->text(), "7 / 7") << "taps after the win change nothing";
}

// ---- the hidden-hotspot levels ----

TEST_F(Taps, Level31TheTitlesNumberWinsAndTheBigNumbersLose) {
    // Each round enters the level afresh, so a win in the first language cannot pass for one in
    // the second.
    for (int language : {1, 2}) {
        enter(31, language);
        markSounds();
        for (const char* t : {"82", "24", "17", "?", "47"}) tap(text(t));
        EXPECT_EQ(sounds(), V(5, loseS));
        // The title's word and the task line do nothing.
        markSounds();
        auto t = title();
        // The title's x is its middle, so this point lies 10 inside its left end, on the word and
        // away from the number.
        tap(t->x - t->width() / 2 + 10, t->y);
        tap(taskLine());
        EXPECT_TRUE(sounds().empty());
        // The number at the right end of the title wins.
        tap(t->x + t->width() / 2 - 20, t->y);
        EXPECT_TRUE(won()) << language;
    }
}

TEST_F(Taps, Level45TheTinyCircleInTheBlankWins) {
    for (int language : {1, 2}) {
        enter(45, language);
        auto circles = all([](eng::DisplayObject& d) { return d.kind() == eng::Kind::Circle; });
        ASSERT_EQ(circles.size(), 7u);
        // The checks rely on the tiny circle being the first of the seven; the loop from 1 then
        // covers the six big ones, which all lose.
        const auto& tiny = circles[0];
        // Inside the task line, between two letters.
        EXPECT_TRUE(taskLine()->contentBounds().contains(tiny->x, tiny->y));
        markSounds();
        for (size_t i = 1; i < circles.size(); ++i) tap(circles[i]);
        EXPECT_EQ(sounds(), V(6, loseS)) << "the smallest of the big blue circles loses too";
        markSounds();
        // A point 5 inside the line's right end, away from the blank, where the line must stay
        // silent.
        tap(taskLine()->x + taskLine()->width() / 2 - 5, taskLine()->y);
        EXPECT_TRUE(sounds().empty());
        tap(tiny->x + 30, tiny->y + 30);  // inside the 80 x 80 square
        EXPECT_TRUE(won());
    }
}

TEST_F(Taps, Level45OnALineWithoutTheBlankTheCircleStandsWhereTheGreekBlankWould) {
    enter(45, 3);  // a placeholder task line: nothing to measure
    // Takes the circle that find gives as the tiny one; the two position checks would fail if it
    // were one of the big ones.
    auto tiny = find([](eng::DisplayObject& d) { return d.kind() == eng::Kind::Circle; });
    ASSERT_TRUE(tiny);
    EXPECT_NEAR(tiny->x, taskLine()->x - 43, 0.5);
    EXPECT_NEAR(tiny->y, taskLine()->y + 27, 0.5);
    tap(tiny->x + 30, tiny->y + 30);
    EXPECT_TRUE(won()) << "its square goes with it";
}

// The title's word wins while five scattered words lose. The order of checks matters: all that
// must not win is tried first, because a win cannot be undone within one entry.
TEST_F(Taps, Level48TheTitlesWordWinsAndTheScatteredWordsLose) {
    for (int language : {1, 2}) {
        enter(48, language);
        markSounds();
        // Language 2 shows the English words and language 1 the Greek ones, so the list has to
        // follow the loop's language or text would find nothing.
        for (const char* w : language == 2
                                 ? std::vector<const char*>{"WORD", "BIGGEST", "TOUCH", "THE", "NOW"}
                                 : std::vector<const char*>{"ΛΕΞΗ", "ΜΕΓΑΛΥΤΕΡΗ", "ΑΚΟΥΜΠΗΣΕ", "ΤΗ", "ΤΩΡΑ"}) {
            auto word = text(w);
            ASSERT_TRUE(word) << w;
            tap(word->x + 110, word->y + 40);  // the empty part of its box
        }
        EXPECT_EQ(sounds(), V(5, loseS));
        markSounds();
        // The task line's end, clear of the title word's box, which reaches below the title.
        tap(taskLine()->x + taskLine()->width() / 2 - 15, taskLine()->y);
        tap(title()->x + title()->width() / 2 - 10, title()->y);
        EXPECT_TRUE(sounds().empty()) << "the task line and the level number do nothing";
        // Only the end counts: begun on the word, lifted elsewhere.
        const float wordX = title()->x - title()->width() / 2 + 40;
        touch(TouchPhase::Began, wordX, title()->y);
        // Lifted far below the title, so the touch has its beginning on the word but not its end,
        // and nothing is won. The complete tap that follows shows that the spoiled touch did not
        // block the word.
        touch(TouchPhase::Ended, 320, 900);
        EXPECT_FALSE(won());
        tap(wordX, title()->y);
        EXPECT_TRUE(won());
    }
}

// Language 3 must show the English words, like language 2; only language 1 gets the Greek ones.
TEST_F(Taps, Level48TheScatteredWordsAreGreekOnlyInGreek) {
    struct Case {
        int language;
        const char* first;  // the first scattered word
        const char* notShown;
    };
    for (const Case c : {Case{1, "ΛΕΞΗ", "WORD"}, Case{2, "WORD", "ΛΕΞΗ"}, Case{3, "WORD", "ΛΕΞΗ"}}) {
        enter(48, c.language);
        EXPECT_TRUE(text(c.first)) << c.language;
        EXPECT_FALSE(text(c.notShown)) << c.language;
    }
}

// ---- the stepper levels ----

TEST_F(Taps, Level36And43OnlyTheirAnswerWins) {
    // The decoy is a wrong number that a player is likely to arrive at; answer is the number that
    // wins.
    struct Case {
        int level, answer, decoy;
    };
    for (const Case c : {Case{36, 8, 13}, Case{43, 17, 14}}) {
        SCOPED_TRACE(c.level);
        enter(c.level);
        auto plus = byId("plus"), check = byId("test");
        ASSERT_TRUE(plus && check);
        markSounds();
        tap(check);
        EXPECT_EQ(sounds(), (V{tapS, loseS})) << "0 is wrong";
        // The count goes on from 0 after the failed check above, since a wrong check leaves the
        // number as it stands.
        for (int i = 0; i < c.decoy; ++i) tap(plus);
        tap(check);
        EXPECT_FALSE(won()) << "the tempting answer";
        auto minus = byId("minus");
        // Only one of these two loops runs for a level. Level 36 goes from 13 down to 8 with five
        // minus taps; level 43 goes from 14 up to 17 with three plus taps.
        for (int i = c.decoy; i > c.answer; --i) tap(minus);
        for (int i = c.decoy; i < c.answer; ++i) tap(plus);
        tap(check);
        EXPECT_TRUE(won());
    }
}

TEST_F(Taps, Level43TheSecondDinosaurStandsOnItsHead) {
    enter(43);
    const auto dinos = images("graphics/dino1.png");
    ASSERT_EQ(dinos.size(), 2u);
    EXPECT_FLOAT_EQ(dinos[0]->rotation, 0);
    EXPECT_FLOAT_EQ(dinos[1]->rotation, 180);
    EXPECT_TRUE(text("= 6") && text("= 8") && text("= ?") && text("+"));
}

// ---- level 40 ----

TEST_F(Taps, Level40TheTreeStandingHighestWinsNotTheTallest) {
    for (int language : {1, 2}) {
        enter(40, language);
        const auto trees = images("graphics/tree01.png");
        ASSERT_EQ(trees.size(), 4u);
        // The top edge is the middle less half the height, and a smaller value is higher on the
        // screen.
        auto top = [](const std::shared_ptr<eng::Image>& t) { return t->y - t->height() / 2; };
        // These two checks are the point of the puzzle: the second tree's top is the higher one,
        // although the first tree is taller.
        EXPECT_LT(top(trees[1]), top(trees[0]));
        EXPECT_GT(trees[0]->height(), trees[1]->height());
        markSounds();
        for (size_t i : {0u, 2u, 3u}) tap(trees[i]);
        EXPECT_EQ(sounds(), V(3, loseS));
        tap(trees[1]);
        EXPECT_TRUE(won());
    }
}

// ---- level 47 ----

class Level47 : public Taps {
protected:
    void SetUp() override {
        Taps::SetUp();
        enter(47);
        findButtons();
    }
    // Run after every enter, as the old pointers belong to the previous entry. The clear keeps a
    // second call from leaving the old buttons at the front. The tests use the indexes: 0 red, 1
    // blue, 2 green, 3 yellow.
    void findButtons() {
        buttons.clear();
        for (const char* b : {"graphics/redbutton01.png", "graphics/bluebutton01.png", "graphics/greenbutton01.png",
                              "graphics/yellowbutton01.png"})
            buttons.push_back(image(b));
        red = buttons[0], blue = buttons[1], green = buttons[2], yellow = buttons[3];
    }
    std::vector<std::shared_ptr<eng::Image>> buttons;
    std::shared_ptr<eng::Image> red, blue, green, yellow;
};

TEST_F(Level47, BlueGreenYellowInAnyOrderWin) {
    EXPECT_FLOAT_EQ(blue->x, 320 - 170);
    EXPECT_FLOAT_EQ(blue->y, red->y + 200);
    EXPECT_FLOAT_EQ(yellow->y, red->y + 410);
    // The list starts in ascending order because next_permutation returns false once it wraps
    // round to that order; from here the loop covers all six orders.
    std::vector<int> order = {1, 2, 3};
    do {
        enter(47);
        findButtons();
        markSounds();
        for (int i : order) tap(buttons[size_t(i)]);
        // The third button plays its tap sound before the win sound.
        EXPECT_EQ(sounds(), (V{tapS, tapS, tapS, winS}));
        EXPECT_TRUE(won());
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(Level47, RedSpoilsTheLevelWithoutASign) {
    // Blue, green and yellow count +1 and red -1, and 3 wins. Red first gives -1, 0, 1, 2; red
    // second gives 1, 0, 1, 2. Both end at 2 with every button gone, so no tap is left that could
    // win.
    for (const std::vector<int>& order : {std::vector<int>{0, 1, 2, 3}, std::vector<int>{1, 0, 2, 3}}) {
        enter(47);
        findButtons();
        markSounds();
        for (int i : order) tap(buttons[size_t(i)]);
        EXPECT_EQ(sounds(), V(4, tapS));
        EXPECT_FALSE(won());
        for (auto& b : buttons) EXPECT_FLOAT_EQ(b->alpha, 0);
        EXPECT_FLOAT_EQ(text("Touch")->alpha, 0);
    }
}

TEST_F(Level47, ATouchWhereTwoSquaresOverlapReachesBoth) {
    // Yellow's upper corner over green's lower inner corner: +2.
    tap(blue);
    markSounds();
    // Blue has already given 1, so this single touch brings the count to 3.
    tap(yellow->x + 100, yellow->y - 110);
    EXPECT_EQ(sounds(), (V{tapS, tapS, winS})) << "yellow, then green, the third: the win";
    EXPECT_TRUE(won());
    EXPECT_FLOAT_EQ(red->alpha, 1);

    // Blue's square over red's, with red showing: +1 and -1.
    enter(47);
    findButtons();
    // Blue's middle is 200 below red's, so a point 110 above it is 90 below red's and lies in both
    // squares. The count goes to +1 and back to 0, and green and yellow can then bring it only to
    // 2.
    tap(blue->x + 100, blue->y - 110);
    EXPECT_FLOAT_EQ(blue->alpha, 0);
    EXPECT_FLOAT_EQ(red->alpha, 0);
    tap(green);
    tap(yellow);
    EXPECT_FALSE(won());

    // Green and yellow first; then blue over red: blue is the third and wins before red is
    // reached, so red stays.
    enter(47);
    findButtons();
    tap(green);
    tap(yellow);
    tap(blue->x + 100, blue->y - 110);
    EXPECT_TRUE(won());
    EXPECT_FLOAT_EQ(red->alpha, 1);
}

// The line breaks are part of the texts looked up. Entering without a language gives the English
// words here; 1 gives the Greek ones.
TEST_F(Level47, TheEnglishWordsReadClockwise) {
    EXPECT_TRUE(text("Touch") && text("all the\nbuttons") && text("except") && text("the\nred"));
    enter(47, 1);
    EXPECT_TRUE(text("Πάτησε") && text("όλα τα\nκουμπιά") && text("εκτός\nαπό") && text("το\nκόκκινο"));
}

// ---- level 41 ----

TEST_F(Taps, Level41TheLowerRightHouseWinsOnlyAfterTheShake) {
    enter(41);
    auto h1 = image("graphics/house1.png"), h2 = image("graphics/house2.png"), h3 = image("graphics/house3.png"),
         h4 = image("graphics/house4.png");
    ASSERT_TRUE(h1 && h2 && h3 && h4);
    std::vector<std::string> drawn;
    // Collects the houses in the order objects() gives them; rfind with position 0 is a test for
    // the beginning of the path, and the cast skips what is not an image.
    for (auto& o : objects())
        if (auto* i = dynamic_cast<eng::Image*>(o.get()); i && i->path().rfind("graphics/house", 0) == 0)
            drawn.push_back(i->path());
    EXPECT_EQ(drawn, (std::vector<std::string>{"graphics/house1.png", "graphics/house2.png", "graphics/house3.png",
                                               "graphics/house4.png"}))
        << "added house 1 first";
    EXPECT_GT(h1->x, h4->x);
    EXPECT_GT(h1->y, h2->y);
    markSounds();
    tap(h1);
    EXPECT_EQ(sounds(), V{loseS}) << "before the shake";
    openBox();
    shake();
    EXPECT_FLOAT_EQ(h2->yScale, 1) << "no quake with a box open";
    closeBox();
    shake();
    // The quake turns the other three over and leaves house 1 upright. That is the visible sign
    // that house 1 now wins, while the turned ones still lose.
    for (auto& h : {h2, h3, h4}) EXPECT_FLOAT_EQ(h->yScale, -1);
    EXPECT_FLOAT_EQ(h1->yScale, 1);
    markSounds();
    for (auto& h : {h2, h3, h4}) tap(h);
    EXPECT_EQ(sounds(), V(3, loseS));
    tap(h1);
    EXPECT_TRUE(won());
}

// ---- level 39 ----

class Level39 : public Taps {
protected:
    void SetUp() override {
        Taps::SetUp();
        enter(39);
        cat = image("graphics/cat1.png");
        ASSERT_TRUE(cat);
    }
    std::shared_ptr<eng::Image> cat;
};

// A win needs the end to be more than 50 left of the start: 400 to 350 is exactly 50 and fails,
// 400 to 349 is 51 and wins. The height plays no part, so 400 to 300 wins even while y goes from
// 850 to 200.
TEST_F(Level39, ALeftwardSwipePastFiftyWinsAnywhere) {
    struct Case {
        float x1, y1, x2, y2;
        bool wins;
    };
    const Case cases[] = {
        {400, 850, 350, 850, false},                               // exactly 50
        {400, 850, 349, 850, true},  {400, 850, 600, 850, false},  // rightward
        {400, 850, 400, 300, false},                               // up
        {400, 850, 300, 200, true},                                // up and left
        {300, 200, 100, 900, true},                                // from the title, down and left
    };
    for (const auto& c : cases) {
        enter(39);
        drag(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(won(), c.wins) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
    }
}

// The path between the ends is ignored. The first touch goes right to 500 but ends at 240, 60 left
// of 300, and wins. The second gets as far as 200 but ends at 360, only 40 left of 400, and does
// not.
TEST_F(Level39, OnlyTheTwoEndsCount) {
    // Right first, then back left past the start.
    touch(TouchPhase::Began, 300, 850);
    touch(TouchPhase::Moved, 500, 850);
    touch(TouchPhase::Ended, 240, 850);
    EXPECT_TRUE(won());
    enter(39);
    touch(TouchPhase::Began, 400, 850);
    touch(TouchPhase::Moved, 200, 850);
    touch(TouchPhase::Ended, 360, 850);
    EXPECT_FALSE(won());
}

TEST_F(Level39, TheCatLosesAndASwipeEndingOnItStillWins) {
    markSounds();
    tap(cat);
    EXPECT_EQ(sounds(), V{loseS});
    markSounds();
    // The swipe is 200 long and is lifted on the cat, so one touch counts twice: the cat's lose
    // sound comes first, then the win.
    drag(cat->x + 200, cat->y, cat->x, cat->y);
    EXPECT_EQ(sounds(), (V{loseS, winS}));
    EXPECT_TRUE(won());
}

TEST_F(Level39, TopBarTouchesAndOpenBoxesNeverSwipe) {
    const auto home = at(image("graphics/home.png"));
    // Goes 100 to the left, which would win from anywhere below the bar.
    drag(home.x + 40, home.y, home.x - 60, home.y + 400);
    EXPECT_FALSE(won()) << "a touch that begins on the top bar stays with it";
    closeBox();
    openBox();
    markSounds();
    // With the box open neither a swipe of 400 nor a tap on the cat may reach the level, so even
    // the lose sound stays away.
    drag(500, 850, 100, 850);
    tap(cat);
    EXPECT_FALSE(won());
    EXPECT_TRUE(sounds().empty());
}

// The second finger goes from 500 to 420, which is 80 left. Measured from the first finger's start
// at 300 it would be 120 to the right and no win.
TEST_F(Level39, TwoFingersAreJudgedEachFromItsOwnStart) {
    touch(TouchPhase::Began, 300, 800, 1);
    touch(TouchPhase::Began, 500, 850, 2);
    touch(TouchPhase::Moved, 200, 800, 1);
    touch(TouchPhase::Ended, 420, 850, 2);
    EXPECT_TRUE(won()) << "the second finger went 80 left of its own start";
    // Ends the first finger's touch, which would otherwise still be held when the test finishes.
    touch(TouchPhase::Cancelled, 200, 800, 1);
}

}  // namespace
}  // namespace levels026
