#pragma once
#include <functional>

#include "engine/display/Object.h"

namespace game::widgets {

// What a level widget needs of the level that holds it. The level fills it in from its own
// scaffold, so the widget follows the level's rules for listeners, sounds and winning.
struct LevelHooks {
    // Adds a touch listener for as long as the level is on screen.
    std::function<void(const eng::ObjectPtr&, eng::TouchFn)> listen;
    // The win sound on its own (a counted step that does not win yet).
    std::function<void()> point;
    std::function<void()> win;   // the level's win step
    std::function<void()> lose;  // the level's lose step
};

}  // namespace game::widgets
