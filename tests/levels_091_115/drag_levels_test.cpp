// The drag levels: into place (92, 95, 97, 103), the lamps (104), off the screen's edge (107,
// 114, at two window shapes) and the mouse pointer (112).
#include "Fixture.h"

namespace levels091 {
namespace {

using eng::TouchPhase;

class DragLevels : public Fixture {
protected:
    static eng::ObjectPtr rect(float w, float h) {
        return find([&](eng::DisplayObject& d) {
            return d.kind() == eng::Kind::Rect && d.width() == w && d.height() == h && d.alpha < 0.05f;
        });
    }
    // Finger down at a, moved to each point in turn (one frame each), not lifted.
    static void hold(eng::Vec2 a, std::initializer_list<eng::Vec2> moves) {
        touch(TouchPhase::Began, a.x, a.y);
        for (auto m : moves) touch(TouchPhase::Moved, m.x, m.y);
    }
    static void lift(eng::Vec2 at) { touch(TouchPhase::Ended, at.x, at.y); }
};

TEST_F(DragLevels, Level92TheWordsWinOnlyDeepEnoughInTheFrame) {
    enter(92);
    auto words = text("no parking");
    auto frame = find([](eng::DisplayObject& d) { return d.kind() == eng::Kind::RoundedRect; });
    auto handle = rect(250, 80);
    ASSERT_TRUE(words && frame && handle);
    EXPECT_FLOAT_EQ(words->x, taskLine()->x - 44);
    EXPECT_FLOAT_EQ(handle->x, words->x);
    const float top = frame->y - 150, left = frame->x - 200;
    EXPECT_NEAR(top - words->contentBounds().yMax, 180, 0.01);

    // Beside the letters, inside the handle, grabs the words too; let go outside, they stay.
    const eng::Vec2 grab{handle->x + 120, handle->y};
    markSounds();
    hold(grab, {{grab.x, top + 30}, {left + 10, top + 59}});
    EXPECT_TRUE(active()) << "within the frame's top 60";
    lift({left + 10, top + 59});
    EXPECT_FLOAT_EQ(words->x, handle->x);
    EXPECT_FLOAT_EQ(words->y, handle->y);
    const eng::Vec2 dropped{handle->x, handle->y};
    drag(dropped.x, dropped.y, 600, 200);
    EXPECT_FLOAT_EQ(words->x, 600);
    EXPECT_TRUE(sounds().empty());

    hold({handle->x, handle->y}, {{left + 10, top + 60}});
    EXPECT_EQ(sounds(), V{winS}) << "while the finger is still down";
}

TEST_F(DragLevels, Level92TheWordsFitTheGapOfTheTaskLine) {
    struct Case {
        int language;
        const char* words;
        float dx;
    } const cases[] = {{1, "μην παρκάρετε", -10}, {2, "no parking", -44}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        enter(92, c.language);
        auto words = text(c.words), task = taskLine();
        ASSERT_TRUE(words);
        EXPECT_FLOAT_EQ(words->x, task->x + c.dx);
        // Between the second line's start and its first letter, which is not covered.
        const std::string& line = task->lines()[1];
        const float left = task->contentBounds().xMin;
        const size_t first = line.find_first_not_of(' ');
        EXPECT_GE(words->contentBounds().xMin, left);
        EXPECT_LE(words->contentBounds().xMax, left + task->charX(1, first));
        EXPECT_GT(words->y, task->y) << "on the second line";
    }
}

TEST_F(DragLevels, Level95TheOGoesIntoTheBottomMiddleCell) {
    enter(95);
    auto handle = find([](eng::DisplayObject& d) { return d.hasTouchListener() && d.alpha < 0.05f && d.alpha > 0; });
    auto cell = rect(80, 80);
    ASSERT_TRUE(handle && cell);
    auto winLine = find([](eng::DisplayObject& d) { return d.kind() == eng::Kind::Line && d.alpha == 0; });
    ASSERT_TRUE(winLine);
    auto marks = all([](eng::DisplayObject& d) {
        auto* t = dynamic_cast<eng::Text*>(&d);
        return t && t->text() == "Ο";
    });
    ASSERT_EQ(marks.size(), 3u);
    auto mine = marks.front();
    EXPECT_FLOAT_EQ(handle->x, mine->x);
    // The grid lies above the dragged mark.
    auto& kids = mine->parent()->children();
    EXPECT_LT(std::find(kids.begin(), kids.end(), mine), std::find(kids.begin(), kids.end(), winLine));

    // Another empty cell: nothing; the mark stays there and drags on from there.
    markSounds();
    drag(handle->x, handle->y, cell->x + 180, cell->y - 300);
    EXPECT_FLOAT_EQ(mine->x, cell->x + 180);
    EXPECT_TRUE(sounds().empty());
    // Held off its centre, swept across the cell: it jumps onto the cell's centre.
    hold({handle->x + 30, handle->y + 30}, {{cell->x - 39, cell->y + 10}});
    EXPECT_EQ(sounds(), V{winS});
    EXPECT_FLOAT_EQ(mine->x, cell->x);
    EXPECT_FLOAT_EQ(mine->y, cell->y);
    EXPECT_EQ(winLine->alpha, 1);
    touch(TouchPhase::Moved, 100, 100);
    lift({100, 100});
    drag(cell->x, cell->y, 100, 100);
    EXPECT_FLOAT_EQ(mine->x, cell->x) << "placed for good";
}

TEST_F(DragLevels, Level97TheTriangleRoofsTheSquare) {
    enter(97);
    auto triangle = image("graphics/triangle01.png"), square = image("graphics/square01.png");
    ASSERT_TRUE(triangle && square);
    const float squareTop = square->y - 85;
    markSounds();
    for (const char* d :
         {"graphics/circle01.png", "graphics/square01.png", "graphics/trapezio01.png", "graphics/dish.png"})
        tap(image(d));
    tap(triangle);
    EXPECT_EQ(sounds(), V(4, loseS)) << "a tap on the triangle plays nothing";

    // Left of the square's centre never; too high never.
    const eng::Vec2 t{triangle->x, triangle->y};
    markSounds();
    hold(t, {{square->x - 1, squareTop - 73.5f}, {square->x + 30, squareTop - 73.5f - 21}});
    lift({square->x + 30, squareTop - 73.5f - 21});
    EXPECT_TRUE(sounds().empty());
    // Right of the square's right edge still counts.
    const eng::Vec2 at{triangle->x, triangle->y};
    hold(at, {{square->x + 200, squareTop - 73.5f + 20}});
    EXPECT_EQ(sounds(), V{winS});
    EXPECT_FLOAT_EQ(triangle->x, square->x);
    EXPECT_FLOAT_EQ(triangle->y + 73.5f, squareTop);
}

TEST_F(DragLevels, Level103FlameAndPotInEitherOrderThenThePepper) {
    for (bool potFirst : {false, true}) {
        SCOPED_TRACE(potFirst ? "pot first" : "flame first");
        enter(103);
        auto flame = image("graphics/woodflame.png"), pot = image("graphics/cookingpot.png"),
             pepper = image("graphics/pepper.png");
        auto fire = rect(150, 150);
        ASSERT_TRUE(flame && pot && pepper && fire);
        markSounds();
        // The pepper before both are placed does nothing; left on the fire it stays.
        drag(pepper->x, pepper->y, fire->x, fire->y);
        EXPECT_EQ(pepper->alpha, 1);
        EXPECT_FLOAT_EQ(pepper->x, fire->x);
        drag(pepper->x, pepper->y, 550, 850);

        auto place = [&](const std::shared_ptr<eng::Image>& item) {
            drag(item->x, item->y, fire->x + 70, fire->y - 70);
            EXPECT_FLOAT_EQ(item->x, fire->x);
            EXPECT_FLOAT_EQ(item->alpha, 0.9f);
        };
        place(potFirst ? pot : flame);
        // Placed, it no longer moves.
        const float x = (potFirst ? pot : flame)->x;
        drag(fire->x, fire->y, 100, 900);
        EXPECT_FLOAT_EQ((potFirst ? pot : flame)->x, x);
        place(potFirst ? flame : pot);
        EXPECT_TRUE(sounds().empty());

        hold({pepper->x, pepper->y}, {{fire->x, fire->y - 74}});
        EXPECT_EQ(sounds(), V{winS});
        EXPECT_EQ(pepper->alpha, 0);
    }
}

class Level104 : public DragLevels {
protected:
    std::vector<std::shared_ptr<eng::Image>> switches() { return images("graphics/switch2.png"); }
    std::vector<std::shared_ptr<eng::Image>> unlit() { return images("graphics/bulboff.png"); }
    std::vector<std::shared_ptr<eng::Image>> lit() { return images("graphics/bulbon.png"); }
};

TEST_F(Level104, LightingTwoLampsIsNotEnoughAndTheLeftOneNeverLights) {
    enter(104);
    ASSERT_EQ(switches().size(), 3u);
    ASSERT_EQ(lit().size(), 2u);
    auto s = switches();
    markSounds();
    tap(s[0]);
    EXPECT_TRUE(sounds().empty()) << "the left switch is no switch";
    tap(s[1]);
    tap(s[2]);
    EXPECT_EQ(lit()[0]->alpha, 1);
    EXPECT_EQ(unlit()[1]->alpha, 0);
    tap(s[2]);
    tap(s[2]);
    EXPECT_EQ(sounds(), V(4, refusalS));
    EXPECT_TRUE(active());
    // Dragged anywhere outside the square: nothing changes.
    auto cover = rect(100, 100);
    drag(s[0]->x, s[0]->y, cover->x + 120, cover->y);
    EXPECT_EQ(unlit()[0]->alpha, 1);
    // A touch that only begins inside the square covers nothing.
    touch(TouchPhase::Began, cover->x, cover->y);
    lift({cover->x, cover->y});
    EXPECT_EQ(unlit()[0]->alpha, 1);
}

TEST_F(Level104, CoveringTheLeftLampWithBothOthersLitWinsOnThatMove) {
    enter(104);
    auto s = switches();
    auto cover = rect(100, 100);
    tap(s[1]);
    tap(s[2]);
    markSounds();
    hold({s[0]->x, s[0]->y}, {{cover->x + 50, cover->y + 50}});
    EXPECT_EQ(sounds(), V{winS}) << "no click";
    EXPECT_FLOAT_EQ(s[0]->x, cover->x);
    EXPECT_FLOAT_EQ(s[0]->y, cover->y);
    EXPECT_EQ(unlit()[0]->alpha, 0);
}

TEST_F(Level104, CoveringFirstThenTheLastLampWins) {
    enter(104);
    auto s = switches();
    auto cover = rect(100, 100);
    tap(s[1]);
    markSounds();
    drag(s[0]->x, s[0]->y, cover->x, cover->y);
    EXPECT_EQ(sounds(), V{refusalS});
    // It can no longer be moved.
    drag(cover->x, cover->y, 300, 900);
    EXPECT_FLOAT_EQ(s[0]->y, cover->y);
    tap(s[1]);  // off again, then on
    tap(s[1]);
    EXPECT_TRUE(active());
    markSounds();
    tap(s[2]);
    EXPECT_EQ(sounds(), (V{refusalS, winS}));
}

// The screen's edges move with the window's shape: letterboxing adds room beside or above.
struct Screen {
    int w, h;
    float left, top, right, bottom;  // content units
};
const Screen kScreens[] = {
    {640, 960, 0, 0, 640, 960},
    {1200, 1200, -40, 0, 680, 960},              // wider: room beside (as wide as a phone gets)
    {1080, 2400, 0, -213.333f, 640, 1173.333f},  // longer: room above and below (as long as a phone gets)
};

// The screen's edges in content units as the stage has them now.
Screen edges() {
    const auto& st = eng::stage();
    return {0,
            0,
            st.screenOriginX(),
            st.screenOriginY(),
            st.viewableContentWidth() - st.screenOriginX(),
            st.viewableContentHeight() - st.screenOriginY()};
}

TEST_F(DragLevels, Level107TheSquareHalfOffAnyEdgeWins) {
    struct Push {
        const char* edge;
        float dx, dy;  // towards that edge
    } const pushes[] = {{"left", -1, 0}, {"right", 1, 0}, {"top", 0, -1}, {"bottom", 0, 1}};
    for (const auto& sc : kScreens)
        for (const auto& p : pushes) {
            SCOPED_TRACE(std::to_string(sc.w) + "x" + std::to_string(sc.h) + " " + p.edge);
            enter(107);
            eng::stage().setScreenSize(sc.w, sc.h);
            reenter();
            auto square = image("graphics/square01.png");
            ASSERT_TRUE(square);
            const eng::Vec2 start{square->x, square->y};
            const auto e = edges();
            EXPECT_NEAR(e.left, sc.left, 0.01);
            EXPECT_NEAR(e.top, sc.top, 0.01);
            EXPECT_NEAR(e.right, sc.right, 0.01);
            EXPECT_NEAR(e.bottom, sc.bottom, 0.01);
            // The centre's goal: 10 short of the edge.
            const float goal = p.dx < 0 ? e.left + 10 : p.dx > 0 ? e.right - 10 : p.dy < 0 ? e.top + 10 : e.bottom - 10;
            auto at = [&](float d) {
                return eng::Vec2{p.dx ? goal - p.dx * d : start.x, p.dy ? goal - p.dy * d : start.y};
            };
            // Let go one unit short, picked up again: then the margin wins, finger down.
            markSounds();
            drag(start.x, start.y, at(1).x, at(1).y);
            EXPECT_TRUE(active());
            hold(at(1), {at(0)});
            EXPECT_EQ(sounds(), V{winS});
            EXPECT_FALSE(active());
            eng::app().queueTouch(1, TouchPhase::Ended, at(0).x, at(0).y);
            step();
        }
}

TEST_F(DragLevels, Level107TheCircleAndTriangleAreNeverTested) {
    enter(107);
    for (const char* p : {"graphics/circle01.png", "graphics/triangle01.png"})
        for (auto to : {eng::Vec2{-200, 500}, eng::Vec2{900, 500}, eng::Vec2{320, -100}, eng::Vec2{320, 1200}}) {
            auto o = image(p);
            drag(o->x, o->y, to.x, to.y);
        }
    EXPECT_TRUE(active());
}

TEST_F(DragLevels, Level114OnlyTheLeftEdgeCounts) {
    for (const auto& sc : kScreens) {
        SCOPED_TRACE(std::to_string(sc.w) + "x" + std::to_string(sc.h));
        enter(114);
        eng::stage().setScreenSize(sc.w, sc.h);
        reenter();
        auto sum = text("15 + 5 = 5");
        ASSERT_TRUE(sum);
        EXPECT_NEAR(sum->contentBounds().yMin, taskBottom() + 20, 0.01);
        const eng::Vec2 start{sum->x, sum->y};
        drag(start.x, start.y, 900, start.y);
        drag(900, start.y, 900, -100);
        drag(900, -100, 900, 1200);
        EXPECT_TRUE(active()) << "right, up and down do nothing";
        const float y = sum->y, x = sum->x, left = edges().left;
        EXPECT_NEAR(left, sc.left, 0.01);
        drag(x, y, left + 41, y);
        EXPECT_TRUE(active());
        markSounds();
        hold({left + 41, y}, {{left + 40, y}});
        EXPECT_EQ(sounds(), V{winS});
        lift({left + 40, y});
    }
}

class Level112 : public DragLevels {
protected:
    std::shared_ptr<eng::Image> mouse() { return image("graphics/computermouse.png"); }
    std::shared_ptr<eng::Image> pointer() { return image("graphics/mousepointer.png"); }
    eng::ObjectPtr word() { return rect(120, 60); }
    // Moves the mouse so that the pointer's centre lands on (x, y).
    void pointAt(float x, float y) {
        auto m = mouse(), p = pointer();
        drag(m->x, m->y, m->x + x - p->x, m->y + y - p->y);
    }
};

TEST_F(Level112, ThePointerArmsTheClickAndTheNextTouchOnTheMouseWins) {
    enter(112);
    auto w = word();
    ASSERT_TRUE(w);
    const auto task = taskLine()->contentBounds();
    EXPECT_FLOAT_EQ(w->x + 60, task.xMax - 100);
    EXPECT_FLOAT_EQ(w->y + 30, task.yMax + 5);
    EXPECT_FLOAT_EQ(mouse()->y - pointer()->y, 321);

    markSounds();
    pointAt(w->x + 59.5f, w->y - 29.5f);  // by the box's corner
    EXPECT_TRUE(active()) << "letting go on the word never wins by itself";
    EXPECT_FLOAT_EQ(mouse()->y - pointer()->y, 321);
    // A tap on the word itself: wrong, and the armed click stays.
    tap(w->x, w->y);
    EXPECT_EQ(sounds(), V{loseS});
    markSounds();
    auto m = mouse();
    drag(m->x - 40, m->y + 80, m->x - 40, m->y + 82);  // anywhere on the mouse, moving a little
    EXPECT_EQ(sounds(), V{winS});
}

TEST_F(Level112, ATouchThatEndsOffTheWordClearsBothFlags) {
    enter(112);
    auto w = word();
    pointAt(w->x, w->y);
    pointAt(w->x + 61, w->y);  // the click lands off the box: disarmed
    EXPECT_TRUE(active());
    pointAt(w->x, w->y);  // armed again, but this touch only arms
    EXPECT_TRUE(active());
    auto m = mouse();
    tap(m);
    EXPECT_FALSE(active());
    markSounds();
    tap(image("graphics/earth.png"));
    EXPECT_TRUE(sounds().empty());
}

TEST_F(Level112, TheGreekWordBoxCoversTheSecondLine) {
    enter(112, 1);
    auto w = word();
    const auto task = taskLine()->contentBounds();
    EXPECT_FLOAT_EQ(w->x - 60, task.xMin - 5);
    // "Βόλγα" starts the second line at the task line's left edge and fits in the box.
    ASSERT_EQ(taskLine()->lines()[1], "Βόλγα!");
    const float lineW = taskLine()->charX(1, std::string("Βόλγα").size());
    EXPECT_LE(task.xMin + lineW, w->x + 60);
}

}  // namespace
}  // namespace levels091
