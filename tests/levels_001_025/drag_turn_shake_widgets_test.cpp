// The shared level widgets, each rule once: drag handler settings, upside-down switch, shake
// trigger and reset notice. The answer stepper is tested through level 7 (stepper_test.cpp).
#include "levels/widgets/DragHandler.h"
#include "levels/widgets/ResetNotice.h"
#include "levels/widgets/ShakeTrigger.h"
#include "levels/widgets/UpsideDownSwitch.h"
#include "support/LevelFixture.h"

namespace levels001 {

using testsupport::LevelFixture;
namespace {

using eng::TouchPhase;
using game::widgets::DragHandler;

// Tests the drag handler without any level. Two rectangles share one place, so a touch the handler
// fails to answer falls through to the lower one and is counted; a third stands far away to take
// unrelated touches.
class DragTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        fresh();
    }
    // A bare object on the stage with one listening object beneath it; a table case starts
    // from a fresh app each time.
    void fresh() {
        // Both resets come before the objects are built. The game state matters as much as the
        // stage, since some cases switch play off and the next one expects it on.
        eng::App::reset();
        game::resetGameState();
        belowTouches = 0;
        parent = eng::newGroup(nullptr);
        below = eng::newRect(parent.get(), 300, 300, 100, 100);
        // Returning false leaves the touch unhandled, so the listener only counts and never hides
        // a touch by consuming it.
        below->addTouch([this](eng::TouchEvent&) {
            ++belowTouches;
            return false;
        });
        // Added after the lower rectangle and therefore in front of it, so the dragged object is
        // offered each touch first.
        obj = eng::newRect(parent.get(), 300, 300, 100, 100);
        other = eng::newRect(parent.get(), 600, 900, 10, 10);
    }
    void attach(DragHandler::Settings s) {
        // Only the listen hook is filled in, and it attaches the handler straight to the object.
        // Without it the handler would receive no touches here.
        game::widgets::LevelHooks hooks{.listen = [](const eng::ObjectPtr& o, eng::TouchFn fn) { o->addTouch(fn); }};
        handler = std::make_shared<DragHandler>(hooks, obj, std::move(s));
    }
    eng::GroupPtr parent;
    std::shared_ptr<eng::RectShape> below, obj, other;
    std::shared_ptr<DragHandler> handler;
    int belowTouches = 0;
};

TEST_F(DragTest, AxesDecideWhichCoordinatesFollowTheFinger) {
    struct Case {
        DragHandler::Axes axes;
        float x, y;
    } cases[] = {
        {DragHandler::Axes::Both, 350, 220},
        {DragHandler::Axes::XOnly, 350, 300},
        {DragHandler::Axes::YOnly, 300, 220},
        {DragHandler::Axes::None, 300, 300},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(int(c.axes));
        fresh();
        DragHandler::Settings s;
        s.axes = c.axes;
        attach(s);
        // Picked up off-centre: the grab offset is kept.
        drag(310, 320, 360, 240);
        EXPECT_FLOAT_EQ(obj->x, c.x);
        EXPECT_FLOAT_EQ(obj->y, c.y);
        EXPECT_FALSE(handler->isFocus());
        EXPECT_EQ(eng::app().input.focus(), nullptr);
        EXPECT_EQ(belowTouches, 0) << "every phase is answered as handled";
    }
}

TEST_F(DragTest, BeganTakesFocusAndComesToFrontUnlessToldNot) {
    for (bool toFront : {true, false}) {
        SCOPED_TRACE(toFront);
        fresh();
        DragHandler::Settings s;
        s.toFront = toFront;
        // Even the rectangle underneath can be a companion: being beneath the object at the start
        // does not stop it from ending up above.
        s.companions = {below};
        attach(s);
        touch(TouchPhase::Began, 320, 310);
        EXPECT_TRUE(handler->isFocus());
        // x0 and y0 hold the grab offset, not a position: 320 - 300 = 20 and 310 - 300 = 10.
        EXPECT_FLOAT_EQ(handler->x0(), 20);
        EXPECT_FLOAT_EQ(handler->y0(), 10);
        EXPECT_EQ(eng::app().input.focus(), obj.get());
        auto& kids = parent->children();
        // The children begin as below, obj, other. Bringing to front makes that other, obj, below;
        // without it the order stays as built.
        if (toFront) {
            // The companion comes to the front after the object, so it stays on top of it.
            EXPECT_EQ(kids.back(), below);
            EXPECT_EQ(kids[kids.size() - 2], obj);
        } else {
            EXPECT_EQ(kids.back(), other);
        }
        // With the focus, the finger far away still drives the object.
        touch(TouchPhase::Moved, 620, 910);
        EXPECT_FLOAT_EQ(obj->x, 600);
        EXPECT_FLOAT_EQ(below->x, 600) << "the companion keeps its place relative to the object";
        touch(TouchPhase::Ended, 620, 910);
    }
}

