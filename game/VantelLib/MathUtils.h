#pragma once
// Distance and hit tests; edges count as inside.

namespace VantelLib::MathUtils {

double distance(double x1, double y1, double x2, double y2);
bool pointInRect(double px, double py, double left, double top, double width, double height);
bool isPointInCircle(double px, double py, double cx, double cy, double radius);

}  // namespace VantelLib::MathUtils
