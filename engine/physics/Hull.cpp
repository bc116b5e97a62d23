/*
 * Geometry that turns loose points into convex polygons Box2D accepts. convexHull is the base:
 * cleanHull runs it before and after thinning out close points, and splitConvex expects its
 * ordered output. Degenerate input isn't an error but comes back with fewer than three points, or
 * as no pieces, so callers check sizes.
 */
#include "engine/physics/Hull.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace eng::geometry {

namespace {
// Twice the signed area of triangle o, a, b: positive for a left turn (y up), zero when the three
// lie on a line.
float cross(const Vec2& o, const Vec2& a, const Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}
}  // namespace

// Monotone chain; counter-clockwise (in y-up terms), collinear points dropped.
std::vector<Vec2> convexHull(std::vector<Vec2> p) {
    std::sort(p.begin(), p.end(), [](const Vec2& a, const Vec2& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    p.erase(std::unique(p.begin(), p.end(), [](const Vec2& a, const Vec2& b) { return a.x == b.x && a.y == b.y; }),
            p.end());
    if (p.size() < 3) return p;
    // Room for both chains, as each takes a point at most once.
    std::vector<Vec2> h(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    // The way back builds the upper chain. t keeps the pops from eating into the finished lower
    // one.
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
        h[k++] = p[i - 1];
    }
    // The walk ends on the point it began with, so the last entry is a duplicate. Points all on
    // one line leave just the two ends.
    h.resize(k - 1);
    return h;
}

// Drops hull points that Box2D would weld together (closer than its slop) and re-hulls.
std::vector<Vec2> cleanHull(std::vector<Vec2> pts) {
    const float minDist = 0.01f;  // metres
    std::vector<Vec2> h = convexHull(std::move(pts));
    std::vector<Vec2> out;
    for (auto& v : h)
        if (out.empty() || std::hypot(v.x - out.back().x, v.y - out.back().y) > minDist) out.push_back(v);
    // The loop above compares neighbours only; this closes the ring, where the last points may lie
    // too near the first.
    while (out.size() > 1 && std::hypot(out.front().x - out.back().x, out.front().y - out.back().y) <= minDist)
        out.pop_back();
    return convexHull(out);
}

float area(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2& u = p[i];
        const Vec2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return std::fabs(a) / 2;
}

// A convex polygon (metres) as pieces of at most b2_maxPolygonVertices, fanned from vertex 0.
std::vector<std::vector<Vec2>> splitConvex(const std::vector<Vec2>& h) {
    std::vector<std::vector<Vec2>> out;
    size_t n = h.size();
    if (n < 3) return out;
    if (n <= size_t(b2_maxPolygonVertices)) {
        out.push_back(h);
        return out;
    }
    for (size_t i = 1; i < n - 1;) {
        // Vertex 0 takes one place, leaving max - 1 for the run. With 10 vertices and a maximum of
        // 8 the pieces are 0,1..7 and 0,7,8,9.
        size_t end = std::min(i + size_t(b2_maxPolygonVertices) - 2, n - 1);
        std::vector<Vec2> piece{h[0]};
        for (size_t j = i; j <= end; ++j) piece.push_back(h[j]);
        out.push_back(piece);
        // The next piece starts on the vertex this one ended with, so they share an edge and leave
        // no gap.
        i = end;
    }
    return out;
}

}  // namespace eng::geometry
