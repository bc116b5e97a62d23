#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace eng {

struct TimerEvent {
    int count = 0;    // how many times this timer has fired, this call included
    double time = 0;  // frame clock, ms
    struct TimerRecord* source = nullptr;
};

struct TimerRecord {
    double period = 0;
    double due = 0;
    int iterations = 1;  // 0 or less: endless
    int count = 0;
    bool cancelled = false;
    bool paused = false;
    double remainingWhenPaused = 0;
    const void* owner = nullptr;
    std::function<void(TimerEvent&)> fn;
    bool done() const { return cancelled || (iterations > 0 && count >= iterations); }
};

using TimerHandle = std::shared_ptr<TimerRecord>;

// Timers run on the frame clock. A timer fires at most once per frame; its next due time is
// the previous due time plus its period, so a 25 ms timer averages 40 a second and a 1 ms
// timer ticks once a frame.
class Timers {
public:
    TimerHandle performWithDelay(double ms, std::function<void(TimerEvent&)> fn, int iterations = 1,
                                 const void* owner = nullptr);
    TimerHandle performWithDelay(double ms, std::function<void()> fn, int iterations = 1, const void* owner = nullptr) {
        return performWithDelay(
            ms, [f = std::move(fn)](TimerEvent&) { f(); }, iterations, owner);
    }
    // Harmless on a fired, cancelled or null handle.
    static void cancel(const TimerHandle& h);
    void pause(const TimerHandle& h);
    void resume(const TimerHandle& h);
    // Cancels every timer started with this owner.
    void cancelOwned(const void* owner);
    void cancelAll();

    void setNow(double now) { now_ = now; }
    double now() const { return now_; }
    // Fires the due timers; called once per frame.
    void update(double now);
    size_t pending() const;

private:
    std::vector<TimerHandle> timers_;
    double now_ = 0;
};

}  // namespace eng

// Usage:
//     auto blink = eng::app().timers.performWithDelay(250, [obj] { obj->isVisible = !obj->isVisible; }, 0, this);
//     eng::Timers::cancel(blink);              // one timer
//     eng::app().timers.cancelOwned(this);     // or every timer this owner started
