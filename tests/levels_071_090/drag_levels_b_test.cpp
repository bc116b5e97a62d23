// The drag levels 81 (the mouse click), 83 (discs into rings), 87 (the broken scales) and 89
// (two halves of a disc).
#include "RangeFixture.h"

namespace levels071 {
namespace {

using eng::TouchPhase;

class DragLevelsB : public RangeFixture {
protected:
    static void dragBy(const eng::ObjectPtr& o, float dx, float dy, int steps = 4) {
        const float x = o->x, y = o->y;
        drag(x, y, x + dx, y + dy, steps);
    }
};

// ---- level 81 ----

TEST_F(DragLevelsB, Level81APointerRestingOnTheButtonThenATouchOfTheMouseClicks) {
    struct Case {
        float dx, dy;
        bool onButton;
    } cases[] = {{-95, -109, true}, {-45, -59, true}, {-145, -159, true}, {-44, -109, false}, {-95, -160, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        enter(81);
        auto mouse = image("graphics/computermouse.png"), pointer = image("graphics/mousepointer.png");
        EXPECT_NEAR(mouse->y - pointer->y, 315, 0.01);
        markSounds();
        dragBy(mouse, c.dx, c.dy);
        EXPECT_NEAR(mouse->y - pointer->y, 315, 0.01) << "the pointer moves as the mouse does";
        EXPECT_TRUE(active()) << "the first drag never wins";
        // A tap on the button itself is a wrong move and changes nothing.
        tap(image("graphics/greenbutton01.png"));
        EXPECT_EQ(sounds(), V{loseS});
        tap(mouse);
        EXPECT_EQ(!active(), c.onButton);
    }
}

TEST_F(DragLevelsB, Level81ASecondTouchThatCarriesThePointerOffStartsOver) {
    enter(81);
    auto mouse = image("graphics/computermouse.png");
    dragBy(mouse, -95, -109);
    dragBy(mouse, 200, 0);
    EXPECT_TRUE(active());
    dragBy(mouse, -200, 0);
    EXPECT_TRUE(active()) << "back on the button: one more touch needed";
    markSounds();
    const double wonAt = eng::app().now() + 2 * eng::App::frameMs;
    tap(mouse);
    EXPECT_EQ(sounds(), V{winS});
    expectWinBoxAfterASecond(wonAt);
}

// ---- level 83 ----

class Rings : public DragLevelsB {
protected:
    eng::ObjectPtr circle(float r, eng::Color fill) {
        return find([&](eng::DisplayObject& d) {
            auto* c = dynamic_cast<eng::Circle*>(&d);
            return c && c->radius() == r && c->fillColor == fill;
        });
    }
    eng::ObjectPtr blueDisc() { return circle(120, {0, 0, 1, 1}); }
    eng::ObjectPtr redDisc() { return circle(120, {1, 0, 0, 1}); }
    eng::ObjectPtr ring(eng::Color stroke) {
        return find([&](eng::DisplayObject& d) {
            auto* c = dynamic_cast<eng::Circle*>(&d);
            return c && c->radius() == 130 && c->strokeColor == stroke;
        });
    }
    static void moveTo(const eng::ObjectPtr& o, float x, float y) { drag(o->x, o->y, x, y, 4); }
};

TEST_F(Rings, ThreeDragsWinOneDiscSetAsideFirst) {
    enter(83);
    auto blueRing = ring({0, 0, 1, 1}), redRing = ring({1, 0, 0, 1});
    auto blue = blueDisc(), red = redDisc();
    EXPECT_NEAR(redRing->y - blueRing->y, 280, 0.01);
    markSounds();
    moveTo(blue, 100, 800);                           // aside
    moveTo(red, redRing->x + 130, redRing->y + 130);  // the square's corner counts, and snaps
    EXPECT_FLOAT_EQ(red->x, redRing->x);
    EXPECT_FLOAT_EQ(red->y, redRing->y);
    EXPECT_TRUE(active());
    moveTo(blue, blueRing->x - 20, blueRing->y + 30);
    EXPECT_EQ(sounds(), V{winS});
    EXPECT_FALSE(active());
}

TEST_F(Rings, AReleaseOutsideItsRingClearsThatDiscAgain) {
    struct Case {
        float dx, dy;
        bool inside;
    } cases[] = {{130, 130, true}, {-130, 0, true}, {131, 0, false}, {0, -131, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        enter(83);
        auto redRing = ring({1, 0, 0, 1});
        auto blue = blueDisc();
        moveTo(blue, 100, 800);
        auto red = redDisc();
        moveTo(red, redRing->x + c.dx, redRing->y + c.dy);
        EXPECT_EQ(red->x == redRing->x && red->y == redRing->y, c.inside);
    }
    // Placed, then dragged out again: the other disc's release does not win.
    enter(83);
    auto blueRing = ring({0, 0, 1, 1}), redRing = ring({1, 0, 0, 1});
    auto blue = blueDisc(), red = redDisc();
    moveTo(blue, 100, 800);
    moveTo(red, redRing->x, redRing->y);
    moveTo(red, 540, 800);
    moveTo(blue, blueRing->x, blueRing->y);
    EXPECT_TRUE(active());
    moveTo(red, redRing->x, redRing->y);
    EXPECT_FALSE(active());
}

// ---- level 87 ----

class Scales : public DragLevelsB {
protected:
    // The two readings: red texts of size 50, left one first.
    std::vector<std::shared_ptr<eng::Text>> readings() {
        std::vector<std::shared_ptr<eng::Text>> out;
        for (auto& o : all([](eng::DisplayObject& d) {
                 auto* t = dynamic_cast<eng::Text*>(&d);
                 return t && t->size() == 50 && t->fillColor == eng::Color{1, 0, 0, 1};
             }))
            out.push_back(std::static_pointer_cast<eng::Text>(o));
        return out;
    }
    int reading(int i) { return std::stoi(readings()[size_t(i)]->text()); }
    std::vector<eng::ObjectPtr> fruits() {
        return all([](eng::DisplayObject& d) {
            auto* i = dynamic_cast<eng::Image*>(&d);
            return i && i->width() == 100 && i->path() != "graphics/escale.png";
        });
    }
    std::shared_ptr<eng::Image> scale(int i) { return image("graphics/escale.png", size_t(i)); }
    // Right of the left scale and above the right one: a fruit there stands on neither.
    static void takeAway(const eng::ObjectPtr& f, size_t i) { drag(f->x, f->y, 400 + 30 * float(i), 450, 3); }
};

TEST_F(Scales, ReadingsOnEntryLieInTheirRangesAndDifferFromVisitToVisit) {
    std::set<std::pair<int, int>> seen;
    enter(87);
    for (int visit = 0; visit < 6; ++visit) {
        if (visit > 0) reenter();  // the module loads afresh and draws again
        ASSERT_EQ(readings().size(), 2u);
        EXPECT_GE(reading(0), 10);
        EXPECT_LE(reading(0), 30);
        EXPECT_GE(reading(1), 40);
        EXPECT_LE(reading(1), 60);
        seen.insert({reading(0), reading(1)});
    }
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(Scales, OnlyACrossingOfAScalesEdgeDrawsANewReading) {
    // Moves of the first apple (it starts at the left scale's centre, 10 up): whether the move
    // crosses the left scale's edge. Its box is 100 wide, the scale's 250: 175 across is off.
    struct Move {
        const char* what;
        float dx, dy;
        bool crosses;
    } moves[] = {
        {"about within the scale", 20, 20, false},
        {"its left edge onto the scale's right edge: off", 155, -20, true},
        {"back over the edge by one unit", -1, 0, true},
        {"far up, off the scale", 0, -300, true},
        {"about off both scales", 20, 0, false},
    };
    enter(87);
    auto fruit = fruits()[0];
    for (const auto& m : moves) {
        SCOPED_TRACE(m.what);
        const int left = reading(0), right = reading(1);
        touch(TouchPhase::Began, fruit->x, fruit->y);
        touch(TouchPhase::Moved, fruit->x + m.dx, fruit->y + m.dy);
        touch(TouchPhase::Ended, fruit->x, fruit->y);
        EXPECT_EQ(reading(1), right) << "the right scale is not touched";
        if (!m.crosses) {
            EXPECT_EQ(reading(0), left);
        }
        EXPECT_GE(reading(0), 10) << "two fruits still stand there: never 0";
        EXPECT_LE(reading(0), 30);
    }
}

TEST_F(Scales, EachScaleCountsTheFruitsOnItOnATableOfMoves) {
    // Where a fruit is carried to: off both scales, onto the left or the right one. Afterwards
    // a scale reads 0 exactly when no fruit stands on it.
    enum Where { Off, Left, Right };
    struct Move {
        int fruit;
        Where to;
        bool leftEmpty, rightEmpty;
    } moves[] = {
        {0, Off, false, false},  {1, Off, false, false},                         // one fruit left
        {3, Off, false, false},  {4, Off, false, false}, {5, Off, false, true},  // the right emptied
        {2, Right, true, false},                                                 // carried across
        {2, Left, false, true},                                                  // and back
        {2, Off, true, true},
    };
    enter(87);
    auto fs = fruits();
    const auto left = scale(0), right = scale(1);
    for (const auto& m : moves) {
        SCOPED_TRACE(std::to_string(m.fruit) + " to " + std::to_string(m.to));
        auto f = fs[size_t(m.fruit)];
        const eng::Vec2 to = m.to == Left    ? eng::Vec2{left->x, left->y}
                             : m.to == Right ? eng::Vec2{right->x, right->y}
                                             : eng::Vec2{400 + 30.f * float(m.fruit), 450};
        drag(f->x, f->y, to.x, to.y, 3);
        EXPECT_EQ(reading(0) == 0, m.leftEmpty);
        EXPECT_EQ(reading(1) == 0, m.rightEmpty);
        if (!m.leftEmpty) {
            EXPECT_GE(reading(0), 10);
        }
        if (!m.rightEmpty) {
            EXPECT_GE(reading(1), 40);
        }
    }
    EXPECT_FALSE(active()) << "both empty at the last release";
}

TEST_F(Scales, EmptyScalesReadZeroAndTheWinWaitsForTheLastRelease) {
    enter(87);
    auto fs = fruits();
    markSounds();
    // All but the last fruit taken far away.
    for (size_t i = 0; i + 1 < fs.size(); ++i) takeAway(fs[i], i);
    EXPECT_EQ(reading(0), 0) << "the left scale is empty";
    EXPECT_GE(reading(1), 40);
    auto last = fs.back();
    touch(TouchPhase::Began, last->x, last->y);
    touch(TouchPhase::Moved, 560, 450);
    EXPECT_EQ(reading(1), 0) << "0 as soon as the last fruit's box leaves";
    EXPECT_TRUE(active()) << "the win waits for the end of the touch";
    touch(TouchPhase::Ended, 560, 450);
    EXPECT_EQ(sounds(), V{winS});
    EXPECT_FALSE(active());
}

TEST_F(Scales, AnAppleInTheGapCountsOnBothScales) {
    enter(87);
    auto left = scale(0), right = scale(1);
    auto fs = fruits();
    // The gap between the scales: 80 across, 100 down; an apple 113 high overlaps both.
    const float gx = 320, gy = (left->y + 125 + right->y - 125) / 2;
    // The orange from the left scale into the gap: 100 high, it overlaps neither.
    auto orange = fs[2];
    drag(orange->x, orange->y, gx, gy, 3);
    const int rightBefore = reading(1);
    auto apple = fs[1];
    drag(apple->x, apple->y, gx, gy, 3);
    // Its box overlaps both: the right scale counts one more and shows a fresh number.
    EXPECT_GE(reading(1), 40);
    (void)rightBefore;
    // Every fruit off: the apple in the gap keeps both from reading 0.
    for (size_t i : {0u, 3u, 4u, 5u}) takeAway(fs[i], i);
    EXPECT_NE(reading(0), 0);
    EXPECT_NE(reading(1), 0);
    EXPECT_TRUE(active());
    drag(apple->x, apple->y, 600, 100, 3);
    EXPECT_FALSE(active());
}

// ---- level 89 ----

class Halves : public DragLevelsB {
protected:
    std::shared_ptr<eng::Image> piece(eng::Color tint) {
        for (auto& i : images("graphics/halfcircle.png"))
            if (i->fillColor == tint) return i;
        return nullptr;
    }
};

TEST_F(Halves, TheBlueHalfMeetsTheRedInATenByTenWindowAndSnaps) {
    struct Case {
        float dx, dy;  // the blue half's centre from the red one's, less its width across
        bool wins;
    } cases[] = {{0, 0, true}, {10, 10, true}, {-1, 5, false}, {5, -1, false}, {11, 0, false}, {0, 11, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        enter(89);
        auto red = piece({1, 0, 0, 1}), blue = piece({0, 0, 1, 1});
        markSounds();
        touch(TouchPhase::Began, blue->x, blue->y);
        touch(TouchPhase::Moved, red->x + 200 + c.dx, red->y + c.dy);
        EXPECT_EQ(!active(), c.wins);
        if (c.wins) {
            EXPECT_FLOAT_EQ(blue->x, red->x + 200);
            EXPECT_FLOAT_EQ(blue->y, red->y);
            EXPECT_EQ(sounds(), V{winS});
        }
        touch(TouchPhase::Moved, 100, 100);
        touch(TouchPhase::Ended, 100, 100);
        if (c.wins) {
            EXPECT_FLOAT_EQ(blue->x, red->x + 200) << "the rest of the touch moves nothing";
        }
    }
}

TEST_F(Halves, AFastDragSkipsTheWindowTheRedHalfMayComeToTheBlue) {
    enter(89);
    auto red = piece({1, 0, 0, 1}), blue = piece({0, 0, 1, 1});
    // One jump from far left to far right of the window.
    touch(TouchPhase::Began, blue->x, blue->y);
    touch(TouchPhase::Moved, red->x + 150, red->y + 5);
    touch(TouchPhase::Moved, red->x + 260, red->y + 5);
    touch(TouchPhase::Ended, red->x + 260, red->y + 5);
    EXPECT_TRUE(active());
    // The red half dragged up to the blue one's left side.
    touch(TouchPhase::Began, red->x, red->y);
    touch(TouchPhase::Moved, blue->x - 205, blue->y - 5);
    EXPECT_FALSE(active());
    EXPECT_FLOAT_EQ(blue->x, red->x + 200) << "the blue half jumps to the red";
    touch(TouchPhase::Ended, 0, 0);
    // The other pieces never win.
    enter(89);
    red = piece({1, 0, 0, 1});
    for (eng::Color t : {eng::Color{0, 1, 0, 1}, eng::Color{0.5f, 0.5f, 0.5f, 1}, eng::Color{0.9f, 0.5f, 0.9f, 1}}) {
        auto p = piece(t);
        drag(p->x, p->y, red->x + 200, red->y, 8);
    }
    EXPECT_TRUE(active());
}

}  // namespace
}  // namespace levels071
