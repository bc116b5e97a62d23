#pragma once
#include <functional>

#include "engine/core/Events.h"
#include "engine/display/Object.h"

namespace game::widgets {

// A puzzle's tap handler: `act` runs on the end of a touch over the object while
// `gameActive` is true, wherever the touch began. It takes no focus and does not answer the
// touch as handled, so the touch also reaches any listening object beneath.
eng::TouchFn tapHandler(std::function<void()> act);

}  // namespace game::widgets
