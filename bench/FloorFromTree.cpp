/*
 * Flattens the stage's object tree into a list of draw items measured in pixels. The Planner's
 * constructor does all the work: it walks down from the root, combining matrices and alphas and
 * narrowing the clip on the way. Each leaf is handed to fill, line, shape, picture or text, which
 * work out its geometry and append to the one shared plan. Since items are appended in walk order,
 * their order in the list is the drawing order.
 */
#include "FloorFromTree.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/app/App.h"
#include "engine/core/Paths.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"

namespace bench {

namespace {

using floorbench::FloorItem;
using Kind = FloorItem::Kind;

// A turn this close to a right angle is that right angle (a float matrix's quarter turn is
// a few millionths of a degree off).
constexpr double kRightAngleDegrees = 0.01;

bool near0(float v) { return std::fabs(v) < 1e-4f; }

// Rounds before it clamps, so 0.5 gives 127.5 and then 128, while an overbright 1.2 gives 306 and
// then 255.
Uint8 u8(float v) { return Uint8(std::clamp(std::lround(v * 255.f), 0L, 255L)); }
SDL_Color toSdl(eng::Color c) { return {u8(c.r), u8(c.g), u8(c.b), u8(c.a)}; }

// The direction of the matrix's x axis in degrees. 89.999998 rounds to one quarter and becomes
// exactly 90; 45 is 45 degrees away from its nearest quarter and stays as it is.
double turnOf(const eng::Affine& m) {
    double angle = std::atan2(double(m.b), double(m.a)) * 180.0 / M_PI;
    const double quarter = std::round(angle / 90.0) * 90.0;
    return std::fabs(angle - quarter) < kRightAngleDegrees ? quarter : angle;
}

class Planner {
public:
    floorbench::FloorPlan plan;

    explicit Planner(eng::Stage& s) : screen_(s.contentToPixels()), pixelScale_(s.scale()) {
        plan.background = toSdl(s.background);
        plan.background.a = 255;
        walk(s.root(), eng::Affine{}, 1.f, s.areaPixels());
    }

private:
    eng::Affine screen_;
    float pixelScale_;

