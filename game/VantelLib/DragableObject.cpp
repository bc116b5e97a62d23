/*
 * Ties an instance to a display object's touch events. A touch that begins records the start
 * position, starts the tremble timer and takes the focus; moves shift the object from that start,
 * and any other phase releases the focus and stops the timer. Reaching pullOutY stops the tremble
 * and runs pullOutCallback, which create leaves empty for the caller to assign.
 */
#include "VantelLib/DragableObject.h"

#include "VantelLib/Random.h"
#include "engine/app/App.h"

namespace VantelLib {

std::shared_ptr<DragableObject> DragableObject::create(const eng::ObjectPtr& object, std::optional<float> pullOutY,
                                                       std::optional<bool> enableHorizontal,
                                                       std::optional<bool> enableVerticle) {
    auto d = std::make_shared<DragableObject>();
    d->id = Random::between(1, 1000000);
    d->displayObject = object;
    d->xStart = object->x;
    d->yStart = object->y;
    d->enableHorizontal = enableHorizontal.value_or(true);
    d->enableVerticle = enableVerticle.value_or(true);
    d->pullOutY = pullOutY.value_or(0);
    // The listener owns the instance while the instance holds the object only weakly, so the two
    // do not keep each other alive.
    object->addTouch([d](eng::TouchEvent& ev) { return d->touch(ev); });
    return d;
}

void DragableObject::stopTremble() {
    eng::Timers::cancel(trembleTimer);
    trembleTimer.reset();
}

bool DragableObject::touch(eng::TouchEvent& ev) {
    auto obj = displayObject.lock();
    if (!obj) return true;
    auto& input = eng::app().input;
    switch (ev.phase) {
        case eng::TouchPhase::Began: {
            xStart = obj->x;
            yStart = obj->y;
            // Stopping first keeps at most one tremble timer per instance.
            stopTremble();
            std::weak_ptr<eng::DisplayObject> weak = obj;
            const float x0 = xStart;
            trembleTimer = eng::app().timers.performWithDelay(
                trembleMs,
                [weak, x0](eng::TimerEvent& te) {
                    auto o = weak.lock();
                    // A timer that outlives its object cancels itself here.
                    if (!o || o->removed()) {
                        if (te.source) te.source->cancelled = true;
                        return;
                    }
                    // Offsetting from the fixed x0 rather than the current x keeps the shakes from
                    // adding up.
                    o->x = x0 + static_cast<float>(Random::between(-trembleRange, trembleRange));
                },
                0);
            input.setFocus(obj, ev.id);
            break;
        }
        case eng::TouchPhase::Moved: {
            const float dx = ev.x - ev.xStart, dy = ev.y - ev.yStart;
            if (enableHorizontal) obj->x = xStart + dx;
            // Only upward movement counts: from yStart 500, dy -100 moves to 400, and a return to
            // dy -50 would mean 450, so y stays at 400.
            if (enableVerticle && yStart + dy < obj->y) obj->y = yStart + dy;
            if (obj->y <= pullOutY) {
                stopTremble();
                if (pullOutCallback) pullOutCallback();
            }
            break;
        }
        default:
            input.setFocus(nullptr, ev.id);
            stopTremble();
            break;
    }
    return true;
}

}  // namespace VantelLib
