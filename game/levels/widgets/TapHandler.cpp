/*
 * Wraps an action in a touch handler that reads `gameActive` afresh as each touch ends.
 */
#include "levels/widgets/TapHandler.h"

#include "services/GameState.h"

namespace game::widgets {

eng::TouchFn tapHandler(std::function<void()> act) {
    return [act = std::move(act)](eng::TouchEvent& e) {
        if (e.phase == eng::TouchPhase::Ended && G().gameActive) act();
        return false;
    };
}

}  // namespace game::widgets
