#include "levels/widgets/ShakeTrigger.h"

#include "GameState.h"

namespace game {

void ShakeTrigger::report(const eng::MotionEvent& ev) {
    if (ev.isShake && G().gameActive && action_) action_();
}

}  // namespace game
