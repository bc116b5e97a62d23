/*
 * Checks how touches reach objects: topmost first, then on to the next object below until a
 * listener answers that it handled the touch, and last to the screen-wide listeners. The tests
 * place overlapping or separate rectangles, attach recorders that write to the fixture's log, send
 * touches by finger id and position, and compare the log. Further tests cover focus, listeners
 * changed during a dispatch, taps, and buttons.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/widget/Button.h"

using eng::TouchPhase;

namespace {
class TouchTest : public EngineTest {
protected:
    std::vector<std::string> log;
    // A listener that records "<name>:<phase>" and answers `handled`.
    eng::TouchFn recorder(const std::string& name, bool handled) {
        return [this, name, handled](eng::TouchEvent& e) {
            log.push_back(name + ":" + eng::phaseName(e.phase));
            return handled;
        };
    }
};
}  // namespace

TEST_F(TouchTest, PropagatesTopmostFirstUntilHandledThenScreenWide) {
    struct Case {
        bool topHandles, bottomHandles;
        std::vector<std::string> expected;
    };
    // The middle row shows the chain stopping halfway: bottom handles the touch, so screen hears
    // nothing.
    const Case cases[] = {
        {true, true, {"top:began"}},
        {false, true, {"top:began", "bottom:began"}},
        {false, false, {"top:began", "bottom:began", "screen:began"}},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh app, or the rectangles of the earlier case could still
        // take touches at the same point.
        eng::App::reset();
        log.clear();
        // Objects made later lie above earlier ones, so the order of these three lines sets the
        // order of the dispatch.
        auto bottom = eng::newRect(nullptr, 100, 100, 100, 100);
        auto plain = eng::newRect(nullptr, 100, 100, 100, 100);  // no listener: never stops a touch
        auto top = eng::newRect(nullptr, 100, 100, 50, 50);
        bottom->addTouch(recorder("bottom", c.bottomHandles));
        top->addTouch(recorder("top", c.topHandles));
        app().input.screenTouch.add(recorder("screen", false));
        touch(1, TouchPhase::Began, 100, 100);
        EXPECT_EQ(log, c.expected) << c.topHandles << c.bottomHandles;
        (void)plain;
    }
}

TEST_F(TouchTest, AlphaZeroTakesNoTouchesButAlmostInvisibleDoes) {
    // The limit is alpha 0 exactly: at 0.01 the rectangle still takes the touch. isVisible counts
    // separately, so full alpha does not help a hidden object.
    const struct {
        float alpha;
        bool visible;
        bool reached;
    } cases[] = {{0.f, true, false}, {0.01f, true, true}, {1.f, false, false}, {1.f, true, true}};
    for (const auto& c : cases) {
        eng::App::reset();
        log.clear();
        auto r = eng::newRect(nullptr, 50, 50, 40, 40);
        r->alpha = c.alpha;
        r->isVisible = c.visible;
        r->addTouch(recorder("r", true));
        touch(1, TouchPhase::Began, 50, 50);
        EXPECT_EQ(!log.empty(), c.reached) << c.alpha << " " << c.visible;
    }
    // A parent at alpha 0 hides its children from touches too.
    eng::App::reset();
    log.clear();
    auto g = eng::newGroup(nullptr);
    auto child = eng::newRect(g.get(), 50, 50, 40, 40);
    child->addTouch(recorder("child", true));
    g->alpha = 0;
    touch(1, TouchPhase::Began, 50, 50);
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchTest, EachPhaseIsHitTestedAfreshWithoutFocus) {
    auto a = eng::newRect(nullptr, 100, 100, 100, 100);
    auto b = eng::newRect(nullptr, 400, 100, 100, 100);
    a->addTouch(recorder("a", true));
    b->addTouch(recorder("b", true));
    touch(1, TouchPhase::Began, 100, 100);
    // Began gave a no hold on the finger, so b receives moved and ended without ever having had a
    // began.
    touch(1, TouchPhase::Moved, 400, 100);
    touch(1, TouchPhase::Ended, 400, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"a:began", "b:moved", "b:ended"}));
}

TEST_F(TouchTest, GlobalFocusTakesEveryFingerUntilReleasedMidTouch) {
    auto a = eng::newRect(nullptr, 100, 100, 100, 100);
    auto b = eng::newRect(nullptr, 400, 100, 100, 100);
    a->addTouch([&](eng::TouchEvent& e) {
        log.push_back(std::string("a:") + eng::phaseName(e.phase) + ":" + std::to_string(e.id));
        // Without an id the focus covers all fingers, so finger 2 is sent to a although it lands
        // on b.
        if (e.phase == TouchPhase::Began) app().input.setFocus(a);
        // The moved event that releases the focus is itself still logged by a; only the next event
        // is hit-tested.
        if (e.phase == TouchPhase::Moved && e.id == 2) app().input.releaseFocus();
        return true;
    });
    b->addTouch(recorder("b", true));
    touch(1, TouchPhase::Began, 100, 100);
    touch(2, TouchPhase::Began, 400, 100);  // another finger, elsewhere: still goes to a
    touch(2, TouchPhase::Moved, 400, 100);  // a lets go here
    touch(1, TouchPhase::Moved, 400, 100);  // hit-tested again: b
    EXPECT_EQ(log, (std::vector<std::string>{"a:began:1", "a:began:2", "a:moved:2", "b:moved"}));
}

TEST_F(TouchTest, PerTouchFocusKeepsOneFingerOnly) {
    auto a = eng::newRect(nullptr, 100, 100, 100, 100);
    auto b = eng::newRect(nullptr, 400, 100, 100, 100);
    a->addTouch([&](eng::TouchEvent& e) {
        log.push_back(std::string("a:") + eng::phaseName(e.phase));
        // With an id only that finger is bound: finger 1 ends over b but is reported to a, while
        // finger 2 goes to b by position.
        if (e.phase == TouchPhase::Began) app().input.setFocus(a, e.id);
        return true;
    });
    b->addTouch(recorder("b", true));
    touch(1, TouchPhase::Began, 100, 100);
    touch(2, TouchPhase::Began, 400, 100);
    touch(1, TouchPhase::Ended, 400, 100);  // finger 1 stays with a wherever it ends
    touch(2, TouchPhase::Ended, 400, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"a:began", "b:began", "a:ended", "b:ended"}));
}

TEST_F(TouchTest, ListenersMayBeAddedAndRemovedFromInsideAHandler) {
    auto top = eng::newRect(nullptr, 100, 100, 100, 100);
    auto bottom = eng::newRect(nullptr, 100, 100, 100, 100);
    // Made first, top would lie beneath bottom without this.
    top->toFront();
    eng::Subscription bottomTouch = bottom->subscribeTouch(recorder("bottom", false));
    top->addTouch([&](eng::TouchEvent&) {
        log.push_back("top");
        bottomTouch.reset();                     // not called for this touch any more
        top->addTouch(recorder("late", false));  // waits for the next dispatch
        // Not handled, so the touch would go on to bottom; its silence is therefore due to the
        // reset.
        return false;
    });
    touch(1, TouchPhase::Began, 100, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"top"}));
}

TEST_F(TouchTest, TapsAreEventsOfTheirOwn) {
    std::vector<std::string> taps;
    auto under = eng::newRect(nullptr, 100, 100, 100, 100);
    auto over = eng::newRect(nullptr, 100, 100, 100, 100);
    under->addTap([&](eng::TapEvent&) {
        taps.push_back("under");
        return true;
    });
    over->addTouch([](eng::TouchEvent&) { return true; });  // touch listeners do not stop taps
    tap(100, 100);
    EXPECT_EQ(taps, (std::vector<std::string>{"under"}));

    // Too far or too long is no tap.
    taps.clear();
    touch(1, TouchPhase::Began, 100, 100);
    touch(1, TouchPhase::Ended, 140, 100);
    touch(1, TouchPhase::Began, 100, 100);
    // The division is cut down to whole frames, and the two added frames carry the hold past the
    // limit.
    frames(int(eng::Input::tapMaxTime / eng::App::frameMs) + 2);
    touch(1, TouchPhase::Ended, 100, 100);
    EXPECT_TRUE(taps.empty());
}

TEST_F(TouchTest, ButtonPressRuleAndSlideOff) {
    int released = 0;
    eng::RoundedButtonOptions o;
    o.id = "b";
    o.width = 100;
    o.height = 60;
    o.handlers.onRelease = [&](eng::ButtonEvent&) { ++released; };
    auto b = eng::newRoundedRectButton(nullptr, o);
    b->x = 200;
    b->y = 200;
    // Large enough to lie under 330,200 too, so a touch that slipped away from the button would
    // show in the log. Made after the button, it has to be sent to the back.
    auto beneath = eng::newRect(nullptr, 200, 200, 300, 300);
    beneath->toBack();
    beneath->addTouch(recorder("beneath", false));

    touch(1, TouchPhase::Began, 200, 200);
    EXPECT_TRUE(b->pressed());
    touch(1, TouchPhase::Moved, 330, 200);  // slides off: default look, still its touch
    EXPECT_FALSE(b->pressed());
    touch(1, TouchPhase::Ended, 330, 200);  // ends off the button: nothing
    EXPECT_EQ(released, 0);
    tap(200, 200);
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(log.empty()) << "the button answers its touches as handled";

    b->alpha = 0;
    tap(200, 200);
    EXPECT_EQ(released, 1);
}

TEST_F(TouchTest, ButtonsCanBeRelabelledEvenWithoutAFirstLabel) {
    eng::ImageButtonOptions o;
    o.defaultFile = "graphics/buttonblue.png";
    o.width = 200;
    o.height = 80;
    // Set without a text: the size has to be kept for a label that is made later.
    o.label.fontSize = 30;
    auto b = eng::newImageButton(nullptr, o);
    EXPECT_EQ(b->getLabel(), "");
    b->setLabel("NEXT");
    EXPECT_EQ(b->getLabel(), "NEXT");
    ASSERT_TRUE(b->labelText());
    EXPECT_FLOAT_EQ(b->labelText()->size(), 30);
    b->setLabel("ΕΠΟΜΕΝΟ");
    EXPECT_EQ(b->labelText()->text(), "ΕΠΟΜΕΝΟ");
}
