#pragma once
// Content units and degrees to Box2D's metres and radians, for the physics module's sources.
#include <box2d/box2d.h>

#include <cmath>

#include "engine/physics/Physics.h"

namespace eng::physicsunits {

inline constexpr float kScale = Physics::unitsPerMetre;
inline constexpr float kDeg = float(M_PI) / 180.f;

inline b2Vec2 toWorld(float x, float y) { return {x / kScale, y / kScale}; }

}  // namespace eng::physicsunits

// Usage:
//     b2Vec2 p = eng::physicsunits::toWorld(obj->x, obj->y);  // metres
//     float radians = obj->rotation * eng::physicsunits::kDeg;
