/*
 * Runs callbacks off the frame clock: starting a timer appends a shared record, and update fires
 * the due ones, then drops those that are done. Due times count from now_, the time last given to
 * update or setNow. Cancelling only sets a flag on the record, so a callback can cancel timers
 * without disturbing the loop that called it.
 */
#include "engine/timer/Timer.h"

#include <algorithm>

namespace eng {

TimerHandle Timers::performWithDelay(double ms, std::function<void(TimerEvent&)> fn, int iterations,
                                     const void* owner) {
    auto t = std::make_shared<TimerRecord>();
    t->period = std::max(0.0, ms);
    t->due = now_ + t->period;
    t->iterations = iterations;
    t->owner = owner;
    t->fn = std::move(fn);
    timers_.push_back(t);
    return t;
}

void Timers::cancel(const TimerHandle& h) {
    if (h) h->cancelled = true;
}

void Timers::pause(const TimerHandle& h) {
    if (!h || h->done() || h->paused) return;
    h->paused = true;
    // Negative for an overdue timer, which then fires on the first update after resume.
    h->remainingWhenPaused = h->due - now_;
}

void Timers::resume(const TimerHandle& h) {
    if (!h || h->done() || !h->paused) return;
    h->paused = false;
    h->due = now_ + h->remainingWhenPaused;
}

void Timers::cancelOwned(const void* owner) {
    for (auto& t : timers_)
        if (t->owner == owner) t->cancelled = true;
}

void Timers::cancelAll() {
    for (auto& t : timers_) t->cancelled = true;
}

void Timers::update(double now) {
    now_ = now;
    // Timers started by a callback wait for the next frame.
    auto snapshot = timers_;
    for (auto& t : snapshot) {
        if (t->done() || t->paused || t->due > now + 1e-6) continue;
        ++t->count;
        // Steps from the old due time, so lateness is made up: with period 25 and due 25, a frame
        // at 100 fires once and sets 50, and the next frame fires again.
        t->due += std::max(t->period, 1e-3);
        TimerEvent ev{t->count, now, t.get()};
        auto fn = t->fn;  // the callback may cancel its own timer
        fn(ev);
    }
    std::erase_if(timers_, [](const TimerHandle& t) { return t->done(); });
}

size_t Timers::pending() const {
    return size_t(std::count_if(timers_.begin(), timers_.end(), [](auto& t) { return !t->done(); }));
}

}  // namespace eng
