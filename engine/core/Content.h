#pragma once

namespace eng {

// The content area every position is given in: a portrait phone screen, letterboxed into
// whatever window or screen the game runs on.
inline constexpr float contentWidth = 640, contentHeight = 960;

}  // namespace eng

// Usage:
//     auto centre = eng::Vec2{eng::contentWidth / 2, eng::contentHeight / 2};
