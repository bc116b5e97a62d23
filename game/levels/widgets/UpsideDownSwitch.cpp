#include "levels/widgets/UpsideDownSwitch.h"

#include "GameState.h"

namespace game {

void UpsideDownSwitch::report(const eng::OrientationEvent& ev) {
    orientation_ = ev.type;
    if (ev.type != "portraitUpsideDown") return;
    if (settings_.needsGameActive && !G().gameActive) return;
    if (settings_.action) settings_.action();
}

}  // namespace game
