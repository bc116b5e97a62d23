/*
 * Scales a clipping container by the change in distance between two fingers. The first began takes
 * the focus, a second finger's began stores distance_ and moves the anchor to the midpoint, moves
 * scale against that stored distance, and a lift puts the anchor back in the centre. isFocus_ and
 * distance_ together form the gesture's state, and distance_ is set only while isFocus_ holds.
 */
#include "levels/widgets/PinchZoom.h"

#include <algorithm>
#include <cmath>

#include "engine/app/App.h"

namespace game::widgets {

PinchZoom::PinchZoom(LevelHooks hooks, eng::Group* parent, Settings settings)
    : hooks_(std::move(hooks)), s_(std::move(settings)) {
    container_ = eng::newContainer(parent, s_.size, s_.size);
    picture_ = eng::newImage(container_.get(), s_.picture, 0, 0, s_.size, s_.size);
    container_->x = s_.x;
    container_->y = s_.y;
    hooks_.listen(container_, [this](eng::TouchEvent& ev) { return onTouch(ev); });
}

PinchZoom::State PinchZoom::state() const {
    if (!isFocus_) return State::Idle;
    return distance_ ? State::Pinching : State::Held;
}

int PinchZoom::fingerCount(const eng::TouchEvent& ev) const {
    if (!isFocus_) return 1;
    // Counts the event's own finger once, tracked or not: with one finger tracked, its own move
    // gives 1 + 1 - 1 = 1, and a second finger's began gives 1 + 1 - 0 = 2.
    return 1 + int(tracked_.size()) - (tracked_.count(ev.id) ? 1 : 0);
}

PinchZoom::Delta PinchZoom::calculateDelta(const eng::TouchEvent& ev) const {
    // The map is ordered by touch id, so the partner is the lowest id other than this one. The
    // result is used unchecked, which is why callers first require a count of two.
    auto other = std::find_if(tracked_.begin(), tracked_.end(), [&](const auto& t) { return t.first != ev.id; });
    const eng::Vec2 p = other->second;
    Delta d;
    d.dx = p.x - ev.x;
    d.dy = p.y - ev.y;
    d.midX = (p.x + ev.x) / 2;
    d.midY = (p.y + ev.y) / 2;
    d.offX = container_->x - d.midX;
    d.offY = container_->y - d.midY;
    return d;
}

bool PinchZoom::onTouch(const eng::TouchEvent& ev) {
    const bool ending = ev.phase == eng::TouchPhase::Ended || ev.phase == eng::TouchPhase::Cancelled;
    // A gesture must never outlive its fingers, or every later touch would come here.
    if (ending && isFocus_) {
        ended(ev);
        return false;
    }
    if (!hooks_.active()) return false;
    if (ev.phase == eng::TouchPhase::Began)
        began(ev);
    else if (ev.phase == eng::TouchPhase::Moved && isFocus_)
        moved(ev);
    return false;
}

void PinchZoom::began(const eng::TouchEvent& ev) {
    auto& c = *container_;
    const int count = fingerCount(ev);
    xScaleOriginal_ = c.xScale;
    if (!isFocus_) {
        eng::app().input.setFocus(container_);
        isFocus_ = true;
        tracked_.clear();
    } else if (!distance_ && count >= 2) {
        const Delta d = calculateDelta(ev);
        const float dist = std::hypot(d.dx, d.dy);
        // Two touches on the same point give no distance to divide by later, so no pinch starts,
        // though the finger is still tracked.
        if (dist > 0) {
            distance_ = dist;
            // The midpoint becomes the anchor, and the container's place moves onto it, so
            // the picture stays where it is on screen.
            const float ws = s_.size * c.xScale, hs = s_.size * c.yScale;
            const float offCX = ws / 2 - c.x, offCY = hs / 2 - c.y;
            // This formula expects a centred anchor, which ended() restores. With size 150, scale
            // 1, x 320 and a midpoint at 350, the anchor becomes (350 + 75 - 320) / 150 = 0.7 and
            // x becomes 350; the left edge stays at 350 - 105 = 245.
            c.anchorX = (d.midX + offCX) / ws;
            c.anchorY = (d.midY + offCY) / hs;
            c.x -= d.offX;
            c.y -= d.offY;
        }
    }
    tracked_[ev.id] = {ev.x, ev.y};
}

void PinchZoom::moved(const eng::TouchEvent& ev) {
    auto& c = *container_;
    const int count = fingerCount(ev);
    if (distance_ && count >= 2) {
        const Delta d = calculateDelta(ev);
        const float modScale = std::hypot(d.dx, d.dy) / *distance_;
        if (modScale > 0) {
            // Measured from the start of the pinch, so steps do not add up errors: fingers 100
            // apart and now 150 turn scale 1 into 1.5, while 300 would give 3 and is held at the
            // default ceiling of 2. std::clamp needs minScale to be no greater than maxScale.
            const float s = std::clamp(xScaleOriginal_ * modScale, s_.minScale, s_.maxScale);
            c.xScale = c.yScale = s;
        }
    } else if (!distance_) {
        // Read once, so all four tests judge the same position. With the default window, a left
        // edge at 900 lies beyond 812 and moves to 800, where the nudging stops.
        const eng::Rect2 box = c.contentBounds();
        const auto& w = s_.nudge;
        if (box.xMin > w.right) c.x -= w.step;
        if (box.yMin > w.bottom) c.y -= w.step;
        if (box.xMax < w.left) c.x += w.step;
        if (box.yMax < w.top) c.y += w.step;
    }
    // Stored so that the other finger's next event measures against this one's latest point.
    tracked_[ev.id] = {ev.x, ev.y};
}

void PinchZoom::ended(const eng::TouchEvent& ev) {
    tracked_.erase(ev.id);
    anchorToCentre();
    // The lifted finger is already erased, so this asks whether others remain. If only the pinch
    // ends, the focus stays and another began can start a new one.
    if (!tracked_.empty() && s_.lift == Lift::EndsPinch)
        distance_.reset();
    else
        endGesture();
}

void PinchZoom::anchorToCentre() {
    auto& c = *container_;
    if (c.anchorX == 0.5f && c.anchorY == 0.5f) return;
    const float ws = s_.size * c.xScale, hs = s_.size * c.yScale;
    const float axOff = c.anchorX - 0.5f, ayOff = c.anchorY - 0.5f;
    c.anchorX = c.anchorY = 0.5f;
    // Shifts the place by as much as the anchor moved, so nothing jumps on screen: anchor 0.7 at x
    // 350 and scale 1.5 gives 350 - 0.2 * 225 = 305, with the left edge at 192.5 before and after.
    c.x -= axOff * ws;
    c.y -= ayOff * hs;
}

void PinchZoom::endGesture() {
    auto& input = eng::app().input;
    if (input.focus() == container_.get()) input.releaseFocus();
    // Fingers still down are forgotten too; their moves do nothing until a new began.
    isFocus_ = false;
    distance_.reset();
    tracked_.clear();
}

}  // namespace game::widgets
