#pragma once
#include <functional>

#include "engine/core/Events.h"
#include "engine/display/Object.h"

namespace game::widgets {

// Judges how far, and which way, a finger has gone sideways from where its touch began. It
// keeps nothing between events: each is measured from its own point and its touch's start
// point. Only the horizontal distance is measured; the upward class uses it too, so one
// event can be rightward (or leftward) and upward at once. It takes no focus and never
// answers a touch as handled.
class SwipeDetector {
public:
    enum class Judge {
        Moved,  // every movement past the threshold, again and again
        Ended,  // once a touch, when it ends or is cancelled
    };
    struct Settings {
        float threshold = 50;
        Judge judge = Judge::Ended;
        // A class without an effect does nothing.
        std::function<void()> leftward{}, rightward{}, upward{};
    };
    struct Classes {
        bool leftward = false, rightward = false, upward = false;
        bool operator==(const Classes&) const = default;
    };

    explicit SwipeDetector(Settings s) : s_(std::move(s)) {}

    // All comparisons strict: a distance equal to the threshold is no swipe.
    static Classes classify(float xStart, float yStart, float x, float y, float threshold);

    // The touch listener (on an object or screen-wide).
    bool onTouch(const eng::TouchEvent& ev);
    eng::TouchFn listener() {
        return [this](eng::TouchEvent& ev) { return onTouch(ev); };
    }

private:
    Settings s_;
};

}  // namespace game::widgets
