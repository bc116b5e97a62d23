#pragma once
#include <memory>
#include <vector>

#include "engine/display/Display.h"

namespace game::widgets {

// Five balloons of 150 in a zigzag from left to right (red, green, pink, blue, red), the first
// centred at y: the balloons of levels 3 and 9.
std::vector<std::shared_ptr<eng::Image>> newBalloonRow(eng::Group* parent, float y);

}  // namespace game::widgets

// Usage:
//     auto balloons = widgets::newBalloonRow(view(), belowHalfLineBelowTask(150));
