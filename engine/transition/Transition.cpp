/*
 * Moves object properties over time: to and from build a record, and update turns the clock into
 * progress, eases it and writes the properties that are set in the target. Records hold their
 * object weakly, so a tween does not keep it alive. Cancelling a running tween only sets a flag:
 * the properties stay where the last frame left them, onComplete is not called, and the next
 * update drops the record.
 */
#include "engine/transition/Transition.h"

#include <algorithm>

namespace eng {

namespace {
// Ties one optional member of TweenProps to its getter and setter, so capture, apply and from
// share one table; a new property needs a member there and a row in kFields.
struct Field {
    std::optional<float> TweenProps::*prop;
    float (*get)(const DisplayObject&);
    void (*set)(DisplayObject&, float);
};
const Field kFields[] = {
    {&TweenProps::x, [](const DisplayObject& o) { return o.x; }, [](DisplayObject& o, float v) { o.x = v; }},
    {&TweenProps::y, [](const DisplayObject& o) { return o.y; }, [](DisplayObject& o, float v) { o.y = v; }},
    {&TweenProps::alpha, [](const DisplayObject& o) { return o.alpha; },
     [](DisplayObject& o, float v) { o.alpha = v; }},
    {&TweenProps::rotation, [](const DisplayObject& o) { return o.rotation; },
     [](DisplayObject& o, float v) { o.rotation = v; }},
    {&TweenProps::xScale, [](const DisplayObject& o) { return o.xScale; },
     [](DisplayObject& o, float v) { o.xScale = v; }},
    {&TweenProps::yScale, [](const DisplayObject& o) { return o.yScale; },
     [](DisplayObject& o, float v) { o.yScale = v; }},
    {&TweenProps::width, [](const DisplayObject& o) { return o.width(); },
     [](DisplayObject& o, float v) { o.setWidth(v); }},
    {&TweenProps::height, [](const DisplayObject& o) { return o.height(); },
     [](DisplayObject& o, float v) { o.setHeight(v); }},
};

void capture(TweenRecord& t, DisplayObject& o) {
    for (auto& f : kFields)
        if (t.to.*f.prop) t.startValues.*f.prop = f.get(o);
}

// capture must have run first, because the start values are dereferenced unchecked. An eased k
// above 1 passes the target: from 100 to 200 with k = 1.09 sets 209.
void apply(TweenRecord& t, DisplayObject& o, float k) {
    for (auto& f : kFields)
        if (t.to.*f.prop) {
            float a = *(t.startValues.*f.prop), b = *(t.to.*f.prop);
            f.set(o, a + (b - a) * k);
        }
}
}  // namespace

TweenHandle Transitions::to(const ObjectPtr& obj, TweenProps target, TweenOptions opts) {
    auto t = std::make_shared<TweenRecord>();
    t->target = obj;
    t->to = target;
    t->opts = std::move(opts);
    if (!t->opts.easing) t->opts.easing = easing::linear;
    t->startTime = now_ + std::max(0.0, t->opts.delay);
    // Without a delay the start values are taken now, so later changes to the object do not alter
    // them; a delayed tween takes them in update, once its delay is over.
    if (obj && t->opts.delay <= 0) {
        capture(*t, *obj);
        t->started = true;
    }
    tweens_.push_back(t);
    return t;
}

TweenHandle Transitions::from(const ObjectPtr& obj, TweenProps start, TweenOptions opts) {
    TweenProps target;
    for (auto& f : kFields)
        if (start.*f.prop) {
            // The current value becomes the target, so it must be read before the next line
            // overwrites it. The start value shows at once, even when opts has a delay.
            target.*f.prop = f.get(*obj);
            f.set(*obj, *(start.*f.prop));
        }
    return to(obj, target, std::move(opts));
}

void Transitions::cancel(const TweenHandle& h) {
    if (h) h->cancelled = true;
}

void Transitions::cancel(const DisplayObject* obj) {
    for (auto& t : tweens_)
        if (t->target.lock().get() == obj) t->cancelled = true;
}

void Transitions::cancelOwned(const void* owner) {
    for (auto& t : tweens_)
        if (t->opts.owner == owner) t->cancelled = true;
}

void Transitions::pause(const TweenHandle& h) {
    if (!h || h->paused) return;
    h->paused = true;
    h->pausedAt = now_;
}

void Transitions::resume(const TweenHandle& h) {
    if (!h || !h->paused) return;
    h->paused = false;
    // Shifts the start by the paused span: start 1000, paused at 1200 and resumed at 1500 gives
    // 1300, so progress goes on from 200 ms.
    h->startTime += now_ - h->pausedAt;
}

void Transitions::update(double now) {
    now_ = now;
    // onComplete may start tweens, and that push_back would invalidate a loop over tweens_ itself;
    // the new ones first run on the next update.
    auto snapshot = tweens_;
    for (auto& t : snapshot) {
        if (t->cancelled || t->finished || t->paused) continue;
        auto obj = t->target.lock();
        if (!obj || obj->removed()) {
            t->cancelled = true;  // removed objects stop their tweens without completing them
            continue;
        }
        if (now < t->startTime) continue;
        if (!t->started) {
            capture(*t, *obj);
            t->started = true;
        }
        double dur = t->opts.time;
        // With start 1000, time 400 and now 1100, p is 0.25. A time of 0 or less goes straight to
        // the end.
        float p = dur <= 0 ? 1.f : float(std::min(1.0, (now - t->startTime) / dur));
        apply(*t, *obj, t->opts.easing(p));
        if (p >= 1) {
            t->finished = true;
            if (t->opts.onComplete) t->opts.onComplete(*obj);
        }
    }
    std::erase_if(tweens_, [](const TweenHandle& t) { return t->cancelled || t->finished; });
}

}  // namespace eng
