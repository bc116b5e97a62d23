#pragma once
#include <functional>

#include "engine/core/Events.h"
#include "engine/display/Object.h"

namespace game::widgets {

// "A tap on X does Y": `act` runs on the end of a touch over the object while `gameActive`
// is true, wherever the touch began. It takes no focus and does not answer the touch as
// handled, so the touch also reaches any listening object beneath. Levels write
// onTap(x, act), which puts this handler on x while the level is on screen.
eng::TouchFn tapHandler(std::function<void()> act);

}  // namespace game::widgets
