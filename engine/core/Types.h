/*
 * Small value types for colour, points, boxes and 2D transforms, with the arithmetic inline. A
 * transform is built from translate, scale and rotate, joined with the product, then used on
 * points or, through transformBox, on whole boxes.
 */
#pragma once
#include <cmath>

namespace eng {

// Colours are fractions 0..1, alpha included.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static Color rgb255(int r, int g, int b, float a = 1) { return {r / 255.f, g / 255.f, b / 255.f, a}; }
    bool operator==(const Color&) const = default;
};

struct Vec2 {
    float x = 0, y = 0;
};

struct Rect2 {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    float width() const { return xMax - xMin; }
    float height() const { return yMax - yMin; }
    bool contains(float x, float y) const { return x >= xMin && x <= xMax && y >= yMin && y <= yMax; }
    // A box of zero width or height is not empty, since contains counts its edges as inside.
    bool empty() const { return xMax < xMin || yMax < yMin; }
};

// 2D affine transform: | a c tx |
//                      | b d ty |
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Degrees, clockwise on a y-down screen.
    static Affine rotate(float degrees) {
        float r = degrees * float(M_PI) / 180.f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // The right operand acts first: translate(320, 480) * rotate(90) turns (10, 0) into (0, 10),
    // then moves it to (320, 490).
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 apply(float x, float y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    Affine inverse() const {
        float det = a * d - b * c;
        // A flattening transform, such as scale(0, 1), has no inverse; the identity is returned
        // instead.
        if (det == 0) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

// The axis-aligned box that holds a box carried through a transform.
inline Rect2 transformBox(const Affine& m, const Rect2& r) {
    // A rotation can make any corner the outermost: a box from (0, 0) to (10, 20) turned by 90
    // degrees spans x -20..0 and y 0..10.
    Vec2 p[4] = {m.apply(r.xMin, r.yMin), m.apply(r.xMax, r.yMin), m.apply(r.xMax, r.yMax), m.apply(r.xMin, r.yMax)};
    // Starting from a real corner, not from zeros, keeps the origin out of the result.
    Rect2 out{p[0].x, p[0].y, p[0].x, p[0].y};
    for (auto& q : p) {
        out.xMin = q.x < out.xMin ? q.x : out.xMin;
        out.yMin = q.y < out.yMin ? q.y : out.yMin;
        out.xMax = q.x > out.xMax ? q.x : out.xMax;
        out.yMax = q.y > out.yMax ? q.y : out.yMax;
    }
    return out;
}

}  // namespace eng

// Usage:
//     eng::Color red{1, 0, 0, 1};
//     eng::Affine m = eng::Affine::translate(320, 480) * eng::Affine::rotate(90);
//     eng::Vec2 p = m.apply(10, 0);  // (320, 490)
