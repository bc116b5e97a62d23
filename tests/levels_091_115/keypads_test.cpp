// The number keypad (levels 109, 111, 115) and the digit pad (level 106).
#include "Fixture.h"

namespace levels091 {
namespace {

// Drives the on-screen keys with simulated taps and checks their layout, their sounds and the text
// they build up. The helpers look objects up in the running scene by type, id, picture or
// position, so a test holds no handles of its own until it has entered a level. A test enters a
// level, marks the sounds, sends a string of keys through `press`, and compares the sounds since
// the mark, the display text and whether play is still active. The mark has to come before the
// taps under test, or earlier clicks would be counted with them.
class Keypads : public Fixture {
protected:
    // The keypad's keys, in building order ("1" … "9", "0", "√", "X").
    static std::vector<std::shared_ptr<eng::Button>> keypadKeys() {
        std::vector<std::shared_ptr<eng::Button>> out;
        // The id is tested as well as the type, so that other buttons on the screen stay out of
        // the list. The dynamic_cast in the filter is what makes the static cast below valid.
        for (auto& o : all([](eng::DisplayObject& d) {
                 return dynamic_cast<eng::Button*>(&d) && (d.id == "number" || d.id == "check" || d.id == "cancel");
             }))
            out.push_back(std::static_pointer_cast<eng::Button>(o));
        return out;
    }
    static std::shared_ptr<eng::Button> key(const std::string& label) {
        for (auto& k : keypadKeys())
            if (k->getLabel() == label) return k;
        // ADD_FAILURE records the failure and lets the function return a value; the ASSERT_ macros
        // can't be used in a function that isn't void.
        ADD_FAILURE() << "no key " << label;
        return nullptr;
    }
    void press(const std::string& keys) {
        // "√" and "X" are more than one byte: walk the text by keys.
        for (size_t i = 0; i < keys.size();) {
            // "√" takes three bytes in UTF-8, and whatever doesn't match it is taken as one byte.
            // "14√" is thus walked as byte 0, byte 1 and bytes 2 to 4, giving three taps.
            const size_t n = keys.compare(i, 3, "√") == 0 ? 3 : 1;
            tap(key(keys.substr(i, n)));
            i += n;
        }
    }
    static std::string display(const char* picture) {
        // The display text stands centred on the display box, right under the picture.
        auto box = find([](eng::DisplayObject& d) { return d.kind() == eng::Kind::RoundedRect && d.strokeWidth == 8; });
        // The text must share the box's parent and its exact x and y, which keeps the task line
        // and the key labels out. The first match is returned.
        for (auto& o : all([&](eng::DisplayObject& d) {
                 return d.kind() == eng::Kind::Text && d.parent() == box->parent() && d.x == box->x && d.y == box->y;
             }))
            return std::static_pointer_cast<eng::Text>(o)->text();
        // `picture` serves only this message; the search itself goes by the box.
        ADD_FAILURE() << "no display under " << picture;
        return {};
    }
    static std::vector<std::shared_ptr<eng::ImageButton>> padKeys() {
        std::vector<std::shared_ptr<eng::ImageButton>> out;
        for (auto& o : all([](eng::DisplayObject& d) {
                 auto* b = dynamic_cast<eng::ImageButton*>(&d);
                 // The pad's keys are told from other image buttons by their default picture; the
                 // null test comes first because the path is read through it.
                 return b && b->defaultImage() && b->defaultImage()->path() == "graphics/square01.png";
             }))
            out.push_back(std::static_pointer_cast<eng::ImageButton>(o));
        return out;
    }
};

// The centres are 142.222 apart and symmetrical about x = 320. Both pads use them, with `i % 4` as
// the column.
constexpr float kColumns[] = {106.667f, 248.889f, 391.111f, 533.333f};

TEST_F(Keypads, NumberKeypadLaysItsKeysOutInRowsOfFourUnderThePicture) {
    enter(109);
    auto shirt = image("graphics/tshirt.png");
    ASSERT_TRUE(shirt);
    const float anchorBottom = shirt->contentBounds().yMax;
    EXPECT_NEAR(shirt->contentBounds().yMin, taskBottom() + 10, 0.01);

    auto box = find([](eng::DisplayObject& d) { return d.kind() == eng::Kind::RoundedRect && d.strokeWidth == 8; });
    ASSERT_TRUE(box);
    EXPECT_FLOAT_EQ(box->width(), 400);
    EXPECT_FLOAT_EQ(box->height(), 80);
    // `y` is the centre of the 80 high box, so `y - 40` is its top edge.
    EXPECT_NEAR(box->y - 40, anchorBottom + 30, 0.01);
    EXPECT_EQ(box->strokeColor, (eng::Color{0, 1, 0, 1}));

    const auto keys = keypadKeys();
    const char* labels[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "√", "X"};
    // This must stop the test on a wrong count, because the loop indexes `labels` by key.
    ASSERT_EQ(keys.size(), 12u);
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(labels[i]);
        EXPECT_EQ(keys[i]->getLabel(), labels[i]);
        EXPECT_NEAR(keys[i]->x, kColumns[i % 4], 0.01);
        // The integer division gives the row: keys 0 to 3 lie at +165, 4 to 7 at +260, 8 to 11 at
        // +355. With keys 80 high, 15 stays free between rows.
        EXPECT_NEAR(keys[i]->y, anchorBottom + 165 + 95 * float(i / 4), 0.01);
        EXPECT_NEAR(keys[i]->width(), 640 / 5.5f, 0.01);
        EXPECT_FLOAT_EQ(keys[i]->height(), 80);
        EXPECT_EQ(keys[i]->id, i < 10 ? "number" : i == 10 ? "check" : "cancel");
        EXPECT_EQ(keys[i]->labelText()->fillColor, (i < 10    ? eng::Color{0, 0, 1, 1}
                                                    : i == 10 ? eng::Color{0, 1, 0, 1}
                                                              : eng::Color{1, 0, 0, 1}));
    }
    // The first row's tops lie 15 below the display box.
    EXPECT_NEAR(keys[0]->contentBounds().yMin - (box->y + 40), 15, 0.01);
}

TEST_F(Keypads, TheTypedTextIsComparedAsText) {
    struct Case {
        int level;
        const char* keys;
        bool wins;
    } const cases[] = {
        {109, "14√", true},  {109, "014√", false}, {109, "41√", false}, {109, "√", false},    {111, "0√", true},
        {111, "00√", false}, {111, "3√", false},   {115, "12√", true},  {115, "012√", false}, {115, "17√", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("level ") + std::to_string(c.level) + " " + c.keys);
        enter(c.level);
        markSounds();
        press(c.keys);
        // The three bytes of "√" are taken off to count the digits: "14√" has 5 bytes, so 2
        // digits. The sounds are then two clicks, a third for the check key, and the verdict.
        const size_t typed = std::string(c.keys).size() - 3;
        V expected(typed, tapS);
        expected.push_back(tapS);
        expected.push_back(c.wins ? winS : loseS);
        EXPECT_EQ(sounds(), expected);
        EXPECT_EQ(active(), !c.wins);
    }
}

// The second check wins because "4" is appended to the "1" that was kept, giving "14".
TEST_F(Keypads, AWrongCheckKeepsTheDigitsAndCancelClearsThemSilently) {
    enter(109);
    markSounds();
    press("1√");
    EXPECT_EQ(sounds(), (V{tapS, tapS, loseS}));
    EXPECT_EQ(display("graphics/tshirt.png"), "1");
    press("4√");
    const double wonAt = eng::app().now();
    EXPECT_EQ(display("graphics/tshirt.png"), "14");
    EXPECT_FALSE(active());
    expectWinBoxAfterASecond(wonAt);

    enter(109);
    press("7");
    // Marked after the "7", so that the cancel key's click is the one sound expected.
    markSounds();
    press("X");
    EXPECT_EQ(sounds(), V{tapS}) << "no wrong-move sound";
    EXPECT_EQ(display("graphics/tshirt.png"), "");
    press("X");
    EXPECT_EQ(sounds(), (V{tapS, tapS}));
    press("14√");
    EXPECT_FALSE(active());
}

TEST_F(Keypads, EveryKeyWaitsWhileABoxIsOpen) {
    enter(115);
    press("1");
    openBox();
    markSounds();
    // The check key is tried too: with the box open it must give no verdict on the "1".
    for (const char* k : {"2", "0", "X", "√"}) press(k);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(display("graphics/clock1200.png"), "1");
    closeBox();
    press("2√");
    EXPECT_FALSE(active()) << "the digits from before the box still count";
    // After the win nothing more: the display stays under the win box.
    markSounds();
    press("3X");
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(display("graphics/clock1200.png"), "12");
}

TEST_F(Keypads, ALongAnswerStaysCentredOnTheDisplay) {
    enter(111);
    press("12345678901234567890");
    auto box = find([](eng::DisplayObject& d) { return d.kind() == eng::Kind::RoundedRect && d.strokeWidth == 8; });
    auto shown = text("12345678901234567890");
    ASSERT_TRUE(shown);
    EXPECT_FLOAT_EQ(shown->x, box->x);
    EXPECT_GT(shown->width(), box->width()) << "it runs past both edges";
}

TEST_F(Keypads, Level111DrawsTheAppleScaleBetweenDisplayBoxAndText) {
    enter(111);
    auto scale = image("graphics/escale.png");
    ASSERT_TRUE(scale);
    auto& kids = scale->parent()->children();
    // Position in the parent's child list, which is the drawing order: a lower index lies further
    // back.
    auto at = [&](const eng::ObjectPtr& o) { return std::find(kids.begin(), kids.end(), o) - kids.begin(); };
    auto box = find([](eng::DisplayObject& d) { return d.kind() == eng::Kind::RoundedRect && d.strokeWidth == 8; });
    auto three = text("3");
    auto apples = images("graphics/apple02.png");
    ASSERT_EQ(apples.size(), 4u);
    EXPECT_LT(at(scale), at(box));
    EXPECT_LT(at(box), at(three));
    EXPECT_LT(at(apples.back()), at(keypadKeys().front()));
    EXPECT_FLOAT_EQ(three->y, scale->y - 70);
}

TEST_F(Keypads, DigitPadHasTenKeysAndOnlyTheNineWins) {
    enter(106);
    auto card = find([](eng::DisplayObject& d) { return d.kind() == eng::Kind::RoundedRect && d.strokeWidth == 8; });
    ASSERT_TRUE(card);
    EXPECT_FLOAT_EQ(card->width(), 250);
    const float anchorBottom = card->y + 175;
    auto heart = image("graphics/heart01.png");
    ASSERT_TRUE(heart);
    EXPECT_FLOAT_EQ(heart->yScale, -1) << "upside down, and so is the card";

    const auto keys = padKeys();
    ASSERT_EQ(keys.size(), 10u);
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(keys[i]->id, std::to_string(i + 1));
        // The remainder turns the tenth key into "0" while its id stays "10"; the first nine have
        // the same label and id.
        EXPECT_EQ(keys[i]->getLabel(), std::to_string((i + 1) % 10));
        EXPECT_NEAR(keys[i]->x, kColumns[i % 4], 0.01);
        EXPECT_NEAR(keys[i]->y, anchorBottom + 70 + 85 * float(i / 4), 0.01);
    }

    // Every key but 9 (the 6 and the 0 with its id "10" included) is a wrong move.
    markSounds();
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i]->id != "9") {
            tap(keys[i]);
            quiet();
        }
    V expected;
    // Nine wrong keys give a click and a losing sound each, 18 sounds in all.
    for (int i = 0; i < 9; ++i) expected.insert(expected.end(), {tapS, loseS});
    EXPECT_EQ(sounds(), expected);
    EXPECT_TRUE(active());

    openBox();
    markSounds();
    // Index 8 is the key with id "9", the winning one; under the open box it must neither sound
    // nor win.
    tap(keys[8]);
    EXPECT_TRUE(sounds().empty());
    closeBox();
    quiet();
    markSounds();
    tap(keys[8]);
    const double wonAt = eng::app().now();
    EXPECT_EQ(sounds(), (V{tapS, winS}));
    expectWinBoxAfterASecond(wonAt);
}

}  // namespace
}  // namespace levels091
