/*
 * Subscribes to orientation events through the level's hooks, remembers each report and runs
 * onTurn for the upside-down one.
 */
#include "levels/widgets/UpsideDownSwitch.h"

#include "engine/app/App.h"

namespace game::widgets {

UpsideDownSwitch::UpsideDownSwitch(LevelHooks hooks, Settings settings)
    : hooks_(std::move(hooks)), settings_(std::move(settings)) {
    hooks_.whileShown(
        [this] { return eng::app().orientation.subscribe([this](eng::OrientationEvent& ev) { report(ev); }); });
}

void UpsideDownSwitch::report(const eng::OrientationEvent& ev) {
    // Stored before the checks, so orientation() also follows reports that cause no action.
    orientation_ = ev.type;
    if (ev.type != "portraitUpsideDown") return;
    if (settings_.needsActive && !hooks_.active()) return;
    if (settings_.onTurn) settings_.onTurn();
}

}  // namespace game::widgets