    // clip is passed by value, so a container narrows it for its own subtree and not for its
    // siblings. The alpha handed down is not clamped: a parent at 2 with a child at 0.5 gives 1.
    // Only a, used for drawing, is limited to 1.
    void walk(eng::DisplayObject& o, const eng::Affine& parentWorld, float parentAlpha, SDL_Rect clip) {
        const float alpha = parentAlpha * o.alpha;
        if (!o.isVisible || alpha <= 0) return;
        const eng::Affine world = parentWorld * o.localTransform();
        // Applies right to left: local to stage content first, then content to pixels.
        const eng::Affine m = screen_ * world;
        const float a = std::min(alpha, 1.f);
        switch (o.kind()) {
            case eng::Kind::Container: {
                // All four corners are mapped because a turned box can have its extremes at any of
                // them. The clip is the upright rectangle around them, as an SDL_Rect cannot turn.
                const eng::Rect2 b = o.localBox();
                const eng::Vec2 p[4] = {m.apply(b.xMin, b.yMin), m.apply(b.xMax, b.yMin), m.apply(b.xMax, b.yMax),
                                        m.apply(b.xMin, b.yMax)};
                float x0 = p[0].x, y0 = p[0].y, x1 = p[0].x, y1 = p[0].y;
                for (const auto& q : p) {
                    x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
                }
                const SDL_Rect box{int(std::floor(x0)), int(std::floor(y0)), int(std::ceil(x1 - x0)),
                                   int(std::ceil(y1 - y0))};
                SDL_Rect inner;
                // With no overlap, nothing inside can show, so the whole subtree is skipped.
                if (!SDL_IntersectRect(&box, &clip, &inner)) return;
                clip = inner;
                [[fallthrough]];
            }
            case eng::Kind::Group:
                for (const auto& c : static_cast<eng::Group&>(o).children()) walk(*c, world, alpha, clip);
                return;
            case eng::Kind::Rect:
                // A visible stroke needs the textured path, with radius 0 for square corners; a
                // plain rectangle takes the cheaper fill.
                if (o.strokeWidth > 0 && o.strokeColor.a > 0)
                    shape(o, m, a, clip, box(o.width(), o.height()), 0);
                else
                    fill(m, {0, 0, o.width(), o.height()}, o.fillColor, a, clip);
                return;
            case eng::Kind::RoundedRect: {
                const auto& r = static_cast<eng::RoundedRect&>(o);
                shape(o, m, a, clip, r.outline(), r.cornerRadius);
                return;
            }
            case eng::Kind::Circle: {
                const float r = static_cast<eng::Circle&>(o).radius();
                // One step per unit of radius, within limits: radius 5 gives 16 points, 40 gives
                // 40 and 100 gives 64.
                const int steps = std::clamp(int(r), 16, 64);
                std::vector<eng::Vec2> pts;
                for (int i = 0; i < steps; ++i) {
                    const float t = 2 * float(M_PI) * float(i) / float(steps);
                    // Shifted by r so that the circle's box starts at 0,0 like that of the other
                    // shapes.
                    pts.push_back({r + r * std::cos(t), r + r * std::sin(t)});
                }
                shape(o, m, a, clip, pts, -1);
                return;
            }
            case eng::Kind::Polygon:
                if (static_cast<eng::Polygon&>(o).vertices.size() >= 3)
                    shape(o, m, a, clip, static_cast<eng::Polygon&>(o).localVertices(), -1);
                return;
            case eng::Kind::Line: line(static_cast<eng::Line&>(o), m, a, clip); return;
            case eng::Kind::Image: {
                FloorItem it;
                it.kind = Kind::Picture;
                it.source = eng::Paths::asset(static_cast<eng::Image&>(o).path());
                picture(it, o, m, a, clip);
                return;
            }
            case eng::Kind::Sprite: {
                const auto& sheet = static_cast<eng::Sprite&>(o).sheet();
                const eng::ImageSize own = eng::imageFileSize(sheet.path);
                // Leaves before the divisions below when the sheet has no usable frame size or the
                // image's width is unknown.
                if (sheet.frameWidth <= 0 || sheet.frameHeight <= 0 || own.w <= 0) return;
                const int perRow = std::max(1, own.w / sheet.frameWidth);
                // The frame within its sequence stands for the sheet's frame: the same size to copy.
                const int f = std::clamp(static_cast<eng::Sprite&>(o).frame() - 1, 0, std::max(0, sheet.numFrames - 1));
                FloorItem it;
                it.kind = Kind::Picture;
                it.source = eng::Paths::asset(sheet.path);
                it.frame = {(f % perRow) * sheet.frameWidth, (f / perRow) * sheet.frameHeight, sheet.frameWidth,
                            sheet.frameHeight};
                picture(it, o, m, a, clip);
                return;
            }
            case eng::Kind::Text: text(static_cast<eng::Text&>(o), m, a, clip); return;
        }
    }

    static std::vector<eng::Vec2> box(float w, float h) { return {{0, 0}, {w, 0}, {w, h}, {0, h}}; }

