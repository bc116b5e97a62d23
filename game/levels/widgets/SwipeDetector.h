#pragma once
#include <functional>

#include "engine/core/Events.h"
#include "engine/display/Object.h"
#include "levels/widgets/LevelHooks.h"

namespace game::widgets {

// Judges how far, and which way, a finger has gone sideways from where its touch began. It
// keeps nothing between events: each is measured from its own point and its touch's start
// point. Only the horizontal distance is measured; the upward class uses it too, so one
// event can be rightward (or leftward) and upward at once. It takes no focus and never
// answers a touch as handled. The level's effects decide for themselves whether play counts.
class SwipeDetector {
public:
    enum class Judge {
        Moved,  // every movement past the threshold, again and again
        Ended,  // once a touch, when it ends or is cancelled
    };
    struct Settings {
        // Where it listens: one object's touches, or (null) every touch no object takes.
        eng::ObjectPtr on{};
        float threshold = 50;
        Judge judge = Judge::Ended;
        // A class without an effect does nothing.
        std::function<void()> leftward{}, rightward{}, upward{};
    };
    struct Classes {
        bool leftward = false, rightward = false, upward = false;
        bool operator==(const Classes&) const = default;
    };

    SwipeDetector(LevelHooks hooks, Settings settings);

    // All comparisons strict: a distance equal to the threshold is no swipe.
    static Classes classify(float xStart, float yStart, float x, float y, float threshold);

    // What the touch listener does.
    bool onTouch(const eng::TouchEvent& ev);

private:
    LevelHooks hooks_;
    Settings s_;
};

}  // namespace game::widgets

// Usage, as a level's member:
//     widgets::SwipeDetector swipe{widgetHooks(), {.threshold = 50, .leftward = [this] { if (active()) winStep(); }}};
