/*
 * Builds the outlines of shapes as lists of points, with curves broken into short straight
 * segments. Winding is what ties the functions together: pieces that overlap must run the same way
 * round to add up under non-zero winding, and a hole must run the opposite way. stroke() depends
 * on this, since it describes a line as many overlapping rectangles and discs.
 */
#include "tools/assetgen/shapes.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Shoelace formula. With y pointing down, a contour that runs clockwise on screen is positive:
// (0,0), (1,0), (1,1), (0,1) gives 1.
double signedArea(const Contour& c) {
    double a = 0;
    for (size_t i = 0; i < c.size(); ++i) {
        const Pt& p = c[i];
        const Pt& q = c[(i + 1) % c.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a / 2;
}

// More segments for larger radii, within limits: radius 10 gets 24, 50 gets 75, 200 gets 160.
int segmentsFor(double r) { return std::clamp(static_cast<int>(r * 1.5), 24, 160); }

}  // namespace

Contour positive(Contour c) {
    if (signedArea(c) < 0) std::reverse(c.begin(), c.end());
    return c;
}

Contour ellipse(double cx, double cy, double rx, double ry) {
    Contour c;
    int n = segmentsFor(std::max(rx, ry));
    for (int i = 0; i < n; ++i) {
        double t = 2 * kPi * i / n;
        c.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
    return c;
}

Contour arc(double cx, double cy, double r, double fromDeg, double toDeg) {
    Contour c;
    // Takes the arc's share of a full circle: radius 50 over 90 degrees gives 19 segments and so
    // 20 points, both ends included. There are never fewer than 3 points, which gear() needs when
    // it trims both ends.
    int n = std::max(2, static_cast<int>(segmentsFor(r) * std::abs(toDeg - fromDeg) / 360.0) + 1);
    for (int i = 0; i <= n; ++i) {
        double t = (fromDeg + (toDeg - fromDeg) * i / n) * kPi / 180;
        c.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
    }
    return c;
}

Contour roundRect(double x, double y, double w, double h, double r) {
    // Too large a radius ends in a pill shape instead of crossing corners: 100x40 with r = 50 uses
    // 20.
    r = std::clamp(r, 0.0, std::min(w, h) / 2);
    if (r <= 0) return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    Contour c;
    const Pt centres[4] = {{x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
    // Runs clockwise from the top right corner; the straight sides arise between the end of one
    // arc and the start of the next.
    for (int corner = 0; corner < 4; ++corner) {
        Contour a = arc(centres[corner].x, centres[corner].y, r, -90 + 90 * corner, 90 * corner);
        c.insert(c.end(), a.begin(), a.end());
    }
    return c;
}

Contour star(double cx, double cy, double outer, double inner, int points, double rotDeg) {
    Contour c;
    for (int i = 0; i < points * 2; ++i) {
        // The -90 puts the first point at the top. Outer and inner corners alternate, 36 degrees
        // apart for five points.
        double t = (rotDeg - 90) * kPi / 180 + kPi * i / points;
        double r = i % 2 ? inner : outer;
        c.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
    }
    return c;
}

Contour gear(double cx, double cy, double outer, double inner, int teeth) {
    Contour c;
    // Each tooth: rise, flat top, fall, flat valley, in quarters of its pitch (tops slightly narrower).
    const double shape[4][2] = {{0.0, 0}, {0.12, 1}, {0.38, 1}, {0.5, 0}};
    for (int t = 0; t < teeth; ++t) {
        for (auto [frac, up] : shape) {
            double a = 2 * kPi * (t + frac) / teeth;
            double r = up ? outer : inner;
            c.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
        Contour valley = arc(cx, cy, inner, 360.0 * (t + 0.5) / teeth, 360.0 * (t + 1) / teeth);
        // The valley's first point repeats the tooth's last one, and its last is where the next
        // tooth starts, so both are dropped. With 10 teeth a pitch is 36 degrees and the valley
        // covers its second half.
        c.insert(c.end(), valley.begin() + 1, valley.end() - 1);
    }
    return c;
}

Contour heart(double cx, double cy, double w, double h) {
    // The classic heart curve spans x in [-16, 16] and y in [-17, 12] (y up).
    Contour c;
    const int n = 160;
    for (int i = 0; i < n; ++i) {
        double t = 2 * kPi * i / n;
        double x = 16 * std::pow(std::sin(t), 3);
        double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // Adding 2.5 centres the range: y = 12 gives 0.5 and y = -17 gives -0.5, so the heart
        // fills exactly h around cy. The minus turns it upright for y pointing down.
        c.push_back({cx + x / 32 * w, cy - (y + 2.5) / 29 * h});
    }
    return c;
}

Contour reversed(Contour c) {
    std::reverse(c.begin(), c.end());
    return c;
}

Path stroke(const Contour& line, double width, bool closed) {
    Path out;
    double r = width / 2;
    size_t n = line.size();
    // The check for n keeps an empty line from wrapping n - 1 round to a huge count.
    size_t segments = closed ? n : (n ? n - 1 : 0);
    for (size_t i = 0; i < segments; ++i) {
        Pt a = line[i], b = line[(i + 1) % n];
        double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        // Repeated points would divide by zero. Their disc is still added below, so a line of no
        // length shows as a dot.
        if (len <= 0) continue;
        double nx = -dy / len * r, ny = dx / len * r;
        out.push_back(
            positive({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}));
    }
    for (const Pt& p : line) out.push_back(positive(ellipse(p.x, p.y, r, r)));
    return out;
}

}  // namespace assetgen
