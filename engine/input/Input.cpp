/*
 * Routes raw touches to display objects and derives taps from them. touch() records where each
 * finger began, then picks the receiver: the global focus, else that finger's own focus, else the
 * objects under the point and last the screen listeners. A touch that ends goes on to detectTap(),
 * whatever focus it had. objectsUnder must be set before the first touch arrives.
 */
#include "engine/input/Input.h"

#include <cmath>

#include "engine/display/Display.h"

namespace eng {

const char* phaseName(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved: return "moved";
        case TouchPhase::Ended: return "ended";
        case TouchPhase::Cancelled: return "cancelled";
    }
    return "?";
}

// Held weakly: a focus does not keep its object alive, and null clears it.
void Input::setFocus(const ObjectPtr& obj) { globalFocus_ = obj; }

void Input::setFocus(const ObjectPtr& obj, int touchId) {
    if (obj)
        touchFocus_[touchId] = obj;
    else
        touchFocus_.erase(touchId);
}

// Takes the event by value, so the target and a listener's changes do not carry over to the next
// receiver.
bool Input::deliver(DisplayObject& obj, TouchEvent ev) {
    ev.target = &obj;
    return obj.dispatchTouch(ev);
}

void Input::touch(int id, TouchPhase phase, float x, float y, double now, float pressure) {
    if (phase == TouchPhase::Began) touches_[id] = {x, y, now, x, y};
    auto act = touches_.find(id);
    if (act == touches_.end()) return;  // a phase of a touch we never saw begin
    act->second.x = x;
    act->second.y = y;
    TouchEvent ev;
    ev.phase = phase;
    ev.x = x;
    ev.y = y;
    ev.xStart = act->second.xStart;
    ev.yStart = act->second.yStart;
    ev.id = id;
    ev.pressure = pressure;
    ev.time = now;
    bool ending = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;

    // The returned pointer keeps the object alive while its listeners run, even if they remove it.
    auto live = [](const std::weak_ptr<DisplayObject>& w) {
        auto p = w.lock();
        return p && !p->removed() ? p : nullptr;
    };
    if (auto g = live(globalFocus_)) {
        if (auto it = touchFocus_.find(id); it != touchFocus_.end()) {
            auto holder = live(it->second);
            // Dropped before the holder hears of it, so it gets "cancelled" just once.
            touchFocus_.erase(it);
            if (holder && holder != g) {
                TouchEvent lost = ev;
                lost.phase = TouchPhase::Cancelled;
                deliver(*holder, lost);
            }
        }
        deliver(*g, ev);
    } else if (auto it = touchFocus_.find(id); it != touchFocus_.end() && live(it->second)) {
        auto f = live(it->second);
        deliver(*f, ev);
    } else {
        touchFocus_.erase(id);
        bool handled = false;
        for (auto& obj : objectsUnder(x, y, false)) {
            // Checked at each step, as a listener called earlier in this loop may have removed the
            // object.
            if (obj->removed() || !obj->hasTouchListener()) continue;
            if (deliver(*obj, ev)) {
                handled = true;
                break;
            }
        }
        if (!handled) screenTouch.dispatch(ev);
    }
    if (ending) {
        touchFocus_.erase(id);
        // Must come before the erase below: detectTap() reads the touch's start from touches_.
        if (phase == TouchPhase::Ended) detectTap(ev);
        touches_.erase(id);
    }
}

void Input::detectTap(const TouchEvent& ev) {
    auto& a = touches_.at(ev.id);
    // Compares start and end only; a finger that strayed and came back still taps.
    if (std::hypot(ev.x - a.xStart, ev.y - a.yStart) > tapMaxDistance) return;
    if (ev.time - a.started > tapMaxTime) return;
    // Gaps run from release to release: taps ending at 1000, 1250 and 1700 ms in one place count
    // 1, 2, 1.
    bool continues = ev.time - lastTapTime_ <= multiTapGap &&
                     std::hypot(ev.x - lastTapX_, ev.y - lastTapY_) <= tapMaxDistance;
    tapCount_ = continues ? tapCount_ + 1 : 1;
    lastTapTime_ = ev.time;
    lastTapX_ = ev.x;
    lastTapY_ = ev.y;
    TapEvent tap;
    tap.x = ev.x;
    tap.y = ev.y;
    tap.numTaps = tapCount_;
    tap.time = ev.time;
    for (auto& obj : objectsUnder(ev.x, ev.y, true)) {
        if (obj->removed() || !obj->hasTapListener()) continue;
        tap.target = obj.get();
        if (obj->dispatchTap(tap)) return;
    }
    tap.target = nullptr;
    screenTap.dispatch(tap);
}

void Input::cancelAll(double now) {
    // Works on a copy, because touch() erases each cancelled entry from touches_.
    auto active = touches_;
    for (auto& [id, a] : active) touch(id, TouchPhase::Cancelled, a.x, a.y, now);
}

}  // namespace eng
