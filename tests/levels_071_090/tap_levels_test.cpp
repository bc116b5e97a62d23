// The tap levels: 77 (the route of words), 82 (the fruits by size) and 85 (the white rectangle).
#include "RangeFixture.h"

namespace levels071 {
namespace {

using eng::TouchPhase;

// Taps level 77's words through their hotspots, found by measuring each word in the task line.
// Progress along the route is kept by the level, so successive route() calls continue one another.
class TapLevels : public RangeFixture {
protected:
    // Level 77's word hotspots: the touchable almost-invisible rectangles over the task line.
    std::vector<eng::ObjectPtr> wordHotspots() {
        auto line = taskLine();
        return all([&](eng::DisplayObject& d) {
            // The alpha limits pick out rectangles that are nearly but not fully transparent, and
            // the position test leaves out those away from the task line.
            return d.kind() == eng::Kind::Rect && d.alpha > 0 && d.alpha < 0.02f && d.hasTouchListener() &&
                   line->contentBounds().contains(d.x, d.y);
        });
    }
    // The hotspot over a word of the task line.
    eng::Vec2 word(const std::string& w) {
        // The middle of the word is returned even when no hotspot holds it: the failure is
        // recorded and the test goes on, so the tap after it may simply miss.
        const auto box = wordBox(*taskLine(), w);
        for (auto& h : wordHotspots())
            if (h->contentBounds().contains(mid(box).x, mid(box).y)) return mid(box);
        ADD_FAILURE() << "no hotspot over " << w;
        return mid(box);
    }
    void route(const std::vector<std::string>& words) {
        for (const auto& w : words) tapAt(word(w));
    }
};

// Five words make six steps, because "down" is tapped twice. The two "right" words differ in their
// capital letter, which lets wordBox tell them apart.
struct RouteWords {
    int language;
    std::string right1, down, right2, up, left;
};
const RouteWords kRoutes[] = {{1, "Δεξιά", "κάτω (x2)", "δεξιά", "πάνω", "αριστερά"},
                              {2, "Right", "down (x2)", "right", "up", "left"}};

TEST_F(TapLevels, Level77EveryHotspotCoversItsWordAndNoTwoOverlap) {
    for (const auto& r : kRoutes) {
        SCOPED_TRACE(r.language);
        enter(77, r.language);
        auto spots = wordHotspots();
        ASSERT_EQ(spots.size(), 5u);
        for (const auto& w : {r.right1, r.down, r.right2, r.up, r.left}) {
            SCOPED_TRACE(w);
            const auto box = wordBox(*taskLine(), w);
            int over = 0;
            // Each covering hotspot adds 1, so 0 means a word left bare and 2 a word claimed
            // twice.
            for (auto& s : spots) over += covers(s->contentBounds(), box);
            EXPECT_EQ(over, 1) << "exactly one hotspot lies over the word";
        }
        for (size_t i = 0; i < spots.size(); ++i)
            for (size_t j = i + 1; j < spots.size(); ++j) {
                auto a = spots[i]->contentBounds(), b = spots[j]->contentBounds();
                // Two boxes overlap when they cross on both axes. The comparisons are strict, so
                // boxes that only share an edge pass.
                EXPECT_FALSE(a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax);
            }
    }
}

TEST_F(TapLevels, Level77TheRouteWinsEitherRightAtEitherRightStep) {
    for (const auto& r : kRoutes) {
        SCOPED_TRACE(r.language);
        enter(77, r.language);
        markSounds();
        // The second "right" is used for step one and the first for step four, the reverse of the
        // text's order; the level must accept either.
        route({r.right2, r.down, r.down, r.right1, r.up});
        // V(5, winS) is five copies of the sound: each right step plays the win sound, though the
        // level is not yet won.
        EXPECT_EQ(sounds(), V(5, winS));
        EXPECT_TRUE(active());
        const double wonAt = eng::app().now() + eng::App::frameMs;
        tapAt(word(r.left));
        EXPECT_EQ(sounds(), V(6, winS)) << "the sixth is the win's own sound, played once";
        EXPECT_FALSE(active());
        expectWinBoxAfterASecond(wonAt);
    }
}

// The steps are right, down, down, right, up, left. A wrong word plays the losing sound and sends
// the count back; an arrow plays the same sound but leaves the count alone.
TEST_F(TapLevels, Level77AWrongWordStartsTheRouteOverAnArrowDoesNot) {
    const auto& r = kRoutes[1];
    enter(77, 2);
    markSounds();
    route({r.right1, r.down, r.right1});  // right, down, right: the third is wrong
    EXPECT_EQ(sounds(), (V{winS, winS, loseS}));
    route({r.right1, r.down, r.down, r.down});  // down counts at the second and third steps only
    // The fourth tap is the wrong one, since step four wants "right". Only the last sound is
    // compared here.
    EXPECT_EQ(sounds().back(), loseS);
    stepMs(3000);  // every sound channel free again
    // Started over: right counts as the first step again; an arrow in the middle keeps the count.
    markSounds();
    route({r.right1, r.down});
    // The arrow comes between steps two and three. It gives the one losing sound in the list
    // below, and the route still ends after four more words.
    tap(image("graphics/arrow01.png", 2));
    route({r.down, r.right2, r.up, r.left});
    EXPECT_EQ(sounds(), (V{winS, winS, loseS, winS, winS, winS, winS}));
    EXPECT_FALSE(active());
}

TEST_F(TapLevels, Level77OutsideTheWordsAndWithABoxOpenNothingHappens) {
    enter(77, 1);
    auto line = taskLine()->contentBounds();
    markSounds();
    tap(line.xMin + 2, line.yMin + 2);  // above the first line's words
    tap(line.xMax - 2, line.yMax - 2);  // past the second line's end
    EXPECT_TRUE(sounds().empty());
    openBox();
    markSounds();
    // These would be the first two steps if the open box let them through.
    route({"Δεξιά", "κάτω (x2)"});
    tap(image("graphics/arrow01.png"));
    for (const auto& s : sounds()) EXPECT_NE(s, winS);
    for (const auto& s : sounds()) EXPECT_NE(s, loseS);
    closeBox();
    // Tapped from the first word, as nothing done under the box is to count.
    route({"Δεξιά", "κάτω (x2)", "κάτω (x2)", "δεξιά", "πάνω", "αριστερά"});
    EXPECT_FALSE(active());
}

TEST_F(TapLevels, Level77ArrowsFormACrossPointingFourWays) {
    enter(77);
    auto line = taskLine();
    auto arrows = images("graphics/arrow01.png");
    ASSERT_EQ(arrows.size(), 4u);
    // Top is the y of the upper arrow, from which the other three are measured.
    const float top = line->y + line->height() + 166.5f;
    struct Want {
        // The picture points right as drawn. The upper arrow is turned by -90 and the lower by 90,
        // while the left one is mirrored with xScale -1 instead of being turned.
        float x, y, rotation, xScale;
    } want[] = {{320, top, -90, 1}, {160, top + 43, 0, -1}, {480, top + 43, 0, 1}, {320, top + 236, 90, 1}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(arrows[i]->x, want[i].x);
        EXPECT_NEAR(arrows[i]->y, want[i].y, 0.01);
        EXPECT_FLOAT_EQ(arrows[i]->rotation, want[i].rotation);
        EXPECT_FLOAT_EQ(arrows[i]->xScale, want[i].xScale);
    }
}

// Level 82.
class FruitsBySize : public RangeFixture {
protected:
    // Takes the bare picture name and adds the folder and the extension.
    void tapFruit(const char* name) { tap(image(std::string("graphics/") + name + ".png")); }
};

// The order is apple02, orange, peach, tomato01. After apple02, orange, pepper the count is back
// at none, so the next orange loses. A wrong apple02 is not taken as a new first step: three in a
// row give win, lose, win. No row completes the order, so the level stays active in each.
TEST_F(FruitsBySize, BiggestToSmallestWinsAnyOtherTapStartsOver) {
    struct Case {
        std::vector<const char*> taps;
        V sounds;
    } cases[] = {
        {{"apple02", "orange", "peach"}, {winS, winS, winS}},
        {{"tomato01"}, {loseS}},
        {{"orange", "apple02"}, {loseS, winS}},
        {{"apple02", "orange", "pepper", "orange"}, {winS, winS, loseS, loseS}},
        {{"apple02", "apple02", "apple02"}, {winS, loseS, winS}},
    };
    for (const auto& c : cases) {
        enter(82);
        markSounds();
        for (auto* f : c.taps) tapFruit(f);
        EXPECT_EQ(sounds(), c.sounds) << c.taps.size() << " taps from " << c.taps.front();
        EXPECT_TRUE(active());
    }
    // A new entry is needed because the last row leaves the order partly done.
    enter(82);
    for (auto* f : {"apple02", "orange", "peach"}) tapFruit(f);
    // Leaves out the first three sounds, so that the fourth tap must give exactly one.
    markSounds();
    const double wonAt = eng::app().now() + eng::App::frameMs;
    tapFruit("tomato01");
    EXPECT_EQ(sounds(), V{winS});
    EXPECT_FALSE(active());
    expectWinBoxAfterASecond(wonAt);
}

TEST_F(FruitsBySize, PicturesStandApartAndThePepperIsAsTallAsTheApple) {
    enter(82);
    std::vector<std::shared_ptr<eng::Image>> pics;
    for (auto* f : {"apple02", "orange", "peach", "tomato01", "pepper"})
        pics.push_back(image(std::string("graphics/") + f + ".png"));
    for (auto& p : pics) ASSERT_TRUE(p);
    EXPECT_NEAR(pics[0]->y, taskLine()->contentBounds().yMax + 492, 0.01);
    EXPECT_FLOAT_EQ(pics[4]->height(), pics[0]->height());
    EXPECT_FLOAT_EQ(pics[4]->y, pics[0]->y);
    for (size_t i = 0; i < pics.size(); ++i)
        for (size_t j = i + 1; j < pics.size(); ++j) {
            auto a = pics[i]->contentBounds(), b = pics[j]->contentBounds();
            // The same strict test as for level 77's hotspots, run once for each pair: pictures
            // may touch but not overlap.
            EXPECT_FALSE(a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax) << i << " " << j;
        }
}

// Level 85.
class BiggestRectangle : public RangeFixture {
protected:
    eng::ObjectPtr white() { return byId("correct"); }
    // The coloured rectangles share the id "wrong", so their width tells them apart. The match is
    // exact, and the result is null when no rectangle has that width.
    eng::ObjectPtr coloured(float w) {
        auto v = all([&](eng::DisplayObject& d) { return d.id == "wrong" && d.width() == w; });
        return v.empty() ? nullptr : v.front();
    }
};

// The place where the finger goes down decides the result. Lifting over another colour or a
// cancelled touch does not change it, and the outcome comes with exactly one sound.
TEST_F(BiggestRectangle, OnlyTheTouchBeganOnWhiteWinsWhereverItEnds) {
    struct Case {
        const char* what;
        float x0, y0, x1, y1;
        TouchPhase end;
        bool wins;
    };
    // This first entry is only for measuring. The points taken from it are used again after each
    // later entry, which relies on the layout being the same every time.
    enter(85);
    auto pink = coloured(220)->contentBounds(), blue = coloured(450)->contentBounds();
    // 65 is half of the band's 130, so the point lies in the middle of its height.
    const float underPink = pink.yMax + 65;  // the white band 130 high under the pink
    const float left = pink.xMin + 10;
    const Case cases[] = {
        {"the band under the pink", left, underPink, left, underPink, TouchPhase::Ended, true},
        {"the band above the blue", 320, blue.yMin - 5, 320, blue.yMin - 5, TouchPhase::Ended, true},
        {"begun on pink, lifted over white", left, pink.yMin + 50, left, underPink, TouchPhase::Ended, false},
        {"begun on white, lifted over blue", left, underPink, 320, blue.yMin + 50, TouchPhase::Ended, true},
        {"begun on white, cancelled", left, underPink, left, underPink, TouchPhase::Cancelled, true},
        {"the blue", 320, blue.yMin + 50, 320, blue.yMin + 50, TouchPhase::Ended, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enter(85);
        const auto before = white()->contentBounds();
        markSounds();
        touch(TouchPhase::Began, c.x0, c.y0);
        // The move comes before the end in each case, even where both points are equal, so
        // dragging is tried on the way.
        touch(TouchPhase::Moved, c.x1, c.y1);
        touch(c.end, c.x1, c.y1);
        EXPECT_EQ(sounds(), V{c.wins ? winS : loseS});
        EXPECT_EQ(active(), !c.wins);
        // Compared after the touch has ended, so a rectangle that followed the finger would be
        // caught.
        EXPECT_FLOAT_EQ(white()->contentBounds().xMin, before.xMin) << "nothing moves";
    }
}

TEST_F(BiggestRectangle, TheDrawingOrderNeverChangesAndPressureShowsOnWhite) {
    enter(85);
    auto w = white();
    // Lists the ids in the order in which all() returns the objects, so that the same list can be
    // taken before and after a touch.
    auto order = [] {
        std::vector<std::string> ids;
        for (auto& o : all([](eng::DisplayObject& d) { return d.id == "correct" || d.id == "wrong"; }))
            ids.push_back(o->id);
        return ids;
    };
    const auto before = order();
    // White comes first and the three coloured ones after it. Checked as a fixed list, so the
    // later comparison cannot pass on two empty ones.
    ASSERT_EQ(before, (std::vector<std::string>{"correct", "wrong", "wrong", "wrong"}));
    auto band = w->contentBounds();
    touch(TouchPhase::Began, band.xMin + 10, band.yMax - 10, 1);
    // The last argument, 0.5f, is the pressure, and it turns up as the alpha of the white outline.
    touch(TouchPhase::Moved, band.xMin + 12, band.yMax - 10, 1, 0.5f);
    EXPECT_EQ(w->strokeColor, (eng::Color{1, 1, 1, 0.5f}));
    // No pressure is passed with the lift, and the outline must still keep its 0.5.
    touch(TouchPhase::Ended, band.xMin + 12, band.yMax - 10, 1);
    EXPECT_EQ(w->strokeColor, (eng::Color{1, 1, 1, 0.5f})) << "the outline stays as the press left it";
    EXPECT_EQ(order(), before);
}

}  // namespace
}  // namespace levels071
