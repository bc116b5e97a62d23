/*
 * Measures straight-line distance and tests points against rectangles and circles, the circle test
 * comparing that distance with the radius; rectangles need non-negative sizes to contain a point.
 */
#include "VantelLib/MathUtils.h"

#include <cmath>

namespace VantelLib::MathUtils {

double distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

bool pointInRect(double px, double py, double left, double top, double width, double height) {
    return left <= px && px <= left + width && top <= py && py <= top + height;
}

bool isPointInCircle(double px, double py, double cx, double cy, double radius) {
    return distance(px, py, cx, cy) <= radius;
}

}  // namespace VantelLib::MathUtils
