/*
 * Ties one finger's press to one repeating timer: the touch's start records its id, takes the
 * focus and starts the timer, and its end undoes all three before the judgement. `ticks_` carries
 * over from press to press until setTicks changes it.
 */
#include "levels/widgets/TickCounter.h"

#include "engine/app/App.h"

namespace game::widgets {

TickCounter::TickCounter(LevelHooks hooks, const eng::ObjectPtr& pressed, Settings settings)
    : hooks_(std::move(hooks)), object_(pressed), s_(std::move(settings)) {
    hooks_.listen(pressed, [this](eng::TouchEvent& ev) { return onTouch(ev); });
}

// The timer's callback captures `this`, so it must not outlive the counter.
TickCounter::~TickCounter() { eng::Timers::cancel(timer_); }

void TickCounter::stopTimer() {
    eng::Timers::cancel(timer_);
    timer_ = nullptr;
}

void TickCounter::endPress() {
    stopTimer();
    eng::app().input.setFocus(nullptr, pressId_);
    pressId_ = -1;
}

bool TickCounter::onTouch(const eng::TouchEvent& ev) {
    switch (ev.phase) {
        case eng::TouchPhase::Began: {
            if (!hooks_.active()) break;
            if (pressed()) {
                ignored_.insert(ev.id);
                break;
            }
            auto obj = object_.lock();
            if (!obj) break;
            pressId_ = ev.id;
            eng::app().input.setFocus(obj, ev.id);
            hooks_.tap();
            timer_ = hooks_.timer(
                periodMs,
                [this] {
                    ++ticks_;
                    if (s_.onTick) s_.onTick(*this);
                },
                0);
            break;
        }
        case eng::TouchPhase::Moved: break;
        case eng::TouchPhase::Ended:
        case eng::TouchPhase::Cancelled:
            // Drops a finger that came down during another's press, even if that press has ended
            // since; erase returns 1 only for a recorded id.
            if (ignored_.erase(ev.id)) break;
            if (ev.id == pressId_) {
                endPress();
            } else if (pressed()) {
                break;  // another finger lifted over a held object: the press decides
            }
            // The press is already closed here, so onRelease finds pressed() and timing() false.
            if (hooks_.active() && s_.onRelease) s_.onRelease(*this);
            break;
    }
    return false;
}

}  // namespace game::widgets
