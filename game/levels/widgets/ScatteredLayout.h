#pragma once
#include <array>

#include "engine/display/Object.h"

namespace game::widgets {

// Five places scattered below the task line: the first in the middle, 250 below the place
// half a line below the task line, the others around it.
std::array<eng::Vec2, 5> scatteredPlaces(const eng::DisplayObject& taskLine);

}  // namespace game::widgets
