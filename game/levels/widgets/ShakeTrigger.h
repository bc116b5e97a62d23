#pragma once
#include <functional>

#include "engine/core/Events.h"

namespace game {

// Acts on every motion report the platform marks as a shake, while play is active; a shake
// with a box open or after the win is lost.
class ShakeTrigger {
public:
    explicit ShakeTrigger(std::function<void()> action) : action_(std::move(action)) {}
    // The motion listener; the level adds it on show and removes it on hide.
    void report(const eng::MotionEvent& ev);

private:
    std::function<void()> action_;
};

}  // namespace game
