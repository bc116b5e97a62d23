/*
 * Plane geometry on points, with angles in degrees, plus a scanline fill for polygons. lengthOf,
 * angleOf and angleAt are the base that the angle tests and vector helpers build on, and they
 * ignore z. Polygons are closed implicitly: the loops join the last point to the first. Normalise
 * changes its argument, and polygonFill can add points to the polygon it is given.
 */
#include "VantelLib/mathlib.h"

#include <algorithm>
#include <cmath>

#include "VantelLib/Random.h"

namespace VantelLib::mathlib {
namespace {

// Four times atan(1) is pi.
const double kDegPerRad = 180.0 / (4.0 * std::atan(1.0));

double rad(double degrees) { return degrees / kDegPerRad; }

// Halves go up: 2.5 becomes 3 and -2.5 becomes -2.
double wholeDegrees(double d) { return std::floor(d + 0.5); }

}  // namespace

// nearest(7, 5) is 5 and nearest(8, 5) is 10; halves go away from zero. The step must not be 0.
double nearest(double value, double step) { return std::round(value / step) * step; }

double lengthOf(const Point& a, const Point& b) {
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

// Moves the centre to the origin, turns, and moves back; without a centre it turns about the
// origin. (1, 0) turned by 90 gives (0, 1), apart from rounding.
Point rotateTo(const Point& p, double degrees, std::optional<Point> centre) {
    double t = rad(degrees);
    Point c = centre.value_or(Point{});
    double x = p.x - c.x, y = p.y - c.y;
    return {x * std::cos(t) - y * std::sin(t) + c.x, x * std::sin(t) + y * std::cos(t) + c.y, 0};
}

// atan2 gives -180 to 180, and negative results are lifted by a full turn: (0, -1) gives 270, not
// -90.
double angleOf(const Point& p) {
    double a = std::atan2(p.y, p.x) * kDegPerRad;
    return a < 0 ? a + 360 : a;
}

double angleOf(const Point& a, const Point& b) { return angleOf(Point{b.x - a.x, b.y - a.y, 0}); }

double fractionOf(double whole, double part) { return part / whole; }
double percentageOf(double whole, double part) { return part / whole * 100; }

double clamp(double value, double minimum, double maximum) {
    if (value < minimum) return minimum;
    if (value > maximum) return maximum;
    return value;
}

// Moves the end of a-b along its direction until the length fits. With limits 5 and 10, length 20
// becomes 10, length 3 becomes 5, and length 7 returns b with the offsets unset. Without a maximum
// the length is set to the minimum, whatever it was.
Extrusion extrudeToLen(const Point& a, const Point& b, double minimum, std::optional<double> maximum) {
    double l = lengthOf(a, b);
    // Equal points give no direction to follow, and the division below would be by zero.
    if (l == 0) return {a.x, a.y, std::nullopt, std::nullopt};
    double target = minimum;
    if (maximum) {
        if (l > *maximum)
            target = *maximum;
        else if (l >= minimum)
            return {b.x, b.y, std::nullopt, std::nullopt};
    }
    double s = target / l;
    double dx = (b.x - a.x) * s, dy = (b.y - a.y) * s;
    return {a.x + dx, a.y + dy, dx, dy};
}

// Takes the short way round: 350 and 10 differ by 340, which becomes -20. One correction is enough
// for angles from 0 to 360, as angleOf gives them.
double smallestAngleDiff(double first, double second) {
    double d = first - second;
    if (d > 180) return d - 360;
    if (d < -180) return d + 360;
    return d;
}

// Uses the law of cosines on the three side lengths: sides 3 and 4 with 5 opposite give a cosine
// of 0, so 90 degrees. A point lying on the vertex gives 0.
double angleAt(const Point& vertex, const Point& a, const Point& b) {
    double p = lengthOf(vertex, a), q = lengthOf(a, b), r = lengthOf(vertex, b);
    if (p == 0 || r == 0) return 0;
    // Rounding can push the cosine slightly past 1 for points in line, and acos would then give
    // nan.
    double cosine = std::clamp((p * p + r * r - q * q) / (2 * p * r), -1.0, 1.0);
    return std::acos(cosine) * kDegPerRad;
}

// p is inside when its angles to both arms add up to no more than the whole: for 90 degrees, 30 +
// 60 passes and 10 + 100 does not. Comparing whole degrees absorbs rounding errors, so points very
// near an arm may pass too.
bool isPointInAngle(const Point& vertex, const Point& b, const Point& c, const Point& p) {
    return wholeDegrees(angleAt(vertex, b, c)) >= wholeDegrees(angleAt(vertex, b, p) + angleAt(vertex, c, p));
}

// Returns the length from before the change. A zero vector stays as it is and returns 0; z is
// neither measured nor scaled.
double Normalise(Point& p) {
    double len = lengthOf(Point{}, p);
    if (len != 0) {
        p.x /= len;
        p.y /= len;
    }
    return len;
}

double dotProduct(const Point& a, const Point& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

double dotProductByDimensions(const Segment& s, const Segment& t) {
    return (s.b.x - s.a.x) * (t.b.x - t.a.x) + (s.b.y - s.a.y) * (t.b.y - t.a.y) + (s.b.z - s.a.z) * (t.b.z - t.a.z);
}

double dotProductByCos(const Point& a, const Point& b) {
    Point o{};
    return lengthOf(o, a) * lengthOf(o, b) * std::cos(rad(angleAt(o, a, b)));
}

Point crossProduct(const Point& a, const Point& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double b2CrossVectVect(const Point& a, const Point& b) { return a.x * b.y - a.y * b.x; }
// The two argument orders give opposite perpendiculars: for v = (1, 0) and s = 1 this one gives
// (0, -1) and the next (0, 1).
Point b2CrossVectFloat(const Point& v, double s) { return {s * v.y, -s * v.x, 0}; }
Point b2CrossFloatVect(double s, const Point& v) { return {-s * v.y, s * v.x, 0}; }

Point midPoint(const std::vector<Point>& points) {
    if (points.empty()) return {};
    Point sum{};
    for (const auto& p : points) {
        sum.x += p.x;
        sum.y += p.y;
    }
    double n = static_cast<double>(points.size());
    return {sum.x / n, sum.y / n, 0};
}

// Even indexes hold x and odd ones y, so the point count is half the size: {0, 0, 4, 2} gives (2,
// 1).
std::pair<double, double> midPointOfShape(const std::vector<double>& flat) {
    if (flat.empty()) return {0, 0};
    double sx = 0, sy = 0;
    for (std::size_t i = 0; i < flat.size(); ++i) (i % 2 == 0 ? sx : sy) += flat[i];
    double half = static_cast<double>(flat.size()) / 2;
    return {sx / half, sy / half};
}

// The sign of the cross product picks the side. It is positive for a = (0, 0), b = (1, 0), c = (0,
// 1), which is the right-hand side when y points down. A point on the line gives 0 and false.
std::pair<bool, double> isOnRight(const Point& a, const Point& b, const Point& c) {
    double cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    return {cross > 0, cross};
}

// Steps twice the distance to the line along its normal: (2, 3) mirrored in the x axis gives (2,
// -3). When a equals b there is no line, and p comes back unchanged.
Point reflect(const Point& a, const Point& b, const Point& p) {
    double nx = b.y - a.y, ny = a.x - b.x;
    double nn = nx * nx + ny * ny;
    if (nn == 0) return {p.x, p.y, 0};
    double t = (nx * (p.x - a.x) + ny * (p.y - a.y)) / nn;
    return {p.x - 2 * nx * t, p.y - 2 * ny * t, 0};
}

std::optional<Point> doLinesIntersect(const Point& a, const Point& b, const Point& c, const Point& d) {
    double den = (d.y - c.y) * (b.x - a.x) - (d.x - c.x) * (b.y - a.y);
    // Zero means parallel, so segments that overlap on one line also give no point.
    if (den == 0) return std::nullopt;
    double ua = ((d.x - c.x) * (a.y - c.y) - (d.y - c.y) * (a.x - c.x)) / den;
    double ub = ((b.x - a.x) * (a.y - c.y) - (b.y - a.y) * (a.x - c.x)) / den;
    // ua and ub are the positions along a-b and c-d, from 0 to 1; touching at an end point counts
    // as meeting.
    if (ua < 0 || ua > 1 || ub < 0 || ub > 1) return std::nullopt;
    return Point{a.x + ua * (b.x - a.x), a.y + ua * (b.y - a.y), 0};
}

Point GetClosestPoint(const Point& a, const Point& b, const Point& p) {
    double wx = b.x - a.x, wy = b.y - a.y;
    double ww = wx * wx + wy * wy;
    if (ww == 0) return {a.x, a.y, 0};
    // The clamp keeps the result on the segment: for (0, 0) to (10, 0) and p = (15, 3), t is 1.5,
    // cut to 1, which gives (10, 0).
    double t = std::clamp(((p.x - a.x) * wx + (p.y - a.y) * wy) / ww, 0.0, 1.0);
    return {a.x + t * wx, a.y + t * wy, 0};
}

// Sums signed trapezoids, and fabs makes the result independent of the winding. j starts at the
// last point to include the closing edge; for an empty polygon its start value wraps, but the loop
// does not run.
double polygonArea(const Polygon& poly) {
    double sum = 0;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        sum += (poly[j].x + poly[i].x) * (poly[j].y - poly[i].y);
    }
    return std::fabs(sum / 2);
}

// Counts the edges crossed to the left of p; an odd number means inside.
bool pointInPolygon(const Polygon& poly, const Point& p) {
    bool inside = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point& pi = poly[i];
        const Point& pj = poly[j];
        // Each edge excludes its lower y and includes its higher one, so a vertex passed by the
        // outline is not counted twice. Horizontal edges never match, which keeps the division
        // below from being by zero.
        bool straddles = (pi.y < p.y && p.y <= pj.y) || (pj.y < p.y && p.y <= pi.y);
        if (straddles && (pi.x <= p.x || pj.x <= p.x) && pi.x + (p.y - pi.y) / (pj.y - pi.y) * (pj.x - pi.x) < p.x) {
            inside = !inside;
        }
    }
    return inside;
}

bool pointInPolygons(const std::vector<Polygon>& polygons, const Point& p) {
    return std::any_of(polygons.begin(), polygons.end(), [&](const Polygon& poly) { return pointInPolygon(poly, p); });
}

// Adds cross products of a triangle fan from the first point, which is twice the signed area. A
// positive sum is clockwise with y pointing down, as for (0, 0), (1, 0), (1, 1). Fewer than three
// points give false.
bool isPolyClockwise(const Polygon& poly) {
    double sum = 0;
    for (std::size_t i = 1; i + 1 < poly.size(); ++i) {
        double ux = poly[i].x - poly[0].x, uy = poly[i].y - poly[0].y;
        double vx = poly[i + 1].x - poly[0].x, vy = poly[i + 1].y - poly[0].y;
        sum += ux * vy - uy * vx;
    }
    return sum > 0;
}

// Compares the directions from b to its neighbours. For a = (0, 0), b = (1, 0), c = (1, 1) they
// are 180 and 90, so the difference is 90 and the result true; a difference of 0 is true as well.
bool isPointConcave(const Point& a, const Point& b, const Point& c) {
    return !(smallestAngleDiff(angleOf(b, a), angleOf(b, c)) < 0);
}

// True only when every corner passes isPointConcave with its two neighbours; the first that fails
// ends the search. Adding n before the modulo avoids unsigned wrap-around at i = 0.
std::optional<bool> isPolygonConcave(const Polygon& poly) {
    std::size_t n = poly.size();
    if (n < 3) return std::nullopt;
    for (std::size_t i = 0; i < n; ++i) {
        if (!isPointConcave(poly[(i + n - 1) % n], poly[i], poly[(i + 1) % n])) return false;
    }
    return true;
}

// Sweeps rows h apart, finds where each crosses the outline, and fills between pairs of crossings.
// An untiled span gives one rectangle with x at its middle, while tiles start at the left edge.
std::vector<FillRect> polygonFill(Polygon& poly, bool outside, bool tiled, double w, double h,
                                  std::optional<Color> color) {
    std::vector<FillRect> rects;
    // A step that does not move forward would never finish a row or the fill.
    if (!(h > 0) || (tiled && !(w > 0))) return rects;

    if (outside) {
        std::optional<std::size_t> k;
        // Also a limit: points 5000 or more from the origin are not considered, and if none is
        // nearer no frame is added.
        double best = 5000;
        for (std::size_t i = 0; i < poly.size(); ++i) {
            double d = lengthOf(Point{}, poly[i]);
            if (d < best) {
                best = d;
                k = i;
            }
        }
        if (k) {
            Point v = poly[*k];
            // The frame starts with a copy of v, runs round the content area and comes back to the
            // original v. The joining edge is thus walked both ways and its crossings cancel out,
            // leaving the area between frame and shape to be filled.
            Polygon frame = {v,     {0, 0}, {kContentWidth, 0}, {kContentWidth, kContentHeight}, {0, kContentHeight},
                             {0, 0}};
            poly.insert(poly.begin() + static_cast<std::ptrdiff_t>(*k), frame.begin(), frame.end());
        }
    }

    // The start values also act as limits: the minimums cannot exceed the content size and the
    // maximums cannot fall below 0.
    double minY = kContentHeight, minX = kContentWidth, maxY = 0, maxX = 0;
    for (const auto& p : poly) {
        minY = std::min(minY, p.y);
        minX = std::min(minX, p.x);
        maxY = std::max(maxY, p.y);
        maxX = std::max(maxX, p.x);
    }

    // Called for each rectangle, so without a given colour every rectangle gets its own random
    // one.
    auto fill = [&]() -> Color {
        if (color) return *color;
        auto channel = [] { return Random::between(100, 255) / 255.0; };
        double r = channel(), g = channel(), b = channel();
        return {r, g, b};
    };

    std::vector<double> xs;
    for (double y = minY; y <= maxY; y += h) {
        xs.clear();
        for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
            const Point& pi = poly[i];
            const Point& pj = poly[j];
            // Same edge rule as in pointInPolygon. A row exactly at minY therefore finds no
            // crossings: with minY 0 and h 10, the first rectangles appear at y = 10.
            if ((pi.y < y && y <= pj.y) || (pj.y < y && y <= pi.y)) {
                xs.push_back(pi.x + (y - pi.y) / (pj.y - pi.y) * (pj.x - pi.x));
            }
        }
        std::sort(xs.begin(), xs.end());
        // Sorted crossings alternate between entering and leaving: 2, 5, 8, 11 fills 2 to 5 and 8
        // to 11.
        for (std::size_t p = 0; p + 1 < xs.size(); p += 2) {
            double left = xs[p], right = xs[p + 1];
            if (left >= maxX) break;
            if (!(right > minX)) continue;
            left = std::max(left, minX);
            right = std::min(right, maxX);
            if (tiled) {
                // A tile is placed while its x is not past the right edge: 0 to 10 with w 4 gives
                // tiles at 0, 4 and 8.
                for (double x = left; x <= right; x += w) rects.push_back({x, y, w, h, fill()});
            } else {
                rects.push_back({(left + right) / 2, y, right - left, h, fill()});
            }
        }
    }
    return rects;
}

Point forcesByAngle(double magnitude, double degrees) {
    // The negated angle makes positive degrees point up when y grows downwards: magnitude 10 at 90
    // degrees gives about (0, -10).
    double t = -rad(degrees);
    return {std::cos(t) * magnitude, std::sin(t) * magnitude, 0};
}

}  // namespace VantelLib::mathlib
