#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Events.h"
#include "engine/core/Listeners.h"
#include "engine/display/Object.h"

namespace eng {

// Touch dispatch. Without a focus, each phase goes to the topmost listening object under
// the finger, then to the next beneath until one answers handled, then to the screen-wide
// listeners. With a focus, the focused object alone gets the touch. Taps are events of
// their own, detected here.
//
// When an object with the focus of every touch takes a touch that another object held on
// its own (a button pressed by one finger while a second finger starts a drag), the holder
// gets that touch's "cancelled" first and holds it no longer.
class Input {
public:
    // One object takes every touch of every finger (drags, pinch zoom, press-and-hold).
    void setFocus(const ObjectPtr& obj);
    // One object takes one touch (buttons). A null object releases that touch.
    void setFocus(const ObjectPtr& obj, int touchId);
    void releaseFocus() { setFocus(nullptr); }
    DisplayObject* focus() const { return globalFocus_.lock().get(); }

    // Entry point for backends: one raw touch event in content units.
    void touch(int id, TouchPhase phase, float x, float y, double now, float pressure = 0);
    // Cancels every touch in progress (e.g. when the app is suspended).
    void cancelAll(double now);

    ListenerList<TouchEvent, bool> screenTouch;  // screen-wide touch listeners
    ListenerList<TapEvent, bool> screenTap;

    // Tap thresholds, in one place.
    static constexpr float tapMaxDistance = 20;  // content units
    static constexpr double tapMaxTime = 500;    // ms
    static constexpr double multiTapGap = 300;   // ms between taps that count together

    size_t activeTouches() const { return touches_.size(); }

    // The listening objects under a point, topmost first (taps: tap listeners, else touch
    // listeners); the app hands in its stage's hit test.
    std::function<std::vector<ObjectPtr>(float x, float y, bool taps)> objectsUnder;

private:
    bool deliver(DisplayObject& obj, TouchEvent ev);
    void detectTap(const TouchEvent& ev);
    struct Active {
        float xStart, yStart;
        double started;
        float x, y;  // where it was last seen
    };
    std::map<int, Active> touches_;
    std::weak_ptr<DisplayObject> globalFocus_;
    std::map<int, std::weak_ptr<DisplayObject>> touchFocus_;
    double lastTapTime_ = -1e9;
    float lastTapX_ = 0, lastTapY_ = 0;
    int tapCount_ = 0;
};

}  // namespace eng

// Usage:
//     obj->addTouch([obj](eng::TouchEvent& ev) {
//         if (ev.phase == eng::TouchPhase::Began) eng::app().input.setFocus(obj, ev.id);  // keep this finger
//         if (ev.phase == eng::TouchPhase::Ended) eng::app().input.setFocus(nullptr, ev.id);
//         return true;  // handled: nothing beneath hears it
//     });
