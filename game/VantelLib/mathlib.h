#pragma once
// Plane geometry in screen coordinates (y grows downward, so a positive angle turns
// clockwise on screen). Angles are in degrees.
#include <optional>
#include <utility>
#include <vector>

namespace VantelLib::mathlib {

inline constexpr double kContentWidth = 640;
inline constexpr double kContentHeight = 960;

struct Point {
    double x = 0, y = 0, z = 0;
};
struct Segment {
    Point a, b;
};
using Polygon = std::vector<Point>;

double nearest(double value, double step);
double lengthOf(const Point& a, const Point& b);
Point rotateTo(const Point& p, double degrees, std::optional<Point> centre = std::nullopt);
// Degrees in [0, 360).
double angleOf(const Point& p);
double angleOf(const Point& a, const Point& b);
double fractionOf(double whole, double part);
double percentageOf(double whole, double part);
double clamp(double value, double minimum, double maximum);

// The point at the target length from `from` towards `towards`, with the offset (dx, dy).
// When the distance already lies within [minimum, maximum], the result is `towards` itself
// and carries no offset; from == towards gives `from` and no offset.
struct Extrusion {
    double x = 0, y = 0;
    std::optional<double> dx, dy;
};
Extrusion extrudeToLen(const Point& from, const Point& towards, double minimum,
                       std::optional<double> maximum = std::nullopt);

double smallestAngleDiff(double first, double second);
// Angle at the vertex between the directions to a and b, in [0, 180]; 0 when a or b is the vertex.
double angleAt(const Point& vertex, const Point& a, const Point& b);
bool isPointInAngle(const Point& vertex, const Point& b, const Point& c, const Point& p);

// Scales p to length 1 (unless it is 0) and returns the length it had.
double Normalise(Point& p);
double dotProduct(const Point& a, const Point& b);
double dotProductByDimensions(const Segment& s, const Segment& t);
double dotProductByCos(const Point& a, const Point& b);
Point crossProduct(const Point& a, const Point& b);
double b2CrossVectVect(const Point& a, const Point& b);
Point b2CrossVectFloat(const Point& v, double s);
Point b2CrossFloatVect(double s, const Point& v);

// The average of the points; (0, 0) for none.
Point midPoint(const std::vector<Point>& points);
// From a flat list x1, y1, x2, y2, ...
std::pair<double, double> midPointOfShape(const std::vector<double>& flat);
// Whether c lies to the right of a->b on screen, and the cross value.
std::pair<bool, double> isOnRight(const Point& a, const Point& b, const Point& c);
// Mirror image of p in the line a-b; p itself when a == b.
Point reflect(const Point& a, const Point& b, const Point& p);
// The crossing point of segments a-b and c-d; nothing when parallel, collinear or apart.
std::optional<Point> doLinesIntersect(const Point& a, const Point& b, const Point& c, const Point& d);
// The point of segment a-b closest to p (a when a == b).
Point GetClosestPoint(const Point& a, const Point& b, const Point& p);

double polygonArea(const Polygon& polygon);
bool pointInPolygon(const Polygon& polygon, const Point& p);
bool pointInPolygons(const std::vector<Polygon>& polygons, const Point& p);
bool isPolyClockwise(const Polygon& polygon);
bool isPointConcave(const Point& a, const Point& b, const Point& c);
// Nothing for fewer than 3 points.
std::optional<bool> isPolygonConcave(const Polygon& polygon);

struct Color {
    double r = 0, g = 0, b = 0;  // 0 to 1
};
struct FillRect {
    double x = 0, y = 0, width = 0, height = 0;  // centre and size
    Color color;
};

// Scan-line fill of the polygon as rows of rectangles, `rowHeight` apart; tiled rows are
// made of tileWidth-wide rectangles. With `outside`, the polygon is first joined to the
// content frame (six points inserted into the caller's list) so the fill covers the rest
// of the screen. Without a colour each rectangle gets a random light one.
// A step of 0 or less (or not a number) makes nothing.
std::vector<FillRect> polygonFill(Polygon& polygon, bool outside, bool tiled, double tileWidth, double rowHeight,
                                  std::optional<Color> color = std::nullopt);

// A force of the magnitude pointing at the angle (90 degrees points up the screen).
Point forcesByAngle(double magnitude, double degrees);

}  // namespace VantelLib::mathlib
