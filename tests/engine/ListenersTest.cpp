// Handlers taken off by the subscription that holds them, whoever goes first.
#include <optional>
#include <string>

#include "EngineFixture.h"

namespace {
class Subscriptions : public EngineTest {};
}  // namespace

TEST_F(Subscriptions, HandlerStaysWhileItsSubscriptionDoes) {
    eng::ListenerList<eng::FrameEvent> list;
    eng::FrameEvent ev;
    std::string heard;
    {
        eng::Subscription a = list.subscribe([&](eng::FrameEvent&) { heard += 'a'; });
        eng::Subscription b = list.subscribe([&](eng::FrameEvent&) { heard += 'b'; });
        list.dispatch(ev);
        b.reset();
        EXPECT_FALSE(b.active());
        list.dispatch(ev);
        // Moved: the handler follows the subscription, the moved-from one lets go of nothing.
        eng::Subscription kept = std::move(a);
        EXPECT_TRUE(kept.active());
        a.reset();
        list.dispatch(ev);
        EXPECT_EQ(list.size(), 1u);
    }
    list.dispatch(ev);
    EXPECT_EQ(heard,
              "aba"
              "a");
    EXPECT_TRUE(list.empty());

    // Reassigning takes the old handler off.
    eng::Subscription s = list.subscribe([&](eng::FrameEvent&) { heard += 'x'; });
    s = list.subscribe([&](eng::FrameEvent&) { heard += 'y'; });
    list.dispatch(ev);
    EXPECT_EQ(heard, "abaay");
}

TEST_F(Subscriptions, RemovedMidDispatchIsNotCalledAfterwards) {
    eng::ListenerList<eng::FrameEvent> list;
    std::string heard;
    std::optional<eng::Subscription> second;
    auto first = list.subscribe([&](eng::FrameEvent&) {
        heard += '1';
        second.reset();
    });
    second = list.subscribe([&](eng::FrameEvent&) { heard += '2'; });
    eng::FrameEvent ev;
    list.dispatch(ev);
    EXPECT_EQ(heard, "1");
}

TEST_F(Subscriptions, OutlivingTheListOrTheObjectIsHarmless) {
    std::optional<eng::Subscription> s;
    {
        eng::ListenerList<eng::FrameEvent> list;
        s = list.subscribe([](eng::FrameEvent&) {});
        EXPECT_TRUE(s->active());
    }
    EXPECT_FALSE(s->active());
    s->reset();

    // An object's touch listener: off with the subscription, and gone with the object.
    auto box = eng::newRect(nullptr, 100, 100, 100, 100);
    int touches = 0;
    auto touch = box->subscribeTouch([&](eng::TouchEvent&) { return ++touches, false; });
    tap(100, 100);
    EXPECT_EQ(touches, 2);
    touch.reset();
    EXPECT_FALSE(box->hasTouchListener());
    tap(100, 100);
    EXPECT_EQ(touches, 2);

    touch = box->subscribeTouch([&](eng::TouchEvent&) { return ++touches, false; });
    box->removeSelf();
    box.reset();
    EXPECT_FALSE(touch.active());

    // The app's own lists go with the app.
    auto frames = app().enterFrame.subscribe([](eng::FrameEvent&) {});
    eng::App::reset();
    EXPECT_FALSE(frames.active());
}
