/*
 * Draws rectangles, rounded rectangles, circles, lines and polygons. Outlines are built as points
 * in the object's own frame, and fillAndStroke() hands them to RenderContext::drawShape() with a
 * text key that stands for the finished look. A key must therefore carry whatever changes the
 * picture, while world transform and alpha travel beside it. An unstroked rectangle and a line
 * skip that path and draw directly, with alpha folded into their colour.
 */
#include "engine/display/Shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/display/Render.h"

namespace eng {

namespace {
Color withAlpha(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

std::vector<Vec2> boxPoints(float w, float h) { return {{0, 0}, {w, 0}, {w, h}, {0, h}}; }

// Four decimals are the key's precision: alphas 0.50001 and 0.50004 both print as 0.5000 and so
// share a look.
std::string colourKey(Color c) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f,%.4f,%.4f,%.4f", double(c.r), double(c.g), double(c.b), double(c.a));
    return buf;
}

// Fill and stroke of an outline, from the texture of this look (made on its first draw).
// `shape` names the outline's geometry; the colours and the stroke complete the look.
void fillAndStroke(RenderContext& ctx, const DisplayObject& o, const Affine& world, float alpha,
                   const std::vector<Vec2>& pts, const std::string& shape, float cornerRadius = -1) {
    const bool stroked = o.strokeWidth > 0 && o.strokeColor.a > 0;
    if (o.fillColor.a <= 0 && !stroked) return;
    std::string look = shape + '|' + colourKey(o.fillColor);
    // A hidden stroke stays out of the key, so changing its colour while it is hidden does not
    // lead to a new look.
    if (stroked) look += '|' + colourKey(o.strokeColor) + '|' + std::to_string(o.strokeWidth);
    const float m = stroked ? o.strokeWidth / 2 : 0;
    // Starts from the object's own box, so the result covers it even where the points do not reach
    // its edges.
    Rect2 box{0, 0, o.width(), o.height()};
    for (const auto& p : pts) {
        box.xMin = std::min(box.xMin, p.x);
        box.yMin = std::min(box.yMin, p.y);
        box.xMax = std::max(box.xMax, p.x);
        box.yMax = std::max(box.yMax, p.y);
    }
    // Leaves room for half the stroke width on every side: a 100 x 50 box with a stroke of 4
    // becomes -2..102 by -2..52.
    box = {box.xMin - m, box.yMin - m, box.xMax + m, box.yMax + m};
    // A box with rounded (or square) corners, opaque all through: its cross needs no blending.
    std::vector<Rect2> opaque;
    if (cornerRadius >= 0 && o.fillColor.a >= 1 && (!stroked || o.strokeColor.a >= 1)) {
        const float w = o.width(), h = o.height(), r = std::min(cornerRadius, std::min(w, h) / 2);
        // One upright and one lying bar that leave out the corners: w 100, h 60, r 10 and m 2 give
        // 10..90 by -2..62 and -2..102 by 10..50. The default radius of -1 gives no bars, as for
        // circles and polygons.
        opaque = {{r, -m, w - r, h + m}, {-m, r, w + m, h - r}};
    }
    ctx.drawShape(
        look, world, box, alpha,
        [&](const Affine& t) {
            ctx.fillPolygon(t, pts, o.fillColor);
            if (stroked) ctx.strokePolyline(t, pts, true, o.strokeWidth, o.strokeColor);
        },
        opaque);
}

std::string sizeKey(const char* kind, float w, float h) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s %.3f %.3f", kind, double(w), double(h));
    return buf;
}
}  // namespace

void RectShape::draw(RenderContext& ctx, const Affine& world, float alpha) {
    if (strokeWidth <= 0 || strokeColor.a <= 0) {
        // A plain box needs no texture: opaque ones are written without blending.
        ctx.fillBox(world, {0, 0, width(), height()}, withAlpha(fillColor, alpha));
        return;
    }
    fillAndStroke(ctx, *this, world, alpha, boxPoints(width(), height()), sizeKey("rect", width(), height()), 0);
}