TEST_F(DragTest, GateAndPlayRefuseTheBeganForTheWholeTouch) {
    struct Case {
        const char* what;
        bool active, gate;
    } cases[] = {{"play inactive", false, true}, {"gate closed", true, false}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        bool gate = c.gate;
        int ends = 0;
        DragHandler::Settings s;
        // Captured by reference, so that the gate can be opened in the middle of the touch.
        s.gate = [&] { return gate; };
        s.endTest = [&](const eng::TouchEvent&, DragHandler&) { ++ends; };
        attach(s);
        // Set after fresh() and attach(), since fresh() resets the game state and would undo it.
        game::G().gameActive = c.active;
        touch(TouchPhase::Began, 300, 300);
        EXPECT_FALSE(handler->isFocus());
        // Play and gate open again before the touch ends: the refused touch stays without effect.
        game::G().gameActive = true;
        gate = true;
        // A handler that asked about gate and play on every phase would start to follow here. The
        // decision is made at Began and holds until the finger is lifted.
        touch(TouchPhase::Moved, 400, 400);
        touch(TouchPhase::Ended, 400, 400);
        EXPECT_FLOAT_EQ(obj->x, 300);
        EXPECT_EQ(ends, 0);
        // A refused touch is still answered as handled, so it does not reach what lies beneath the
        // object.
        EXPECT_EQ(belowTouches, 0);
    }
}

TEST_F(DragTest, EndAlwaysReleasesButItsTestWaitsForPlay) {
    struct Case {
        TouchPhase end;
        bool activeAtEnd;
        int tests;
    } cases[] = {{TouchPhase::Ended, true, 1},
                 {TouchPhase::Cancelled, true, 1},
                 {TouchPhase::Ended, false, 0},
                 {TouchPhase::Cancelled, false, 0}};
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(eng::phaseName(c.end)) + (c.activeAtEnd ? " active" : " inactive"));
        fresh();
        int tests = 0;
        DragHandler::Settings s;
        s.endTest = [&](const eng::TouchEvent&, DragHandler&) { ++tests; };
        attach(s);
        touch(TouchPhase::Began, 300, 300);
        // Changed after Began, so the drag itself starts normally in all four cases and only its
        // end meets the different play state.
        game::G().gameActive = c.activeAtEnd;  // e.g. a second finger opened a box meanwhile
        touch(c.end, 300, 300);
        EXPECT_EQ(tests, c.tests);
        EXPECT_FALSE(handler->isFocus());
        EXPECT_EQ(eng::app().input.focus(), nullptr) << "a held drag must not keep the focus for ever";
        // The next touch elsewhere reaches its own object.
        game::G().gameActive = true;
        int hits = 0;
        other->addTouch([&](eng::TouchEvent&) {
            ++hits;
            return true;
        });
        tap(600, 900);
        // A tap is a Began and an Ended, hence two hits. If the focus had stayed with the first
        // object, this listener would get neither.
        EXPECT_EQ(hits, 2);
    }
}

TEST_F(DragTest, MoveConditionHoldsTheObjectWithoutClamping) {
    DragHandler::Settings s;
    // The condition judges the place the centre would go to, the finger less the grab offset,
    // which is 0 here: 260 passes, 100 fails and 280 passes.
    s.moveCondition = [](const eng::TouchEvent& ev, const DragHandler& d) { return ev.y - d.y0() >= 250; };
    int moves = 0;
    s.moveTest = [&](const eng::TouchEvent&, DragHandler&) { ++moves; };
    attach(s);
    touch(TouchPhase::Began, 300, 300);
    touch(TouchPhase::Moved, 300, 260);
    touch(TouchPhase::Moved, 300, 100);  // would put the centre at 100: refused
    // Clamping would give 250, the lowest value allowed; 260 shows that a refused move changes
    // nothing.
    EXPECT_FLOAT_EQ(obj->y, 260);
    EXPECT_EQ(moves, 1) << "the move test runs only after an applied move";
    touch(TouchPhase::Moved, 300, 280);  // back within the condition: follows again
    EXPECT_FLOAT_EQ(obj->y, 280);
    touch(TouchPhase::Ended, 300, 280);
}

TEST_F(DragTest, MoveTestCanReleaseBeforeEndingPlay) {
    DragHandler::Settings s;
    int ends = 0;
    s.moveTest = [&](const eng::TouchEvent& ev, DragHandler& d) {
        if (ev.x < 400) return;
        // Releasing first leaves the handler without focus before play stops, so the rest of this
        // touch has no effect: no further following and no end test.
        d.release();
        game::G().gameActive = false;
    };
    s.endTest = [&](const eng::TouchEvent&, DragHandler&) { ++ends; };
    attach(s);
    touch(TouchPhase::Began, 300, 300);
    touch(TouchPhase::Moved, 450, 300);
    EXPECT_FALSE(handler->isFocus());
    EXPECT_EQ(eng::app().input.focus(), nullptr);
    touch(TouchPhase::Moved, 500, 300);
    touch(TouchPhase::Ended, 500, 300);
    // The move to 450 was applied before the test ran and released the drag, so it stays; the one
    // to 500 comes too late.
    EXPECT_FLOAT_EQ(obj->x, 450);
    EXPECT_EQ(ends, 0);
}

