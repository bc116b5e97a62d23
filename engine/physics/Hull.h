#pragma once
// Convex hulls for physics shapes: traced picture outlines and polygons given by the game,
// made fit for Box2D (no welded points, at most b2_maxPolygonVertices a piece).
#include <vector>

#include "engine/core/Types.h"

namespace eng::geometry {

// Counter-clockwise (in y-up terms), collinear points dropped.
std::vector<Vec2> convexHull(std::vector<Vec2> points);
// Drops hull points that Box2D would weld together (closer than its slop, in metres) and
// re-hulls.
std::vector<Vec2> cleanHull(std::vector<Vec2> points);
float area(const std::vector<Vec2>& polygon);
// A convex polygon as pieces of at most b2_maxPolygonVertices, fanned from vertex 0.
std::vector<std::vector<Vec2>> splitConvex(const std::vector<Vec2>& hull);

}  // namespace eng::geometry

// Usage:
//     auto hull = eng::geometry::convexHull(points);
//     for (auto& piece : eng::geometry::splitConvex(eng::geometry::cleanHull(hull))) addFixture(piece);
