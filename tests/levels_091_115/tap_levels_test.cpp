// The tap levels: hidden targets (91, 93, 94), the ordered numbers of 99, the shake of 102 and
// the counted presses of 101 and 108.
#include <optional>

#include "Fixture.h"
#include "support/PicturePixels.h"

namespace levels091 {
namespace {

using eng::TouchPhase;

// Plays the tap levels through simulated touches and motion events, and judges them by the sounds
// made, the objects' places and alphas, and whether play is still active. The static helpers find
// the targets in the running scene: big numbers by text and size, hidden targets by their
// near-zero alpha, and points where chosen objects overlap. Most checks follow one path: enter the
// level, mark the sounds, touch, then compare the sounds since the mark. Where a win is timed, the
// clock is read right after the winning touch and handed to `expectWon`.
class TapLevels : public Fixture {
protected:
    static std::shared_ptr<eng::Text> numberText(const std::string& t) {
        for (auto& o : all([&](eng::DisplayObject& d) {
                 auto* x = dynamic_cast<eng::Text*>(&d);
                 // The size limit keeps small texts with the same characters out, such as the size
                 // 70 switch labels of level 101.
                 return x && x->text() == t && x->size() >= 140;
             }))
            return std::static_pointer_cast<eng::Text>(o);
        ADD_FAILURE() << "no number " << t;
        return nullptr;
    }
    // The listening alpha-0.01 object of a hidden-target level.
    static eng::ObjectPtr hotspot() {
        // Alpha must be above 0 and below 0.05, which takes in 0.01 without comparing floats for
        // equality. The listener test leaves out faint objects that take no touches.
        auto v = all([](eng::DisplayObject& d) { return d.alpha > 0 && d.alpha < 0.05f && d.hasTouchListener(); });
        EXPECT_EQ(v.size(), 1u);
        return v.empty() ? nullptr : v.front();
    }
    // A point inside every one of `in` and inside no other listening object.
    static std::optional<eng::Vec2> pointOnlyIn(const std::vector<eng::ObjectPtr>& in) {
        // Starts with the first box and narrows it to the part shared by all of them: x from 0 to
        // 100 and from 60 to 160 leave 60 to 100. If the boxes don't meet, a minimum ends up at or
        // above its maximum and the scan below finds nothing.
        eng::Rect2 r = in.front()->contentBounds();
        for (auto& o : in) {
            const auto b = o->contentBounds();
            r = {std::max(r.xMin, b.xMin), std::max(r.yMin, b.yMin), std::min(r.xMax, b.xMax),
                 std::min(r.yMax, b.yMax)};
        }
        // Objects at alpha 0 are left out, so a hidden listener doesn't rule a point out.
        const auto others = all([&](eng::DisplayObject& d) {
            return d.hasTouchListener() && d.alpha > 0 &&
                   std::none_of(in.begin(), in.end(), [&](const eng::ObjectPtr& o) { return o.get() == &d; });
        });
        // Tries points 2 apart, starting 1 inside the top left edge, row by row from the top; y
        // stays below 959.
        for (float y = r.yMin + 1; y < std::min(r.yMax, 959.f); y += 2)
            for (float x = r.xMin + 1; x < r.xMax; x += 2)
                if (std::none_of(others.begin(), others.end(),
                                 [&](const eng::ObjectPtr& o) { return o->contentBounds().contains(x, y); }))
                    return eng::Vec2{x, y};
        // Reached when the boxes share no area or when each point tried lies in another listener;
        // callers must test the result before reading it.
        return std::nullopt;
    }
    // A touch that begins at one place and is lifted at another.
    static void touchFromTo(eng::Vec2 a, eng::Vec2 b) {
        touch(TouchPhase::Began, a.x, a.y);
        touch(TouchPhase::Ended, b.x, b.y);
    }
};

TEST_F(TapLevels, Level91OnlyTheLiftOverTheThreeCounts) {
    enter(91);
    // The size test limits the list to the 8s of the grid.
    auto eights = all([](eng::DisplayObject& d) {
        auto* t = dynamic_cast<eng::Text*>(&d);
        return t && t->text() == "8" && t->size() == 50;
    });
    EXPECT_EQ(eights.size(), 139u);
    auto three = text("3");
    ASSERT_TRUE(three);
    const float y0 = taskLine()->y + taskLine()->height() + 50;
    EXPECT_FLOAT_EQ(three->x, 460);
    EXPECT_FLOAT_EQ(three->y, y0 + 420);
    auto spot = hotspot();
    ASSERT_TRUE(spot);
    EXPECT_FLOAT_EQ(spot->x, 460);
    // Centred on 460, the square reaches from 420 to 500. The winning lift further down, at 460 -
    // 39 = 421, is therefore just inside its left edge.
    EXPECT_FLOAT_EQ(spot->width(), 80);

    markSounds();
    for (auto& e : {eights.front(), eights.back()}) tap(e);
    tap(taskLine());
    tap(320, 930);
    // Together with the winning touch below, which begins on an 8, this shows that the place of
    // the lift decides and not the place where the touch began.
    touchFromTo({460, three->y}, {100, 300});  // begun on the 3, lifted elsewhere
    EXPECT_TRUE(sounds().empty());
    EXPECT_TRUE(active());

    // Begun on an 8 and lifted on the half of the 8 beside the 3 that the square covers.
    touchFromTo(centre(eights.front()), {460 - 39, three->y});
    const double wonAt = eng::app().now();
    // The win is the one sound: the hidden square makes no click of its own.
    EXPECT_EQ(sounds(), V{winS});
    markSounds();
    tap(spot);
    EXPECT_TRUE(sounds().empty()) << "a second touch after the win does nothing";
    expectWon(wonAt);
}

TEST_F(TapLevels, Level93TheOtherEarWinsAndThePicturesAboveAreWrong) {
    enter(93);
    auto cat = image("graphics/cata.png");
    ASSERT_TRUE(cat);
    auto spot = hotspot();
    ASSERT_TRUE(spot);
    EXPECT_FLOAT_EQ(spot->x, cat->x + 42);
    EXPECT_FLOAT_EQ(spot->y, cat->y - 120);
    // The target's top lies 20 above the picture, which is why the last tap, 15 above the cat,
    // still wins.
    EXPECT_FLOAT_EQ(spot->contentBounds().yMin, cat->contentBounds().yMin - 20);

    const char* decoys[] = {"graphics/triangle01.png", "graphics/tomato01.png", "graphics/saturn.png",
                            "graphics/soccer01.png", "graphics/trapezio01.png"};
    markSounds();
    for (auto d : decoys) {
        tap(image(d));
        tap(image(d));
        quiet();
    }
    // Five decoys, each tapped twice, give ten losing sounds, so a decoy goes on answering after
    // its first touch.
    EXPECT_EQ(sounds(), V(10, loseS));
    markSounds();
    // The mirror image of the hidden target about the cat's centre; it must stay silent.
    tap(cat->x - 42, cat->y - 120);  // the left ear
    tap(cat);
    EXPECT_TRUE(sounds().empty());

    openBox();
    markSounds();
    tap(spot);
    EXPECT_TRUE(sounds().empty());
    closeBox();
    quiet();
    // Up to 20 above the picture.
    tap(spot->x, cat->contentBounds().yMin - 15);
    EXPECT_EQ(sounds(), V{winS});
}

TEST_F(TapLevels, Level94TheHotspotCoversTheChickenInBothLanguages) {
    struct Case {
        int language;
        const char* word;
        const char* answers[4];
    } const cases[] = {
        {1, "κότα", {"Στην Ελένη!", "Στον Γιώργο!", "Είναι της Μαρίας!", "Ανήκουν στον κόκορα\nφυσικά!"}},
        {2, "chicken", {"Helen", "George", "The rooster", "Well, I have\nno idea"}},
    };
    // Collects four heights per language, Greek at indices 0 to 3 and English at 4 to 7, so the
    // last loop compares `i` with `i + 4`.
    std::vector<float> centres;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        enter(94, c.language);
        auto spot = hotspot();
        ASSERT_TRUE(spot);
        EXPECT_FLOAT_EQ(spot->x, taskLine()->x - 80);
        EXPECT_FLOAT_EQ(spot->y, taskLine()->y - 20);
        // The word lies inside the hotspot's box as the font draws it.
        auto task = taskLine();
        const std::string first = task->lines().front();
        // The offset is in bytes, and `strlen` below counts bytes as well: "κότα" is 8 bytes long
        // in UTF-8 though it has 4 letters. Both ends of the word must be measured in the same
        // unit.
        const size_t at = first.find(c.word);
        ASSERT_NE(at, std::string::npos);
        const auto box = task->contentBounds(), spotBox = spot->contentBounds();
        const float left = box.xMin + task->charX(0, at), right = box.xMin + task->charX(0, at + strlen(c.word));
        EXPECT_GE(left, spotBox.xMin);
        EXPECT_LE(right, spotBox.xMax);
        // Vertically it's the middle of the first line that must lie in the hotspot, not the
        // line's full height.
        EXPECT_GE(box.yMin + task->lineHeight() / 2, spotBox.yMin);
        EXPECT_LE(box.yMin + task->lineHeight() / 2, spotBox.yMax);

        markSounds();
        for (auto a : c.answers) {
            ASSERT_TRUE(text(a)) << a;
            tap(text(a));
            centres.push_back(text(a)->y);
        }
        tap(box.xMax - 10, box.yMax - 10);
        EXPECT_EQ(sounds(), V(4, loseS)) << "the task line beside the word is silent";
        tap(spot);
        EXPECT_FALSE(active());
    }
    // English stands where the Greek texts were placed.
    for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(centres[i], centres[i + 4]);
}

// The winning order is 33, 200, 80, the 99 of the title, then 70.
TEST_F(TapLevels, Level99TheOrderRunsThroughTheTitle) {
    enter(99);
    auto n33 = numberText("33"), n200 = numberText("200"), n80 = numberText("80"), n70 = numberText("70");
    auto title99 = hotspot();
    ASSERT_TRUE(n33 && n200 && n80 && n70 && title99);
    EXPECT_EQ(title99->fillColor, (eng::Color{1, 1, 0, 1}));
    auto title = text("Level: 99");
    EXPECT_FLOAT_EQ(title99->x, title->x + 100);
    // "70" covers the top-left corner of "33".
    const auto b33 = n33->contentBounds(), b70 = n70->contentBounds();
    EXPECT_TRUE(b70.contains(b33.xMin + 1, b33.yMin + 1));
    // One point where a touch reaches both numbers, and one where it reaches "33" alone, so that
    // the plain steps don't set off "70" by accident.
    const auto overlap = pointOnlyIn({n33, n70}), alone = pointOnlyIn({n33});
    ASSERT_TRUE(overlap && alone);
    const eng::Vec2 corner = *overlap, only33 = *alone;

    // A wrong touch at any step sends the order back to "33".
    quiet();
    markSounds();
    tap(only33.x, only33.y);
    tap(n200);
    tap(numberText("98"));
    tap(n200);
    // The second "200" loses although "200" was right a moment before: the wrong "98" has sent the
    // order back to "33".
    EXPECT_EQ(sounds(), (V{winS, winS, loseS, loseS}));
    // "33" again at step 1 is wrong and leaves the step at 0: one more "33" counts.
    quiet();
    markSounds();
    tap(only33.x, only33.y);
    tap(only33.x, only33.y);
    tap(only33.x, only33.y);
    EXPECT_EQ(sounds(), (V{winS, loseS, winS}));
    // The task line's "99" and the title's word take nothing.
    quiet();
    markSounds();
    tap(taskLine());
    tap(title->contentBounds().xMin + 20, title->y);
    EXPECT_TRUE(sounds().empty());

    // On the overlap at step 1: "70" is wrong, then "33" beneath counts it as step 1.
    quiet();
    markSounds();
    tap(corner.x, corner.y);
    // A single tap gives both sounds: "70" on top is wrong and resets the order, then the same
    // touch reaches "33" and counts as the first step. The test therefore goes on with "200".
    EXPECT_EQ(sounds(), (V{loseS, winS}));
    tap(n200);
    tap(n80);
    tap(title99);
    quiet();
    markSounds();
    tap(corner.x, corner.y);
    const double wonAt = eng::app().now();
    EXPECT_EQ(sounds(), V{winS}) << "\"70\" wins on top; \"33\" beneath sees play stopped";
    expectWon(wonAt);
}

TEST_F(TapLevels, Level102AShakePopsTheCork) {
    enter(102);
    auto bottle = image("graphics/champagne.png"), cork = image("graphics/chamcup.png");
    ASSERT_TRUE(bottle && cork);
    const float bottleTop = bottle->contentBounds().yMin;
    EXPECT_NEAR(bottleTop, taskBottom() + 100, 0.01);
    EXPECT_FLOAT_EQ(cork->x, bottle->x - 70);
    EXPECT_FLOAT_EQ(cork->y, bottleTop - 15);
    EXPECT_FLOAT_EQ(cork->rotation, 20);

    markSounds();
    tap(bottle);
    tap(cork);
    // A motion event that carries gravity but no shake must leave the cork where it is; its height
    // is compared further down.
    eng::app().queueMotion({.isShake = false, .xGravity = 0.7f});
    step();
    openBox();
    markSounds();
    // The event is only queued here; `step` has to run before its effect can be checked.
    eng::app().queueMotion({.isShake = true});
    step();
    EXPECT_TRUE(sounds().empty());
    EXPECT_FLOAT_EQ(cork->y, bottleTop - 15);
    closeBox();
    eng::app().queueMotion({.isShake = true});
    step();
    const double wonAt = eng::app().now();
    EXPECT_EQ(sounds(), V{winS});
    // The cork goes from 70 left of the bottle's centre to 10 right of it, and from 15 to 50 above
    // its top, keeping its tilt.
    EXPECT_FLOAT_EQ(cork->x, bottle->x + 10);
    EXPECT_FLOAT_EQ(cork->y, bottleTop - 50);
    EXPECT_FLOAT_EQ(cork->rotation, 20);
    eng::app().queueMotion({.isShake = true});
    step();
    // The sounds haven't been marked again since the winning shake, so a single win here shows
    // that the second shake did nothing.
    EXPECT_EQ(sounds(), V{winS});
    expectWon(wonAt);
}

// How opaque the generated picture of `path` is at the content point (x, y) of `drawn`, which
// shows it unrotated.
static int pictureAlphaAt(const char* path, const eng::DisplayObject& drawn, float x, float y) {
    testsupport::PicturePixels p(path);
    if (!p.loaded()) {
        ADD_FAILURE() << "no picture " << path;
        return 0;
    }
    // Turns the point into fractions of the drawn box, which makes the result independent of
    // scale: with x from 100 to 300, x = 150 becomes 0.25.
    const auto b = drawn.contentBounds();
    return p.atFraction((x - b.xMin) / (b.xMax - b.xMin), (y - b.yMin) / (b.yMax - b.yMin)).a;
}

TEST_F(TapLevels, Level102TheCorkStandsInTheBottlesMouthUntilTheShake) {
    enter(102);
    auto bottle = image("graphics/champagne.png"), cork = image("graphics/chamcup.png");
    ASSERT_TRUE(bottle && cork);
    // Right under the cork's centre, just inside the picture's top, is the bottle's neck.
    const float neckY = bottle->contentBounds().yMin + 8;
    // The cork's lower edge reaches below the line tested, so cork and bottle overlap there.
    EXPECT_GT(cork->contentBounds().yMax, neckY);
    EXPECT_GT(pictureAlphaAt("graphics/champagne.png", *bottle, cork->x, neckY), 200) << "the cork is in the bottle";
    eng::app().queueMotion({.isShake = true});
    step();
    // `neckY` is the same as before but `cork->x` has moved 80 to the right, where the bottle's
    // picture is fully transparent.
    EXPECT_EQ(pictureAlphaAt("graphics/champagne.png", *bottle, cork->x, neckY), 0) << "and then off it";
}

// Adds the lookup of a switch by its label, repeated presses, and readings of the bulb and of the
// three big numbers. A number's alpha drops to 0 once its switch has been pressed that often, so
// `countAlphas` shows which switches are done, in the order "1", "2", "3".
class Level101 : public TapLevels {
protected:
    std::shared_ptr<eng::Image> switchNamed(const char* label) {
        // The switch under the small label.
        auto l = std::static_pointer_cast<eng::Text>(find([&](eng::DisplayObject& d) {
            auto* t = dynamic_cast<eng::Text*>(&d);
            return t && t->text() == label && t->size() == 70;
        }));
        // The label and its switch are matched by place: the label's position must fall inside the
        // switch's box.
        for (auto& s : images("graphics/switch.png"))
            if (s->contentBounds().contains(l->x, l->y)) return s;
        return nullptr;
    }
    void press(const char* label, int times) {
        auto s = switchNamed(label);
        for (int i = 0; i < times; ++i) tap(s);
    }
    // The bulb is two pictures, one shown and one hidden. False means that they aren't exactly in
    // the lit state, so the dark picture is checked separately after the win.
    bool lit() { return image("graphics/bulbon.png")->alpha == 1 && image("graphics/bulboff.png")->alpha == 0; }
    std::vector<float> countAlphas() {
        std::vector<float> out;
        for (const char* n : {"4", "7", "6"}) out.push_back(numberText(n)->alpha);
        return out;
    }
};

TEST_F(Level101, EachColourNamesItsSwitch) {
    enter(101);
    // "1" on the right switch, "2" on the left, "3" in the middle; "4" stands over the left.
    EXPECT_GT(switchNamed("1")->x, switchNamed("3")->x);
    EXPECT_LT(switchNamed("2")->x, switchNamed("3")->x);
    EXPECT_FLOAT_EQ(numberText("4")->x, switchNamed("2")->x);
    EXPECT_TRUE(lit());

    markSounds();
    press("2", 1);  // the switch under the red "4": switch "1" has no presses yet
    EXPECT_EQ(sounds(), V{loseS});

    markSounds();
    press("1", 4);
    // Four presses give one sound each and the completing press adds a second, hence five.
    EXPECT_EQ(sounds(), V(5, refusalS)) << "the fourth press sounds twice";
    EXPECT_EQ(countAlphas(), (std::vector<float>{0, 1, 1}));
    press("1", 1);
    EXPECT_EQ(countAlphas(), (std::vector<float>{1, 1, 1})) << "a fifth press starts over";
    EXPECT_TRUE(lit());

    // The fifth press only cleared the count and wasn't counted itself: four more are needed, and
    // they complete the switch again.
    press("1", 4);
    press("2", 7);
    EXPECT_EQ(countAlphas(), (std::vector<float>{0, 0, 1}));
    markSounds();
    press("2", 1);
    EXPECT_EQ(sounds(), V{loseS}) << "an eighth press of \"2\"";
    // The eighth press of "2" has undone switch "1" as well, so the whole series is played again
    // from the start.
    press("1", 4);
    press("2", 7);
    press("3", 5);
    openBox();
    // These three presses fall under the open box and must not count: five before it and one after
    // it make the six that win.
    press("3", 3);
    closeBox();
    markSounds();
    press("3", 1);
    const double wonAt = eng::app().now();
    EXPECT_EQ(sounds(), (V{refusalS, winS}));
    EXPECT_FALSE(lit());
    EXPECT_EQ(image("graphics/bulboff.png")->alpha, 1);
    EXPECT_EQ(countAlphas(), (std::vector<float>{0, 0, 0}));
    expectWon(wonAt);
}

// A press that can't belong to two 2s and a 6 clears the series and isn't counted itself. In
// "222622" the third 2 clears it, and 6, 2, 2 then win at press 6. In "66226" the second 6 clears
// it, and 2, 2, 6 win at press 5. "6622" ends with just two 2s.
TEST_F(TapLevels, Level108TwoTwosAndASixInAnyOrder) {
    struct Case {
        const char* presses;
        int winsAt;  // 0: no win
    } const cases[] = {
        {"226", 3},    {"262", 3},   {"622", 3},  {"37", 0},  {"82", 0},   {"8226", 4},
        {"222622", 6}, {"66226", 5}, {"6622", 0}, {"263", 0}, {"2632", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.presses);
        enter(108);
        markSounds();
        const std::string p = c.presses;
        for (char ch : p) tap(numberText(std::string(1, ch)));
        V expected(p.size(), refusalS);
        // The winning press sounds the win in place of the refusal: "8226" gives three refusals
        // and then the win.
        if (c.winsAt) expected[size_t(c.winsAt - 1)] = winS;
        expected.resize(c.winsAt ? size_t(c.winsAt) : p.size());
        EXPECT_EQ(sounds(), expected);
        EXPECT_EQ(active(), c.winsAt == 0);
    }
}

TEST_F(TapLevels, Level108ABoxInTheMiddleOfTheSeriesKeepsIt) {
    enter(108);
    tap(numberText("2"));
    tap(numberText("6"));
    openBox();
    markSounds();
    // Had this 3 counted, it would have cleared the 2 and the 6, and the last 2 couldn't win.
    tap(numberText("3"));
    EXPECT_TRUE(sounds().empty());
    closeBox();
    tap(numberText("2"));
    EXPECT_FALSE(active());
}

}  // namespace
}  // namespace levels091
