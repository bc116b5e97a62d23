/*
 * Routes touches from one object or from the whole screen into onTouch, which picks the phase to
 * judge, classifies the path and runs the matching effects.
 */
#include "levels/widgets/SwipeDetector.h"

#include <cmath>

#include "engine/app/App.h"

namespace game::widgets {

SwipeDetector::SwipeDetector(LevelHooks hooks, Settings settings) : hooks_(std::move(hooks)), s_(std::move(settings)) {
    if (s_.on)
        hooks_.listen(s_.on, [this](eng::TouchEvent& ev) { return onTouch(ev); });
    else
        hooks_.whileShown([this] {
            return eng::app().input.screenTouch.subscribe([this](eng::TouchEvent& ev) { return onTouch(ev); });
        });
}

SwipeDetector::Classes SwipeDetector::classify(float xStart, float yStart, float x, float y, float threshold) {
    // With a threshold of 50, a move from x 300 to 240 gives 60 and is leftward; a move to 250
    // gives exactly 50 and sets no class.
    const float d = std::fabs(x - xStart);
    Classes c;
    c.leftward = xStart > x && d > threshold;
    c.rightward = xStart < x && d > threshold;
    c.upward = y < yStart && d > threshold;
    return c;
}

bool SwipeDetector::onTouch(const eng::TouchEvent& ev) {
    const bool judged = s_.judge == Judge::Moved
                            ? ev.phase == eng::TouchPhase::Moved
                            : ev.phase == eng::TouchPhase::Ended || ev.phase == eng::TouchPhase::Cancelled;
    if (!judged) return false;
    const Classes c = classify(ev.xStart, ev.yStart, ev.x, ev.y, s_.threshold);
    // Separate tests, not a chain: one move up and to the left runs leftward first, then upward.
    if (c.leftward && s_.leftward) s_.leftward();
    if (c.rightward && s_.rightward) s_.rightward();
    if (c.upward && s_.upward) s_.upward();
    return false;
}

}  // namespace game::widgets
