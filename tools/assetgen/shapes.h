// Outlines of the drawn shapes, in design units, as contours for Canvas::fill.
#pragma once

#include "tools/assetgen/canvas.h"

namespace assetgen {

Contour roundRect(double x, double y, double w, double h, double r);
Contour ellipse(double cx, double cy, double rx, double ry);
Contour star(double cx, double cy, double outer, double inner, int points, double rotDeg);
Contour gear(double cx, double cy, double outer, double inner, int teeth);
Contour heart(double cx, double cy, double w, double h);
// Open polyline along a circle; angles in degrees, 0 = right, growing clockwise (y points down).
Contour arc(double cx, double cy, double r, double fromDeg, double toDeg);

// The contour wound one fixed way round: pieces so wound add up where they overlap instead
// of cancelling under non-zero winding.
Contour positive(Contour c);
// Contour running the other way round, so that under non-zero winding it cuts a hole.
Contour reversed(Contour c);
// Area covered by a line of the given width along the points, with round joins and caps.
Path stroke(const Contour& line, double width, bool closed);

}  // namespace assetgen
