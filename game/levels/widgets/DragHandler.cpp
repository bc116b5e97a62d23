/*
 * Turns one object's touch events into a drag. An accepted began takes the focus and records where
 * the object was gripped, moves place it from that grip, and an end or cancel runs the end test
 * and lets go. Moves and ends without isFocus_ are ignored, so a drag has to start with an
 * accepted began.
 */
#include "levels/widgets/DragHandler.h"

#include "engine/app/App.h"

namespace game::widgets {

DragHandler::DragHandler(LevelHooks hooks, const eng::ObjectPtr& object, Settings settings)
    : hooks_(std::move(hooks)), object_(object), settings_(std::move(settings)) {
    hooks_.listen(object, [this](eng::TouchEvent& ev) { return onTouch(ev); });
}

bool DragHandler::onTouch(eng::TouchEvent& ev) {
    auto obj = object_.lock();
    if (!obj) return true;
    const bool active = hooks_.active();
    switch (ev.phase) {
        case eng::TouchPhase::Began:
            if (!active || !gateOpen()) break;
            if (settings_.toFront) {
                obj->toFront();
                // Raised after the object, so the companions end up in front of it.
                for (auto& c : settings_.companions) c->toFront();
            }
            eng::app().input.setFocus(obj);
            isFocus_ = true;
            // Keeping the grip offset stops the object jumping to the finger: pressed at x 130
            // with the object at 100, x0_ is 30, and a move to 180 puts the object at 150.
            x0_ = ev.x - obj->x;
            y0_ = ev.y - obj->y;
            companionOffsets_.clear();
            for (auto& c : settings_.companions) companionOffsets_.push_back({c->x - obj->x, c->y - obj->y});
            if (settings_.onBegan) settings_.onBegan(ev, *this);
            break;
        case eng::TouchPhase::Moved: {
            if (!isFocus_ || !active || !gateOpen()) break;
            // A refused move leaves everything as it was. Positions come from the touch point and
            // not from steps, so the next accepted move catches up with the finger at once.
            if (settings_.moveCondition && !settings_.moveCondition(ev, *this)) break;
            const bool moveX = settings_.axes == Axes::Both || settings_.axes == Axes::XOnly;
            const bool moveY = settings_.axes == Axes::Both || settings_.axes == Axes::YOnly;
            if (moveX) obj->x = ev.x - x0_;
            if (moveY) obj->y = ev.y - y0_;
            for (size_t i = 0; i < settings_.companions.size() && i < companionOffsets_.size(); ++i) {
                auto& c = settings_.companions[i];
                if (moveX) c->x = obj->x + companionOffsets_[i].x;
                if (moveY) c->y = obj->y + companionOffsets_[i].y;
            }
            // Where the device reports pressure, a stroked object shows it as a white outline.
            if (ev.pressure > 0) {
                obj->strokeColor = {1, 1, 1, ev.pressure};
                pressureShown_ = true;
            }
            // Runs last because the test may call release(); the later moves and the end of that
            // touch are then skipped, end test included.
            if (settings_.moveTest) settings_.moveTest(ev, *this);
            break;
        }
        case eng::TouchPhase::Ended:
        case eng::TouchPhase::Cancelled:
            if (!isFocus_) break;
            // The test waits for play; the release does not, or a drag held while play
            // stopped would keep every later touch for itself.
            if (active && gateOpen() && settings_.endTest) settings_.endTest(ev, *this);
            release();
            break;
    }
    return true;
}

void DragHandler::release() {
    auto obj = object_.lock();
    // Lets the focus go only if this object still holds it, so another object's focus is left
    // alone. A second call changes nothing, which lets a test release before onTouch does.
    if (isFocus_ && obj && eng::app().input.focus() == obj.get()) eng::app().input.releaseFocus();
    isFocus_ = false;
    if (pressureShown_ && obj && settings_.clearOutline) obj->strokeColor.a = 0;
    pressureShown_ = false;
}

}  // namespace game::widgets
