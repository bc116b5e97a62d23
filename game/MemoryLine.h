#pragma once
#include <memory>

#include "engine/display/Display.h"
#include "engine/timer/Timer.h"

namespace game {

// The debug line "MemUsage: " at the bottom of a screen, filled in 1000 ms after the screen
// shows; visible only while `memhide` is true (never, in play).
class MemoryLine {
public:
    explicit MemoryLine(eng::Group* view);
    ~MemoryLine() { eng::Timers::cancel(timer_); }
    void shown();   // after-phase of show
    void hidden();  // before-phase of hide
    std::shared_ptr<eng::Text> text() const { return text_; }
private:
    std::shared_ptr<eng::Text> text_;
    eng::TimerHandle timer_;
};

}  // namespace game