TEST_F(DragTest, PressureShowsAsAWhiteStrokeUntilRelease) {
    obj->setStroke(1, 0, 0, 1);
    attach({});
    touch(TouchPhase::Began, 300, 300);
    // The last argument is the pressure, which turns up unchanged as the alpha of the white
    // stroke.
    touch(TouchPhase::Moved, 310, 300, 1, 0.6f);
    EXPECT_EQ(obj->strokeColor, (eng::Color{1, 1, 1, 0.6f}));
    touch(TouchPhase::Ended, 310, 300);
    EXPECT_FLOAT_EQ(obj->strokeColor.a, 0);
    // Without pressure an object's own stroke is left alone.
    obj->setStroke(1, 0, 0, 1);
    drag(310, 300, 330, 300);
    EXPECT_EQ(obj->strokeColor, (eng::Color{1, 0, 0, 1}));
}

TEST(SwitchAndTrigger, ActOnlyOnTheirReportAndByTheirPlayRule) {
    struct Case {
        const char* what;
        std::string orientation;
        // needsActive chooses whether an open box blocks the switch. Without it the turn acts even
        // when play is off; with it the turn acts only during play.
        bool needsActive, active;
        int acts;
    } cases[] = {
        {"upside down", "portraitUpsideDown", false, true, 1},
        {"upside down, box open, no test", "portraitUpsideDown", false, false, 1},
        {"upside down, box open, with test", "portraitUpsideDown", true, false, 0},
        {"upside down, play on, with test", "portraitUpsideDown", true, true, 1},
        {"upright", "portrait", false, true, 0},
        {"landscape", "landscapeLeft", false, true, 0},
        {"face up", "faceUp", false, true, 0},
        {"face down", "faceDown", false, true, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        game::resetGameState();
        game::G().gameActive = c.active;
        int acts = 0;
        // The hooks stay empty because the reports are passed in by hand, so neither an app nor a
        // stage is needed.
        game::widgets::UpsideDownSwitch sw({}, {.needsActive = c.needsActive, .onTurn = [&] { ++acts; }});
        EXPECT_EQ(sw.orientation(), "portrait");
        sw.report({c.orientation});
        EXPECT_EQ(acts, c.acts);
        // The orientation is remembered even when the report causes no action.
        EXPECT_EQ(sw.orientation(), c.orientation);
        // The same orientation twice in a row still acts twice, so the switch does not wait for a
        // change.
        sw.report({c.orientation});
        EXPECT_EQ(acts, 2 * c.acts) << "every further report acts again";
    }
    struct Shake {
        bool isShake, active;
        // Unlike the switch, the shake trigger has no setting for this: it needs both a real shake
        // and active play.
        int acts;
    } shakes[] = {{true, true, 1}, {true, false, 0}, {false, true, 0}};
    for (auto& c : shakes) {
        SCOPED_TRACE(std::to_string(c.isShake) + std::to_string(c.active));
        game::resetGameState();
        game::G().gameActive = c.active;
        int acts = 0;
        game::widgets::ShakeTrigger t({}, {.onShake = [&] { ++acts; }});
        eng::MotionEvent ev;
        ev.isShake = c.isShake;
        t.report(ev);
        t.report(ev);
        EXPECT_EQ(acts, 2 * c.acts);
    }
}

TEST(ResetNotice, FirstLineThenTheInstructionPerLanguage) {
    eng::App::reset();
    auto view = eng::newGroup(nullptr);
    // Greek comes first and English second, matching languages 1 and 2 in the calls below.
    const game::widgets::ResetNoticeLine first{"Ουπς! Πάει το άλογο!", "Oops! The horse is gone!"};
    auto gr = game::widgets::showResetNotice(view.get(), 1, first, 320, 480);
    ASSERT_TRUE(gr);
    EXPECT_EQ(gr->text(), "Ουπς! Πάει το άλογο!\nΠάτησε το κουμπάκι\n<< επανεκκίνησης >>\nστην κορυφή της οθόνης!");
    auto en = game::widgets::showResetNotice(view.get(), 2, first, 320, 480);
    ASSERT_TRUE(en);
    EXPECT_EQ(en->text(), "Oops! The horse is gone!\nTouch the << reset >> button\nat the top of the screen!");
    EXPECT_EQ(en->fillColor, (eng::Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(en->size(), 40);
    EXPECT_FALSE(en->hasTouchListener());
    // An unknown language gives null and adds nothing to the view, which the count of two children
    // then confirms.
    EXPECT_EQ(game::widgets::showResetNotice(view.get(), 3, first, 320, 480), nullptr);
    EXPECT_EQ(view->numChildren(), 2u);
}

}  // namespace
}  // namespace levels001