// Four quarter arcs of nine points each, joined by the straight edges between them. Corner 0 runs
// from -90 to 0 degrees, from (w - r, 0) to (w, r).
std::vector<Vec2> RoundedRect::outline() const {
    float w = width(), h = height();
    float r = std::clamp(cornerRadius, 0.f, std::min(w, h) / 2);
    if (r <= 0.5f) return boxPoints(w, h);
    std::vector<Vec2> pts;
    const int steps = 8;
    const Vec2 centres[4] = {{w - r, r}, {w - r, h - r}, {r, h - r}, {r, r}};
    for (int corner = 0; corner < 4; ++corner) {
        float start = -90.f + 90.f * corner;
        for (int i = 0; i <= steps; ++i) {
            float a = (start + 90.f * i / steps) * float(M_PI) / 180.f;
            pts.push_back({centres[corner].x + r * std::cos(a), centres[corner].y + r * std::sin(a)});
        }
    }
    return pts;
}

void RoundedRect::draw(RenderContext& ctx, const Affine& world, float alpha) {
    fillAndStroke(ctx, *this, world, alpha, outline(),
                  sizeKey("rounded", width(), height()) + ' ' + std::to_string(cornerRadius), cornerRadius);
}

void Circle::draw(RenderContext& ctx, const Affine& world, float alpha) {
    float r = radius();
    // Radius 5 gives 16 sides, 40 gives 40 and 200 gives 64. The count follows from the radius
    // alone, so the radius is enough for the key.
    int steps = std::clamp(int(r), 16, 64);
    std::vector<Vec2> pts;
    for (int i = 0; i < steps; ++i) {
        float a = 2 * float(M_PI) * i / steps;
        pts.push_back({r + r * std::cos(a), r + r * std::sin(a)});
    }
    fillAndStroke(ctx, *this, world, alpha, pts, sizeKey("circle", r, r));
}

Rect2 Line::localBox() const {
    if (points.empty()) return {0, 0, 0, 0};
    // Starts from the first point rather than the origin, which need not lie inside the box.
    Rect2 b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (auto& p : points) {
        b.xMin = std::min(b.xMin, p.x);
        b.yMin = std::min(b.yMin, p.y);
        b.xMax = std::max(b.xMax, p.x);
        b.yMax = std::max(b.yMax, p.y);
    }
    return b;
}

// Does not use the box, so appending a point leaves those already there in place.
Affine Line::localTransform() const {
    return Affine::translate(x, y) * Affine::rotate(rotation) * Affine::scale(xScale, yScale);
}

void Line::draw(RenderContext& ctx, const Affine& world, float alpha) {
    if (points.size() < 2 || strokeWidth <= 0) return;
    ctx.strokePolyline(world, points, false, strokeWidth, withAlpha(strokeColor, alpha));
}

Polygon::Polygon(std::vector<Vec2> v) : DisplayObject(Kind::Polygon), vertices(std::move(v)) {
    if (vertices.empty()) return;
    Vec2 mn = vertices[0], mx = vertices[0];
    for (auto& p : vertices) {
        mn.x = std::min(mn.x, p.x);
        mn.y = std::min(mn.y, p.y);
        mx.x = std::max(mx.x, p.x);
        mx.y = std::max(mx.y, p.y);
    }
    min_ = mn;
    width_ = mx.x - mn.x;
    height_ = mx.y - mn.y;
}

std::vector<Vec2> Polygon::localVertices() const {
    std::vector<Vec2> out;
    out.reserve(vertices.size());
    // A flat polygon has a zero extent; factor 1 avoids dividing by it.
    float sx = width_ > 0 ? width() / width_ : 1, sy = height_ > 0 ? height() / height_ : 1;
    for (auto& p : vertices) out.push_back({(p.x - min_.x) * sx, (p.y - min_.y) * sy});
    return out;
}

void Polygon::draw(RenderContext& ctx, const Affine& world, float alpha) {
    if (vertices.size() < 3) return;
    const auto pts = localVertices();
    std::string shape = sizeKey("polygon", width(), height());
    // Two polygons can share a box and differ in outline, so the vertices go into the key.
    for (const auto& p : pts) shape += ' ' + std::to_string(p.x) + ',' + std::to_string(p.y);
    fillAndStroke(ctx, *this, world, alpha, pts, shape);
}

}  // namespace eng
