/*
 * Subscribes to motion events through the level's hooks; the listener captures `this`, so the
 * trigger must stay at one address while it is subscribed.
 */
#include "levels/widgets/ShakeTrigger.h"

#include "engine/app/App.h"

namespace game::widgets {

ShakeTrigger::ShakeTrigger(LevelHooks hooks, Settings settings)
    : hooks_(std::move(hooks)), settings_(std::move(settings)) {
    hooks_.whileShown([this] { return eng::app().motion.subscribe([this](eng::MotionEvent& ev) { report(ev); }); });
}

void ShakeTrigger::report(const eng::MotionEvent& ev) {
    if (ev.isShake && hooks_.active() && settings_.onShake) settings_.onShake();
}

}  // namespace game::widgets