    // Where a texture of the box d lands: upright on whole pixels (as the game rounds its
    // edges), or turned about its centre.
    static bool place(FloorItem& it, const eng::Affine& m, eng::Rect2 d) {
        // Without a turn the edges are rounded, not the width: 10.4 to 20.6 becomes 10 to 21, 11
        // pixels wide. Two boxes that share an edge therefore still meet after rounding. The min
        // and max keep the size positive when the matrix mirrors, and the flips record the
        // mirroring.
        if (near0(m.b) && near0(m.c)) {
            const eng::Vec2 p = m.apply(d.xMin, d.yMin), q = m.apply(d.xMax, d.yMax);
            const long x0 = std::lround(std::min(p.x, q.x)), x1 = std::lround(std::max(p.x, q.x));
            const long y0 = std::lround(std::min(p.y, q.y)), y1 = std::lround(std::max(p.y, q.y));
            // A box whose edges round to the same pixel is dropped; callers add no item on false.
            if (x1 <= x0 || y1 <= y0) return false;
            it.dst = {int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
            it.texW = it.dst.w;
            it.texH = it.dst.h;
            it.flipX = m.a < 0;
            it.flipY = m.d < 0;
            return true;
        }
        // The lengths of the mapped x and y axes are the scales, whatever the turn.
        const float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
        const eng::Vec2 centre = m.apply((d.xMin + d.xMax) / 2, (d.yMin + d.yMax) / 2);
        it.texW = int(std::lround(d.width() * sx));
        it.texH = int(std::lround(d.height() * sy));
        if (it.texW <= 0 || it.texH <= 0) return false;
        it.turned = true;
        it.turnedDst = {centre.x - float(it.texW) / 2, centre.y - float(it.texH) / 2, float(it.texW), float(it.texH)};
        it.angle = turnOf(m);
        // The angle already follows the x axis, so any mirroring left over, shown by a negative
        // determinant, is a vertical flip.
        it.flipY = m.a * m.d - m.b * m.c < 0;
        return true;
    }

    void fill(const eng::Affine& m, eng::Rect2 b, eng::Color c, float alpha, const SDL_Rect& clip) {
        c.a *= alpha;
        if (c.a <= 0) return;
        FloorItem it;
        it.clip = clip;
        it.colour = toSdl(c);
        // An upright box becomes a whole-pixel rectangle. A turned one becomes two triangles
        // sharing the diagonal from corner 0 to corner 2, with unrounded corners.
        if (near0(m.b) && near0(m.c)) {
            if (!place(it, m, b)) return;
            it.kind = Kind::Box;
        } else {
            it.kind = Kind::Geometry;
            const eng::Vec2 p[4] = {m.apply(b.xMin, b.yMin), m.apply(b.xMax, b.yMin), m.apply(b.xMax, b.yMax),
                                    m.apply(b.xMin, b.yMax)};
            for (int i : {0, 1, 2, 0, 2, 3}) it.triangles.push_back({{p[i].x, p[i].y}, it.colour, {0, 0}});
        }
        plan.items.push_back(std::move(it));
    }

    // The quads of a stroke along pts, half on each side, each segment a half width longer
    // at both ends so that joints close.
    static std::vector<eng::Vec2> strokeQuads(const std::vector<eng::Vec2>& pts, bool closed, float width) {
        std::vector<eng::Vec2> out;
        // Four points give four segments when closed, the last one returning to the start, and
        // three when open. An open stroke needs at least one point, or size() - 1 wraps round;
        // line() asks for two.
        const size_t segs = closed ? pts.size() : pts.size() - 1;
        for (size_t i = 0; i < segs; ++i) {
            const eng::Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
            const float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
            // Repeated points have no direction, and dividing by their length would fail.
            if (len <= 0) continue;
            // From (0,0) to (10,0) at width 4, the direction is (1,0), the sideways offset (0,2)
            // and the extension (2,0), giving corners (-2,2), (12,2), (12,-2) and (-2,-2).
            const float ux = dx / len, uy = dy / len, nx = -uy * width / 2, ny = ux * width / 2;
            const float ex = ux * width / 2, ey = uy * width / 2;
            out.insert(out.end(), {{a.x - ex + nx, a.y - ey + ny},
                                   {b.x + ex + nx, b.y + ey + ny},
                                   {b.x + ex - nx, b.y + ey - ny},
                                   {a.x - ex - nx, a.y - ey - ny}});
        }
        return out;
    }

    void line(const eng::Line& l, const eng::Affine& m, float alpha, const SDL_Rect& clip) {
        if (l.points.size() < 2 || l.strokeWidth <= 0) return;
        eng::Color c = l.strokeColor;
        c.a *= alpha;
        if (c.a <= 0) return;
        FloorItem it;
        it.kind = Kind::Geometry;
        it.clip = clip;
        const SDL_Color col = toSdl(c);
        const auto q = strokeQuads(l.points, false, l.strokeWidth);
        for (size_t i = 0; i + 4 <= q.size(); i += 4)
            for (int k : {0, 1, 2, 0, 2, 3}) {
                // The stroke is widened in local units and mapped afterwards, so its width scales
                // with the object.
                const eng::Vec2 s = m.apply(q[i + size_t(k)].x, q[i + size_t(k)].y);
                it.triangles.push_back({{s.x, s.y}, col, {0, 0}});
            }
        if (!it.triangles.empty()) plan.items.push_back(std::move(it));
    }

    // A shape: its outline filled and stroked once, at its size on screen, into a texture.
    // cornerRadius >= 0 names a box whose cross (a tall and a wide band) is opaque when its
    // colours are.
    void shape(const eng::DisplayObject& o, const eng::Affine& m, float alpha, const SDL_Rect& clip,
               const std::vector<eng::Vec2>& pts, float cornerRadius) {
        const bool stroked = o.strokeWidth > 0 && o.strokeColor.a > 0;
        if (o.fillColor.a <= 0 && !stroked) return;
        const float half = stroked ? o.strokeWidth / 2 : 0;
        // Starts from the object's own box and grows to take in points outside it, then by half
        // the stroke, so that nothing is cut off at the texture's edge.
        eng::Rect2 b{0, 0, o.width(), o.height()};
        for (const auto& p : pts) {
            b.xMin = std::min(b.xMin, p.x), b.yMin = std::min(b.yMin, p.y);
            b.xMax = std::max(b.xMax, p.x), b.yMax = std::max(b.yMax, p.y);
        }
        b = {b.xMin - half, b.yMin - half, b.xMax + half, b.yMax + half};
        FloorItem it;
        it.kind = Kind::Shape;
        it.clip = clip;
        // The inherited alpha stays apart from the fill and stroke colours here, whereas fill and
        // line multiply it into the colour.
        it.colour = {255, 255, 255, u8(alpha)};
        it.fill = toSdl(o.fillColor);
        it.stroke = toSdl(o.strokeColor);
        const bool upright = near0(m.b) && near0(m.c);
        const float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
        it.texW = int(std::ceil(b.width() * sx));
        it.texH = int(std::ceil(b.height() * sy));
        if (it.texW <= 0 || it.texH <= 0) return;
        // Mirroring goes into the outline's points, so unlike place this sets no flip on the item.
        // Upright shapes can mirror on either axis; for turned ones the angle covers the x axis.
        const bool mirrorX = upright && m.a < 0;
        const bool mirrorY = upright ? m.d < 0 : m.a * m.d - m.b * m.c < 0;
        auto toTexture = [&](eng::Vec2 p) {
            // With xMin = -1, scale 2 and a texture 24 wide, local x = 0 lands at 2, or at 22 when
            // mirrored.
            float x = (p.x - b.xMin) * sx, y = (p.y - b.yMin) * sy;
            return SDL_FPoint{mirrorX ? float(it.texW) - x : x, mirrorY ? float(it.texH) - y : y};
        };
        for (const auto& p : pts) it.outline.push_back(toTexture(p));
        if (stroked)
            for (const auto& p : strokeQuads(pts, true, o.strokeWidth)) it.strokeQuads.push_back(toTexture(p));
        const eng::Vec2 centre = m.apply((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
        if (upright) {
            // Rounds the position only and keeps the texture's size, so the copy is not stretched.
            it.dst = {int(std::lround(centre.x - float(it.texW) / 2)), int(std::lround(centre.y - float(it.texH) / 2)),
                      it.texW, it.texH};
            // Tests the shape's own colours only; the inherited alpha is not counted and travels
            // in it.colour.
            if (cornerRadius >= 0 && o.fillColor.a >= 1 && (!stroked || o.strokeColor.a >= 1)) {
                const float w = o.width(), h = o.height(), r = std::min(cornerRadius, std::min(w, h) / 2);
                // A band one pixel inside its edges.
                auto inner = [&](eng::Rect2 q) {
                    // An edge pair at 2.3 and 20.7 becomes 4 and 19: rounded inwards, then one
                    // pixel further. Bands too thin for this end up with size 0 rather than a
                    // negative one.
                    const int x0 = int(std::ceil((q.xMin - b.xMin) * sx)) + 1,
                              x1 = int(std::floor((q.xMax - b.xMin) * sx)) - 1;
                    const int y0 = int(std::ceil((q.yMin - b.yMin) * sy)) + 1,
                              y1 = int(std::floor((q.yMax - b.yMin) * sy)) - 1;
                    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
                };
                // For a 100 x 40 box with radius 10 and no stroke, the tall band spans x 10 to 90
                // at full height and the wide one y 10 to 30 at full width, so both miss the
                // corners.
                it.opaque = {inner({r, -half, w - r, h + half}), inner({-half, r, w + half, h - r})};
            }
        } else {
            it.turned = true;
            it.turnedDst = {centre.x - float(it.texW) / 2, centre.y - float(it.texH) / 2, float(it.texW),
                            float(it.texH)};
            it.angle = turnOf(m);
        }
        plan.items.push_back(std::move(it));
    }

    // The caller sets kind, source and any frame first; this adds tint, clip and position. The
    // item is moved into the plan, so it must not be used afterwards.
    void picture(FloorItem& it, const eng::DisplayObject& o, const eng::Affine& m, float alpha, const SDL_Rect& clip) {
        eng::Color c = o.fillColor;
        c.a *= alpha;
        if (c.a <= 0) return;
        it.clip = clip;
        it.colour = toSdl(c);
        if (place(it, m, {0, 0, o.width(), o.height()})) plan.items.push_back(std::move(it));
    }

    // Each line as the game lays it out: glyphs in the middle of their line, as wide as the
    // line is measured (the font's width scale included).
    void text(const eng::Text& t, const eng::Affine& m, float alpha, const SDL_Rect& clip) {
        eng::Color c = t.fillColor;
        c.a *= alpha;
        if (c.a <= 0) return;
        const int pixelSize = int(std::lround(t.size() * pixelScale_));
        // The pixel-size font gives the glyph size to draw; the unit-size font gives the natural
        // width to compare with the game's layout.
        TTF_Font* atPixels = eng::openFont(t.font(), pixelSize);
        TTF_Font* atUnits = eng::openFont(t.font(), int(std::lround(t.size())));
        if (!atPixels || !atUnits) return;
        const float scale = t.size() / float(std::max(1, pixelSize));
        for (size_t i = 0; i < t.lines().size(); ++i) {
            const std::string& s = t.lines()[i];
            // Skipped lines still count in i, so the lines below a blank one keep their place.
            if (s.empty()) continue;
            int tw = 0, th = 0, uw = 0, uh = 0;
            if (TTF_SizeUTF8(atPixels, s.c_str(), &tw, &th) != 0 || TTF_SizeUTF8(atUnits, s.c_str(), &uw, &uh) != 0)
                continue;
            const float left = t.charX(i, 0), measured = t.charX(i, s.size()) - left;
            // A line laid out 55 wide whose natural width is 50 gives 1.1. If it is 100 pixels
            // wide at scale 0.5, the box below is 100 * 0.5 * 1.1 = 55 units, matching the layout.
            const float widthScale = uw > 0 ? measured / float(uw) : 1.f;
            // For the second line, with line height 30 and glyphs 48 pixels high at scale 0.5,
            // this is 30 + (30 - 24) / 2 = 33.
            const float top = t.lineHeight() * float(i) + (t.lineHeight() - float(th) * scale) / 2;
            FloorItem it;
            it.kind = Kind::Text;
            it.clip = clip;
            it.colour = toSdl(c);
            it.source = eng::Paths::font(t.font());
            it.fontPixels = std::clamp(pixelSize, 1, 1000);
            it.text = s;
            if (place(it, m, {left, top, left + float(tw) * scale * widthScale, top + float(th) * scale}))
                plan.items.push_back(std::move(it));
        }
    }
};

}  // namespace

// The walk has finished once the Planner is constructed, so the plan is a snapshot: later changes
// on stage need a new call.
floorbench::FloorPlan planOfStage() { return Planner(eng::stage()).plan; }

}  // namespace bench
