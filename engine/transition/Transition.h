#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/Object.h"
#include "engine/transition/Easing.h"

namespace eng {

// Target values of a tween; unset fields are left alone.
struct TweenProps {
    std::optional<float> x{}, y{}, alpha{}, rotation{}, xScale{}, yScale{}, width{}, height{};
};

struct TweenOptions {
    double time = 500;  // ms
    double delay = 0;   // ms
    easing::Fn easing = easing::linear;
    std::function<void(DisplayObject&)> onComplete{};
    const void* owner = nullptr;
};

struct TweenRecord;
using TweenHandle = std::shared_ptr<TweenRecord>;

// Property tweens on the frame clock. Several may run on one object and property at once;
// each frame they are applied in the order they were made, so the later one wins.
class Transitions {
public:
    TweenHandle to(const ObjectPtr& obj, TweenProps target, TweenOptions opts);
    // Starts from the given values and goes to the object's current ones.
    TweenHandle from(const ObjectPtr& obj, TweenProps start, TweenOptions opts);
    static void cancel(const TweenHandle& h);
    void cancel(const DisplayObject* obj);
    void cancelOwned(const void* owner);
    void pause(const TweenHandle& h);
    void resume(const TweenHandle& h);

    void setNow(double now) { now_ = now; }
    void update(double now);
    size_t running() const { return tweens_.size(); }

private:
    std::vector<TweenHandle> tweens_;
    double now_ = 0;
};

struct TweenRecord {
    std::weak_ptr<DisplayObject> target;
    TweenProps to;
    TweenProps startValues;  // captured when the delay is over
    bool started = false;
    bool cancelled = false;
    bool finished = false;
    bool paused = false;
    double startTime = 0;
    double pausedAt = 0;
    TweenOptions opts;
};

}  // namespace eng

// Usage:
//     eng::app().transitions.to(obj, {.y = 800, .alpha = 0},
//                               {.time = 400, .easing = eng::easing::byName("inQuad"),
//                                .onComplete = [](eng::DisplayObject& o) { o.removeSelf(); }, .owner = this});
//     eng::app().transitions.cancelOwned(this);
