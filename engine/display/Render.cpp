#include "engine/display/Render.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Paths.h"
#include "engine/display/Image.h"
#include "engine/display/Object.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"

namespace eng {

namespace {
// Textures cannot be unbounded; a line wider than this is cut when drawn.
constexpr int kMaxLinePixels = 4096;

SDL_Color toSdl(Color c) {
    auto u8 = [](float v) { return Uint8(std::clamp(std::lround(v * 255.f), 0L, 255L)); };
    return {u8(c.r), u8(c.g), u8(c.b), u8(c.a)};
}

// Ear clipping; works for the convex and simple concave outlines the game draws.
std::vector<int> triangulate(const std::vector<Vec2>& p) {
    std::vector<int> out;
    int n = int(p.size());
    if (n < 3) return out;
    float area = 0;
    for (int i = 0; i < n; ++i) {
        const Vec2& a = p[size_t(i)];
        const Vec2& b = p[size_t((i + 1) % n)];
        area += a.x * b.y - b.x * a.y;
    }
    std::vector<int> idx(static_cast<size_t>(n), 0);
    for (int i = 0; i < n; ++i) idx[size_t(i)] = area > 0 ? i : n - 1 - i;
    auto cross = [&](int a, int b, int c) {
        return (p[size_t(b)].x - p[size_t(a)].x) * (p[size_t(c)].y - p[size_t(a)].y) -
               (p[size_t(b)].y - p[size_t(a)].y) * (p[size_t(c)].x - p[size_t(a)].x);
    };
    auto inside = [&](int a, int b, int c, int q) {
        return cross(a, b, q) >= 0 && cross(b, c, q) >= 0 && cross(c, a, q) >= 0;
    };
    int guard = 0;
    while (idx.size() > 3 && guard++ < 10000) {
        bool clipped = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            int a = idx[(i + idx.size() - 1) % idx.size()], b = idx[i], c = idx[(i + 1) % idx.size()];
            if (cross(a, b, c) <= 0) continue;
            bool ear = true;
            for (int q : idx)
                if (q != a && q != b && q != c && inside(a, b, c, q)) {
                    ear = false;
                    break;
                }
            if (!ear) continue;
            out.insert(out.end(), {a, b, c});
            idx.erase(idx.begin() + long(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // degenerate outline: fall back to a fan below
    }
    for (size_t i = 1; i + 1 < idx.size(); ++i) out.insert(out.end(), {idx[0], idx[i], idx[i + 1]});
    return out;
}
// Makes a blending, filtered texture of a surface and frees the surface.
SDL_Texture* toTexture(SDL_Renderer* r, SDL_Surface* s, int& w, int& h) {
    SDL_Texture* tex = SDL_CreateTextureFromSurface(r, s);
    w = s->w;
    h = s->h;
    if (tex) {
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    }
    SDL_FreeSurface(s);
    return tex;
}

// Text lines and shapes not drawn for this many frames are let go.
constexpr int kUnusedFrames = 120;
constexpr int kPictureSweepFrames = 30;
// A shape's texture holds its stroke and a pixel of its edge around its box.
constexpr float kShapeMarginPixels = 1;
constexpr int kMaxShapePixels = 4096;
// A copy at the drawn size is made up to this many pixels a side; past it the picture itself
// is stretched as it is drawn.
constexpr int kMaxPicturePixels = 4096;

bool near0(float v) { return std::fabs(v) < 1e-4f; }

// A quarter turn reaches here from a float matrix a few millionths of a degree off; within
// this, it is drawn as the exact quarter turn.
constexpr double kQuarterTurnSlack = 1e-3;
// Sub-pixel steps a quarter-turned box is kept to.
constexpr float kBoxGrid = 256;
// Opaque boxes this wide and no larger are copied from a texture of their colour: the
// renderer's own fill writes such rows past the cache, which costs more than it saves.
constexpr int kSolidMinPixels = 16, kSolidMaxPixels = 256;
constexpr size_t kSolidBytes = size_t(1) << 20;

double snappedAngle(double degrees) {
    const double quarter = std::round(degrees / 90) * 90;
    return std::fabs(degrees - quarter) < kQuarterTurnSlack ? quarter : degrees;
}

// Turned (and perhaps mirrored), the scales along its sides equal: a copy turned about its
// centre, into dst. False when the transform shears.
struct Turn {
    SDL_FRect dst{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
};
bool turnOf(const Affine& m, Rect2 d, Turn& out) {
    const float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    if (std::fabs(m.a * m.c + m.b * m.d) > 1e-3f * sx * sy) return false;
    const Vec2 centre = m.apply((d.xMin + d.xMax) / 2, (d.yMin + d.yMax) / 2);
    const float w = d.width() * sx, h = d.height() * sy;
    out.dst = {centre.x - w / 2, centre.y - h / 2, w, h};
    out.angle = snappedAngle(std::atan2(double(m.b), double(m.a)) * 180.0 / M_PI);
    if (std::fmod(out.angle, 90.0) == 0) {
        // The box carries the same float noise as the turn; the renderer cuts it to whole
        // pixels, so 54.99999 would land a pixel off.
        auto tidy = [](float v) { return std::round(v * kBoxGrid) / kBoxGrid; };
        out.dst = {tidy(out.dst.x), tidy(out.dst.y), tidy(out.dst.w), tidy(out.dst.h)};
    }
    out.flip = m.a * m.d - m.b * m.c < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    return true;
}

// Upright (no turn): the box in whole pixels, its edges rounded so that neighbours meet.
// False when it covers no pixel.
bool uprightPixels(const Affine& m, Rect2 d, SDL_Rect& out) {
    Vec2 p = m.apply(d.xMin, d.yMin), q = m.apply(d.xMax, d.yMax);
    long x0 = std::lround(std::min(p.x, q.x)), x1 = std::lround(std::max(p.x, q.x));
    long y0 = std::lround(std::min(p.y, q.y)), y1 = std::lround(std::max(p.y, q.y));
    out = {int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
    return x1 > x0 && y1 > y0;
}

// What draws an object, found by its kind (cheaper than a cast through the class tree):
// nothing for groups and containers, which are walked instead.
Drawable* drawableOf(DisplayObject& o) {
    switch (o.kind()) {
        case Kind::Group:
        case Kind::Container: return nullptr;
        case Kind::Rect:
        case Kind::RoundedRect: return static_cast<RectShape*>(&o);
        case Kind::Circle: return static_cast<Circle*>(&o);
        case Kind::Line: return static_cast<Line*>(&o);
        case Kind::Polygon: return static_cast<Polygon*>(&o);
        case Kind::Image: return static_cast<Image*>(&o);
        case Kind::Sprite: return static_cast<Sprite*>(&o);
        case Kind::Text: return static_cast<Text*>(&o);
    }
    return nullptr;
}
bool isGroup(const DisplayObject& o) { return o.kind() == Kind::Group || o.kind() == Kind::Container; }

// The key of a text line, written into `out`: font, pixel size and the line itself, then
// what else decides it (raw bytes: the key is only compared).
template <class... Ints>
void lineKey(std::string& out, const std::string& fontPath, const std::string& line, Ints... more) {
    out.assign(fontPath);
    out += '\x1f';
    out += line;
    out += '\x1f';
    for (const int v : {more...}) out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// A copy of a picture at another size: halved while twice too large (each halving averages
// 2 x 2 pixels), then filtered to the size asked, smaller or larger. Takes the surface.
SDL_Surface* shrink(SDL_Surface* s, int w, int h) {
    SDL_Surface* cur = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    while (cur && (cur->w != w || cur->h != h)) {
        const int nw = cur->w >= 2 * w ? cur->w / 2 : w, nh = cur->h >= 2 * h ? cur->h / 2 : h;
        SDL_Surface* next = SDL_CreateRGBSurfaceWithFormat(0, nw, nh, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!next || SDL_SoftStretchLinear(cur, nullptr, next, nullptr) != 0) {
            if (next) SDL_FreeSurface(next);
            break;
        }
        SDL_FreeSurface(cur);
        cur = next;
    }
    return cur;
}

}  // namespace

RenderContext::RenderContext(SDL_Renderer* r) : renderer(r) {}

RenderContext::~RenderContext() {
    for (auto* cache : {&images_, &texts_, &shapes_, &solids_, &looks_})
        for (auto& [k, e] : *cache)
            if (e.tex) SDL_DestroyTexture(e.tex);
    if (scratch_) SDL_DestroyTexture(scratch_);
}

void RenderContext::fillPolygon(const Affine& world, const std::vector<Vec2>& pts, Color c) {
    if (pts.size() < 3 || c.a <= 0) return;
    Affine m = screen * world;
    std::vector<SDL_Vertex> verts;
    verts.reserve(pts.size());
    SDL_Color col = toSdl(c);
    for (auto& p : pts) {
        Vec2 q = m.apply(p.x, p.y);
        verts.push_back({{q.x, q.y}, col, {0, 0}});
    }
    std::vector<int> tris = triangulate(pts);
    SDL_RenderGeometry(renderer, nullptr, verts.data(), int(verts.size()), tris.data(), int(tris.size()));
}

void RenderContext::strokePolyline(const Affine& world, const std::vector<Vec2>& pts, bool closed, float width,
                                   Color c) {
    if (pts.size() < 2 || c.a <= 0 || width <= 0) return;
    Affine m = screen * world;
    SDL_Color col = toSdl(c);
    std::vector<SDL_Vertex> verts;
    std::vector<int> idx;
    size_t segs = closed ? pts.size() : pts.size() - 1;
    for (size_t i = 0; i < segs; ++i) {
        Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
        float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
        if (len <= 0) continue;
        // The stroke straddles the edge; extend each segment by half a width to close joints.
        float ux = dx / len, uy = dy / len, nx = -uy * width / 2, ny = ux * width / 2;
        float ex = ux * width / 2, ey = uy * width / 2;
        Vec2 q[4] = {{a.x - ex + nx, a.y - ey + ny},
                     {b.x + ex + nx, b.y + ey + ny},
                     {b.x + ex - nx, b.y + ey - ny},
                     {a.x - ex - nx, a.y - ey - ny}};
        int base = int(verts.size());
        for (auto& v : q) {
            Vec2 s = m.apply(v.x, v.y);
            verts.push_back({{s.x, s.y}, col, {0, 0}});
        }
        idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    if (!idx.empty())
        SDL_RenderGeometry(renderer, nullptr, verts.data(), int(verts.size()), idx.data(), int(idx.size()));
}

void RenderContext::fillBox(const Affine& world, Rect2 box, Color c) {
    if (c.a <= 0) return;
    Affine m = screen * world;
    if (!near0(m.b) || !near0(m.c)) {
        fillPolygon(world, {{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}}, c);
        return;
    }
    SDL_Rect r;
    if (!uprightPixels(m, box, r)) return;
    SDL_Color col = toSdl(c);
    const bool opaque = col.a == 255;
    if (opaque && r.w >= kSolidMinPixels && r.w <= kSolidMaxPixels && r.h <= kSolidMaxPixels) {
        if (SDL_Texture* t = solidTexture(col, r.w, r.h)) {
            SDL_RenderCopy(renderer, t, nullptr, &r);
            return;
        }
    }
    if (opaque) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, col.r, col.g, col.b, col.a);
    SDL_RenderFillRect(renderer, &r);
    if (opaque) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void RenderContext::drawTexture(SDL_Texture* tex, const Affine& world, Rect2 d, Rect2 uv, Color c) {
    if (!tex || c.a <= 0) return;
    if (part_ && part_->making) return;  // only its making counts: a turned copy costs a turn
    Affine m = screen * world;
    SDL_Color col = toSdl(c);
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    SDL_Rect src{int(std::lround(uv.xMin * float(tw))), int(std::lround(uv.yMin * float(th))), 0, 0};
    src.w = int(std::lround(uv.xMax * float(tw))) - src.x;
    src.h = int(std::lround(uv.yMax * float(th))) - src.y;
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    if (near0(m.b) && near0(m.c)) {
        // Upright: a plain copy, its edges on whole pixels so that neighbours meet.
        SDL_Rect dst;
        if (!uprightPixels(m, d, dst)) return;
        int flip = (m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.d < 0 ? SDL_FLIP_VERTICAL : 0);
        if (flip == SDL_FLIP_NONE)
            SDL_RenderCopy(renderer, tex, &src, &dst);
        else
            SDL_RenderCopyEx(renderer, tex, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
        return;
    }
    Turn turn;
    if (turnOf(m, d, turn)) {
        SDL_RenderCopyExF(renderer, tex, &src, &turn.dst, turn.angle, nullptr, turn.flip);
        return;
    }
    // Sheared by unequal scales under a turn: a textured quad.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    Vec2 p[4] = {m.apply(d.xMin, d.yMin), m.apply(d.xMax, d.yMin), m.apply(d.xMax, d.yMax), m.apply(d.xMin, d.yMax)};
    SDL_Vertex v[4] = {{{p[0].x, p[0].y}, col, {uv.xMin, uv.yMin}},
                       {{p[1].x, p[1].y}, col, {uv.xMax, uv.yMin}},
                       {{p[2].x, p[2].y}, col, {uv.xMax, uv.yMax}},
                       {{p[3].x, p[3].y}, col, {uv.xMin, uv.yMax}}};
    int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, tex, v, 4, idx, 6);
}

void RenderContext::drawShape(const std::string& look, const Affine& world, Rect2 box, float alpha,
                              const std::function<void(const Affine& toTexture)>& paint,
                              const std::vector<Rect2>& opaque) {
    if (alpha <= 0) return;
    const float s = pixelScale, margin = kShapeMarginPixels / s;
    const int tw = int(std::ceil((box.width() + 2 * margin) * s));
    const int th = int(std::ceil((box.height() + 2 * margin) * s));
    if (!cacheShapes || tw <= 0 || th <= 0 || tw > kMaxShapePixels || th > kMaxShapePixels) {
        Affine saved = screen;
        screen = saved * world;
        // Painted straight onto the screen, its alpha in each colour.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        paint(Affine{});
        screen = saved;
        return;
    }
    char scaleKey[24];
    std::snprintf(scaleKey, sizeof scaleKey, "\x1f%.4f", double(s));
    const std::string key = look + scaleKey;
    auto it = shapes_.find(key);
    if (it == shapes_.end()) {
        if (!mayMake()) return;
        Entry e;
        e.w = tw;
        e.h = th;
        e.tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, tw, th);
        if (e.tex) {
            SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(e.tex, SDL_ScaleModeLinear);
            SDL_Texture* target = SDL_GetRenderTarget(renderer);
            SDL_SetRenderTarget(renderer, e.tex);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
            SDL_RenderClear(renderer);
            // The shape's own colours go in as they are (fill, then the stroke over it);
            // its alpha on screen is applied when the texture is copied.
            Affine saved = screen;
            screen = Affine::scale(s, s) * Affine::translate(margin - box.xMin, margin - box.yMin);
            paint(Affine{});
            screen = saved;
            SDL_SetRenderTarget(renderer, target);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            ++made_.shapesMade;
        }
        it = shapes_.emplace(key, e).first;
    }
    it->second.lastUsed = frame_;
    const Rect2 dest{box.xMin - margin, box.yMin - margin, box.xMin - margin + float(tw) / s,
                     box.yMin - margin + float(th) / s};
    const Affine m = screen * world;
    const bool oneToOne = near0(m.b) && near0(m.c) && std::fabs(m.a - s) < 1e-4f && std::fabs(m.d - s) < 1e-4f;
    if (alpha < 1 || !oneToOne || opaque.empty()) {
        drawTexture(it->second.tex, world, dest, {0, 0, 1, 1}, {1, 1, 1, alpha});
        return;
    }
    // Copied 1:1: the opaque cross (`opaque`: a tall band, then a wide one) is written without
    // blending, only the corners and edges around it blend.
    SDL_Texture* tex = it->second.tex;
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    const Vec2 at = m.apply(dest.xMin, dest.yMin);
    const int ox = int(std::lround(at.x)), oy = int(std::lround(at.y));
    // A band in texture pixels, one pixel inside its outline's edges.
    auto inner = [&](const Rect2& r) {
        const int x0 = int(std::ceil((r.xMin - dest.xMin) * s)) + 1, x1 = int(std::floor((r.xMax - dest.xMin) * s)) - 1;
        const int y0 = int(std::ceil((r.yMin - dest.yMin) * s)) + 1, y1 = int(std::floor((r.yMax - dest.yMin) * s)) - 1;
        return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    };
    const SDL_Rect tall = inner(opaque[0]);
    const SDL_Rect wide = opaque.size() > 1 ? inner(opaque[1]) : SDL_Rect{tall.x, tall.y, 0, tall.h};
    auto copy = [&](int x0, int y0, int x1, int y1, SDL_BlendMode mode) {
        if (x1 <= x0 || y1 <= y0) return;
        SDL_Rect src{x0, y0, x1 - x0, y1 - y0}, dst{ox + x0, oy + y0, x1 - x0, y1 - y0};
        SDL_SetTextureBlendMode(tex, mode);
        SDL_RenderCopy(renderer, tex, &src, &dst);
    };
    const int tx0 = tall.x, tx1 = tall.x + tall.w, ty0 = tall.y, ty1 = tall.y + tall.h;
    const int wx0 = std::min(wide.x, tx0), wx1 = std::max(wide.x + wide.w, tx1);
    const int wy0 = std::max(wide.y, ty0), wy1 = std::min(wide.y + wide.h, ty1);
    copy(tx0, ty0, tx1, ty1, SDL_BLENDMODE_NONE);
    copy(wx0, wy0, tx0, wy1, SDL_BLENDMODE_NONE);
    copy(tx1, wy0, wx1, wy1, SDL_BLENDMODE_NONE);
    // Around it, blended: above and below the tall band, beside the wide one, the corners.
    copy(tx0, 0, tx1, ty0, SDL_BLENDMODE_BLEND);
    copy(tx0, ty1, tx1, th, SDL_BLENDMODE_BLEND);
    copy(0, wy0, wx0, wy1, SDL_BLENDMODE_BLEND);
    copy(wx1, wy0, tw, wy1, SDL_BLENDMODE_BLEND);
    copy(0, 0, tx0, wy0, SDL_BLENDMODE_BLEND);
    copy(tx1, 0, tw, wy0, SDL_BLENDMODE_BLEND);
    copy(0, wy1, tx0, th, SDL_BLENDMODE_BLEND);
    copy(tx1, wy1, tw, th, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
}

SDL_Texture* RenderContext::imageTexture(const std::string& path, int* w, int* h) {
    auto it = images_.find(path);
    if (it == images_.end()) {
        if (!mayMake()) return nullptr;
        Entry e;
        SDL_Surface* s = ahead_.take(path);
        if (!s) s = IMG_Load(Paths::asset(path).c_str());
        if (s) {
            e.tex = toTexture(renderer, s, e.w, e.h);
            ++made_.imagesMade;
        }
        it = images_.emplace(path, e).first;
    }
    it->second.lastUsed = frame_;
    if (w) *w = it->second.w;
    if (h) *h = it->second.h;
    return it->second.tex;
}

int RenderContext::pixelsOf(float units) const { return std::max(1, int(std::lround(units * pixelScale))); }

std::string RenderContext::pictureKey(const std::string& path, int pixelW, int pixelH) const {
    const ImageSize own = imageFileSize(path);
    // Either side off its own pixels (even by one, even larger) would be stretched every frame.
    if ((pixelW == own.w && pixelH == own.h) || own.w <= 0 || pixelW > kMaxPicturePixels || pixelH > kMaxPicturePixels)
        return path;
    return path + '@' + std::to_string(pixelW) + 'x' + std::to_string(pixelH);
}

SDL_Texture* RenderContext::imageTextureAt(const std::string& path, int pixelW, int pixelH) {
    const std::string key = pictureKey(path, pixelW, pixelH);
    if (key == path) return imageTexture(path);
    auto it = images_.find(key);
    if (it == images_.end()) {
        if (!mayMake()) return nullptr;
        Entry e;
        SDL_Surface* small = ahead_.take(key);
        if (!small)
            if (SDL_Surface* s = IMG_Load(Paths::asset(path).c_str())) small = shrink(s, pixelW, pixelH);
        if (small) {
            e.tex = toTexture(renderer, small, e.w, e.h);
            ++made_.imagesMade;
        }
        it = images_.emplace(key, e).first;
    }
    it->second.lastUsed = frame_;
    return it->second.tex;
}

SDL_Texture* RenderContext::solidTexture(SDL_Color c, int w, int h) {
    char key[40];
    std::snprintf(key, sizeof key, "%02x%02x%02x %dx%d", c.r, c.g, c.b, w, h);
    auto it = solids_.find(key);
    if (it == solids_.end()) {
        if (!mayMake()) return nullptr;
        size_t held = 0;
        for (const auto& [k, e] : solids_) held += e.bytes();
        if (held + size_t(w) * size_t(h) * 4 > kSolidBytes) return nullptr;  // a box changing size each frame
        Entry e;
        if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
            SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, 255));
            e.tex = toTexture(renderer, s, e.w, e.h);
            if (e.tex) SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_NONE);
        }
        it = solids_.emplace(key, e).first;
    }
    it->second.lastUsed = frame_;
    return it->second.tex;
}

SDL_Point RenderContext::drawnPixels(const Affine& world, Rect2 d) const {
    const Affine m = screen * world;
    if (near0(m.b) && near0(m.c)) {
        SDL_Rect r;
        return uprightPixels(m, d, r) ? SDL_Point{r.w, r.h} : SDL_Point{0, 0};
    }
    return {int(std::lround(d.width() * std::hypot(m.a, m.b))), int(std::lround(d.height() * std::hypot(m.c, m.d)))};
}

namespace {
// The part of a line a texture can hold: cut at kMaxLinePixels, on a character boundary.
std::string shownPart(TTF_Font* f, const std::string& line) {
    int extent = 0, count = 0;
    if (TTF_MeasureUTF8(f, line.c_str(), kMaxLinePixels, &extent, &count) != 0 || count >= int(line.size()))
        return line;
    // count is in characters; walk the UTF-8 bytes to cut there.
    size_t bytes = 0;
    for (int ch = 0; ch < count && bytes < line.size(); ++ch) {
        ++bytes;
        while (bytes < line.size() && (Uint8(line[bytes]) & 0xC0) == 0x80) ++bytes;
    }
    return line.substr(0, bytes);
}

// A line set in its colour, its glyphs stretched once to the pixels it covers (the same filter
// a scaled copy would use); null for nothing to show.
SDL_Surface* lineSurface(TTF_Font* f, const std::string& line, SDL_Color c, SDL_Point drawn) {
    const std::string shown = shownPart(f, line);
    SDL_Surface* s = shown.empty() ? nullptr : TTF_RenderUTF8_Blended(f, shown.c_str(), {c.r, c.g, c.b, 255});
    if (s && (s->w != drawn.x || s->h != drawn.y)) {
        SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, drawn.x, drawn.y, 32, s->format->format);
        if (sized && SDL_SoftStretchLinear(s, nullptr, sized, nullptr) != 0) {
            SDL_FreeSurface(sized);
            sized = nullptr;
        }
        SDL_FreeSurface(s);
        s = sized;
    }
    return s;
}
}  // namespace

SDL_Point RenderContext::textPixels(const std::string& fontPath, int pixelSize, const std::string& line) {
    lineKey(key_, fontPath, line, pixelSize);
    auto it = lineSizes_.find(key_);
    if (it == lineSizes_.end()) {
        Entry e;
        if (TTF_Font* f = openFont(fontPath, pixelSize)) {
            const std::string shown = shownPart(f, line);
            if (shown.empty() || TTF_SizeUTF8(f, shown.c_str(), &e.w, &e.h) != 0) e.w = e.h = 0;
        }
        it = lineSizes_.emplace(key_, e).first;
    }
    it->second.lastUsed = frame_;
    return {it->second.w, it->second.h};
}

const std::string& RenderContext::textKey(const std::string& fontPath, int pixelSize, const std::string& line,
                                          SDL_Color c, SDL_Point& drawn) {
    // Past the largest texture it is made that large and stretched as it is drawn.
    drawn = {std::min(drawn.x, kMaxLinePixels), std::min(drawn.y, kMaxLinePixels)};
    lineKey(key_, fontPath, line, pixelSize, int(c.r) << 16 | int(c.g) << 8 | int(c.b), drawn.x, drawn.y);
    return key_;
}

SDL_Texture* RenderContext::textTexture(const std::string& fontPath, int pixelSize, const std::string& line,
                                        Color colour, SDL_Point drawn) {
    if (drawn.x <= 0 || drawn.y <= 0) return nullptr;
    const SDL_Color c = toSdl(colour);
    const std::string& key = textKey(fontPath, pixelSize, line, c, drawn);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        if (!mayMake()) return nullptr;
        Entry e;
        SDL_Surface* s = ahead_.take(key);
        if (s) {
            linesAhead_.erase(key);
            ++made_.textsMadeAhead;
        } else if (TTF_Font* f = openFont(fontPath, pixelSize)) {
            s = lineSurface(f, line, c, drawn);
        }
        if (s) {
            e.tex = toTexture(renderer, s, e.w, e.h);
            ++made_.textsMade;
        }
        it = texts_.emplace(key, e).first;
    }
    it->second.lastUsed = frame_;
    return it->second.tex;
}

void RenderContext::endFrame() {
    ++frame_;
    if (!linesAhead_.empty() && frame_ - lastPrepared_ > kUnusedFrames) {
        for (const std::string& key : linesAhead_)
            if (SDL_Surface* s = ahead_.take(key)) SDL_FreeSurface(s);
        linesAhead_.clear();
    }
    for (auto it = landingsSeen_.begin(); it != landingsSeen_.end();)
        it = it->second < frame_ - 1 ? landingsSeen_.erase(it) : std::next(it);
    for (auto* cache : {&texts_, &shapes_, &lineSizes_, &solids_, &looks_})
        for (auto it = cache->begin(); it != cache->end();) {
            if (frame_ - it->second.lastUsed > kUnusedFrames) {
                if (it->second.tex) SDL_DestroyTexture(it->second.tex);
                it = cache->erase(it);
            } else {
                ++it;
            }
        }
    if (frame_ % kPictureSweepFrames == 0) releaseUnusedPictures();
}

void RenderContext::releaseUnusedPictures() {
    // Drawn or named on stage in the last frame: in use. The rest, newest first, stay while
    // they fit the spare budget.
    std::vector<Cache::iterator> unused;
    for (auto it = images_.begin(); it != images_.end(); ++it)
        if (it->second.lastUsed < frame_ - 1) unused.push_back(it);
    std::sort(unused.begin(), unused.end(), [](auto a, auto b) { return a->second.lastUsed > b->second.lastUsed; });
    size_t kept = 0;
    for (auto it : unused) {
        kept += it->second.bytes();
        if (kept <= sparePictureBytes) continue;
        if (it->second.tex) SDL_DestroyTexture(it->second.tex);
        images_.erase(it);
    }
}

size_t RenderContext::textureBytes() const {
    size_t n = 0;
    for (auto* cache : {&images_, &texts_, &shapes_, &solids_, &looks_})
        for (auto& [k, e] : *cache)
            if (e.tex) n += e.bytes();
    return n;
}

RenderContext::Counts RenderContext::counts() const {
    Counts c = made_;
    c.images = int(images_.size());
    c.texts = int(texts_.size());
    c.shapes = int(shapes_.size());
    c.looks = int(looks_.size());
    return c;
}

void RenderContext::keepPictures(const DisplayObject& obj) {
    std::string key;
    if (obj.kind() == Kind::Image)
        key = pictureKey(static_cast<const Image&>(obj).path(), pixelsOf(obj.width()), pixelsOf(obj.height()));
    if (obj.kind() == Kind::Sprite) key = static_cast<const Sprite&>(obj).sheet().path;
    if (!key.empty())
        if (auto it = images_.find(key); it != images_.end()) it->second.lastUsed = frame_;
    if (isGroup(obj))
        for (auto& c : static_cast<const Group&>(obj).children()) keepPictures(*c);
}

std::string RenderContext::preparedKey(const DisplayObject& obj) const {
    if (obj.kind() == Kind::Image)
        return pictureKey(static_cast<const Image&>(obj).path(), pixelsOf(obj.width()), pixelsOf(obj.height()));
    if (obj.kind() == Kind::Sprite) return static_cast<const Sprite&>(obj).sheet().path;
    return {};
}

namespace {
// What one frame spends on naming the lines of a screen coming in (each measured first); the
// rest are named in the frames after.
constexpr double kPrepareTextMs = 0.1;

SDL_Surface* pictureSurface(const std::string& file, int w, int h) {
    SDL_Surface* s = IMG_Load(file.c_str());
    return s && w > 0 ? shrink(s, w, h) : s;
}
}  // namespace

void RenderContext::prepare(const DisplayObject& root) {
    lastPrepared_ = frame_;
    prepareUntil_ = SDL_GetPerformanceCounter() + Uint64(kPrepareTextMs / 1000.0 * double(SDL_GetPerformanceFrequency()));
    prepareBelow(root, Affine{});
}

void RenderContext::prepareBelow(const DisplayObject& obj, const Affine& parentWorld) {
    const Affine world = parentWorld * obj.localTransform();
    if (obj.kind() == Kind::Image) {
        const std::string& path = static_cast<const Image&>(obj).path();
        const int w = pixelsOf(obj.width()), h = pixelsOf(obj.height());
        const std::string key = preparedKey(obj);
        // At its own size, or made to the size drawn.
        const bool own = key == path;
        if (!images_.count(key))
            ahead_.request(key, [file = Paths::asset(path), pw = own ? 0 : w, ph = own ? 0 : h] {
                return pictureSurface(file, pw, ph);
            });
    } else if (obj.kind() == Kind::Sprite) {
        const std::string key = preparedKey(obj);
        if (!images_.count(key)) ahead_.request(key, [file = Paths::asset(key)] { return pictureSurface(file, 0, 0); });
    } else if (obj.kind() == Kind::Text && SDL_GetPerformanceCounter() < prepareUntil_) {
        const auto& text = static_cast<const Text&>(obj);
        const SDL_Color c = toSdl(text.lineColour());
        anyLine(text, world, [&](const std::string& key, const Text::LineAt& l, SDL_Point drawn) {
            if (texts_.count(key) || linesAhead_.count(key)) return false;
            linesAhead_.insert(key);
            ahead_.request(key, [fonts = &aheadFonts_, font = text.font(), size = l.pixelSize, line = *l.line, c,
                                 drawn] {
                TTF_Font* f = fonts->open(font, size, false);
                return f ? lineSurface(f, line, c, drawn) : nullptr;
            });
            return false;
        });
    }
    if (obj.kind() == Kind::Group || obj.kind() == Kind::Container)
        for (auto& c : static_cast<const Group&>(obj).children()) prepareBelow(*c, world);
}

bool RenderContext::anyLine(const Text& text, const Affine& world,
                            const std::function<bool(const std::string&, const Text::LineAt&, SDL_Point)>& fn) {
    const SDL_Color c = toSdl(text.lineColour());
    for (const Text::LineAt& l : text.linesAt(*this)) {
        SDL_Point drawn = drawnPixels(world, l.box);
        if (drawn.x <= 0 || drawn.y <= 0) continue;
        if (fn(textKey(text.font(), l.pixelSize, *l.line, c, drawn), l, drawn)) return true;
    }
    return false;
}

bool RenderContext::madeAhead(const DisplayObject& obj, const Affine& world) {
    if (obj.kind() == Kind::Text)
        return anyLine(static_cast<const Text&>(obj), world,
                       [&](const std::string& key, const Text::LineAt&, SDL_Point) {
                           return !texts_.count(key) && ahead_.pending(key);
                       });
    const std::string key = preparedKey(obj);
    return !key.empty() && !images_.count(key) && ahead_.pending(key);
}

void RenderContext::drawTree(DisplayObject& root, const SDL_Rect* area) {
    SDL_RenderSetClipRect(renderer, area);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    draw(root, Affine{}, 1.f, area);
}

void RenderContext::noteSteadyFrame(double ms) { steady_[steadyNoted_++ % steady_.size()] = ms; }

double RenderContext::steadyMs() const {
    const size_t n = std::min(steadyNoted_, steady_.size());
    if (n == 0) return 0;
    std::array<double, 15> v = steady_;
    std::nth_element(v.begin(), v.begin() + ptrdiff_t(n / 2), v.begin() + ptrdiff_t(n));
    return v[n / 2];
}

namespace {
double ticksToMs(Uint64 t) { return double(t) * 1000.0 / double(SDL_GetPerformanceFrequency()); }
}  // namespace

void RenderContext::drawTreeUntil(DisplayObject& root, const SDL_Rect* area, Uint64 until, TreePart& tree) {
    const auto expect = Uint64(tree.expectMs / 1000.0 * double(SDL_GetPerformanceFrequency()));
    Part part{.tree = tree, .until = until, .expect = expect};
    part_ = &part;
    drawTree(root, area);
    part_ = nullptr;
    tree.drawn = part.seen;
    tree.done = !part.stopped;
    tree.drawnMs += ticksToMs(part.drawing);
    tree.expectMs = ticksToMs(part.expect);
}

bool RenderContext::mayMake() {
    if (!part_ || !part_->making) return true;
    if (part_->madeAny && SDL_GetPerformanceCounter() >= part_->until) {
        part_->short_ = true;
        return false;
    }
    part_->madeAny = true;
    ++part_->makes;
    return true;
}

void RenderContext::drawPart(DisplayObject& obj, Drawable& d, const Affine& world, float alpha) {
    if (part_->seen < part_->tree.drawn) {
        ++part_->seen;  // drawn in an earlier part
        return;
    }
    if (part_->until != kNoDeadline && madeAhead(obj, world)) {
        part_->stopped = true;  // not waited for
        return;
    }
    const Uint64 start = SDL_GetPerformanceCounter();
    if (part_->begun && start + part_->expect >= part_->until) {
        part_->stopped = true;  // left for a part with the time
        return;
    }
    part_->begun = true;
    // Its textures made first, drawn where nothing shows, each only while there is time.
    if (!scratch_) scratch_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1, 1);
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    if (scratch_ && SDL_SetRenderTarget(renderer, scratch_) == 0) {
        const int makes = part_->makes;
        part_->making = true;
        d.draw(*this, world, alpha);
        part_->making = false;
        SDL_SetRenderTarget(renderer, target);
        // Made in part, or made with no time left to draw it: the next part draws it.
        if (part_->short_ ||
            (part_->makes > makes && SDL_GetPerformanceCounter() + part_->expect >= part_->until)) {
            part_->stopped = true;
            return;
        }
    }
    // Drawn whole, from textures made already.
    const Uint64 made = SDL_GetPerformanceCounter();
    d.draw(*this, world, alpha);
    ++part_->seen;
    SDL_RenderFlush(renderer);  // drawn now, not queued: the time is this object's
    const Uint64 end = SDL_GetPerformanceCounter();
    part_->drawing += end - made;
    part_->expect = std::max(end - start, part_->expect / 2);
    part_->stopped = end >= part_->until;
}

void RenderContext::draw(DisplayObject& obj, const Affine& parentWorld, float parentAlpha, const SDL_Rect* clip) {
    if (part_ && part_->stopped) return;
    float alpha = parentAlpha * obj.alpha;
    if (!obj.isVisible || alpha <= 0) {
        keepPictures(obj);  // hidden, not gone: a button's pressed picture stays ready
        return;
    }
    Affine world = parentWorld * obj.localTransform();
    if (Drawable* d = drawableOf(obj)) {
        if (part_) {
            drawPart(obj, *d, world, std::min(alpha, 1.f));
            return;
        }
        d->draw(*this, world, std::min(alpha, 1.f));
        return;
    }
    if (!isGroup(obj)) return;
    SDL_Rect myClip;
    const SDL_Rect* childClip = clip;
    if (obj.kind() == Kind::Container) {
        Rect2 b = obj.localBox();
        Affine m = screen * world;
        Vec2 p[4] = {m.apply(b.xMin, b.yMin), m.apply(b.xMax, b.yMin), m.apply(b.xMax, b.yMax),
                     m.apply(b.xMin, b.yMax)};
        float x0 = p[0].x, y0 = p[0].y, x1 = p[0].x, y1 = p[0].y;
        for (auto& q : p) {
            x0 = std::min(x0, q.x);
            y0 = std::min(y0, q.y);
            x1 = std::max(x1, q.x);
            y1 = std::max(y1, q.y);
        }
        myClip = {int(std::floor(x0)), int(std::floor(y0)), int(std::ceil(x1 - x0)), int(std::ceil(y1 - y0))};
        if (clip) {
            SDL_Rect inter;
            if (!SDL_IntersectRect(&myClip, clip, &inter)) return;
            myClip = inter;
        }
        childClip = &myClip;
        SDL_RenderSetClipRect(renderer, childClip);
    }
    // Drawing changes no tree: the children are walked where they stand.
    for (const ObjectPtr& c : static_cast<Group&>(obj).children()) draw(*c, world, alpha, childClip);
    if (obj.kind() == Kind::Container) SDL_RenderSetClipRect(renderer, clip);
}

namespace {
// What the looks of pictures may hold together; a landing past it is drawn the generic way.
constexpr size_t kLookBytes = size_t(8) << 20;

// A texture's pixels, read back through a target: the renderer shows no surface of its own.
SDL_Surface* readPixels(SDL_Renderer* r, SDL_Texture* tex) {
    int w = 0, h = 0;
    if (SDL_QueryTexture(tex, nullptr, nullptr, &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
    SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    SDL_Surface* out = target ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    if (out) {
        SDL_Texture* was = SDL_GetRenderTarget(r);
        SDL_Rect clip{};
        SDL_RenderGetClipRect(r, &clip);
        const bool clipped = SDL_RenderIsClipEnabled(r);
        SDL_SetRenderTarget(r, target);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_RenderCopy(r, tex, nullptr, nullptr);
        const bool read = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, out->pixels, out->pitch) == 0;
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(r, was);
        SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
        if (!read) {
            SDL_FreeSurface(out);
            out = nullptr;
        }
    }
    if (target) SDL_DestroyTexture(target);
    return out;
}

// Tints an ARGB8888 surface as the renderer's colour modulation would, and gives the part
// of it that shows (no rect when nothing does).
bool tintAndFindShown(SDL_Surface* s, SDL_Color tint, SDL_Rect& shown) {
    const bool tinted = (tint.r & tint.g & tint.b) != 255;
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y) {
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const Uint32 p = row[x];
            if ((p >> 24) == 0) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            if (!tinted) continue;
            const Uint32 r = ((p >> 16) & 0xff) * tint.r / 255, g = ((p >> 8) & 0xff) * tint.g / 255,
                         b = (p & 0xff) * tint.b / 255;
            row[x] = (p & 0xff000000u) | r << 16 | g << 8 | b;
        }
    }
    shown = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    return x1 >= x0;
}
}  // namespace

RenderContext::Entry RenderContext::makeLook(SDL_Texture* picture, SDL_Point size, SDL_Color tint,
                                             const std::function<void(SDL_Renderer*, SDL_Texture*)>& land) {
    Entry e;
    SDL_Surface* own = readPixels(renderer, picture);
    SDL_Surface* out = own ? SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    SDL_Renderer* soft = out ? SDL_CreateSoftwareRenderer(out) : nullptr;
    SDL_Texture* t = soft ? SDL_CreateTextureFromSurface(soft, own) : nullptr;
    const bool landed = t != nullptr;
    if (t) {
        // The same call as on screen, on a clear surface: without blending, the renderer
        // leaves there exactly the pixels it would blend onto the screen.
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        land(soft, t);
        SDL_RenderFlush(soft);
        SDL_DestroyTexture(t);
    }
    if (soft) SDL_DestroyRenderer(soft);
    if (own) SDL_FreeSurface(own);
    SDL_Rect shown;
    if (landed && tintAndFindShown(out, tint, shown)) {
        if (SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, shown.w, shown.h, 32, SDL_PIXELFORMAT_ARGB8888)) {
            SDL_SetSurfaceBlendMode(out, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(out, &shown, part, nullptr);
            e.tex = toTexture(renderer, part, e.w, e.h);
            e.dx = shown.x;
            e.dy = shown.y;
            ++made_.looksMade;
        }
    }
    if (out) SDL_FreeSurface(out);
    return e;
}

bool RenderContext::roomForLook(size_t bytes) {
    size_t held = 0;
    std::vector<Cache::iterator> unused;
    for (auto it = looks_.begin(); it != looks_.end(); ++it) {
        held += it->second.bytes();
        if (it->second.lastUsed < frame_ - 1) unused.push_back(it);
    }
    // The oldest go first; what the last frame drew stays.
    std::sort(unused.begin(), unused.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
    for (auto it : unused) {
        if (held + bytes <= kLookBytes) break;
        held -= it->second.bytes();
        if (it->second.tex) SDL_DestroyTexture(it->second.tex);
        looks_.erase(it);
    }
    return held + bytes <= kLookBytes;
}

bool RenderContext::drawLook(SDL_Texture* picture, const std::string& pictureKey, const Affine& world, Rect2 d,
                             Color c) {
    const Affine m = screen * world;
    int tw = 0, th = 0;
    SDL_QueryTexture(picture, nullptr, nullptr, &tw, &th);
    const SDL_Color tint = toSdl(c);
    const SDL_Rect src{0, 0, tw, th};
    char landing[96];
    SDL_Point anchor, local{0, 0}, size;
    std::function<void(SDL_Renderer*, SDL_Texture*)> land;
    if (near0(m.b) && near0(m.c)) {
        SDL_Rect dst;
        if (!uprightPixels(m, d, dst)) return true;  // covers no pixel
        const int flip = (m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.d < 0 ? SDL_FLIP_VERTICAL : 0);
        if ((tint.r & tint.g & tint.b) == 255 && flip == SDL_FLIP_NONE && dst.w == tw && dst.h == th) return false;
        std::snprintf(landing, sizeof landing, "\x1fu%dx%d/%d", dst.w, dst.h, flip);
        anchor = {dst.x, dst.y};
        size = {dst.w, dst.h};
        land = [src, size, flip](SDL_Renderer* r, SDL_Texture* t) {
            const SDL_Rect at{0, 0, size.x, size.y};
            if (flip == SDL_FLIP_NONE)
                SDL_RenderCopy(r, t, &src, &at);
            else
                SDL_RenderCopyEx(r, t, &src, &at, 0, nullptr, SDL_RendererFlip(flip));
        };
    } else {
        Turn turn;
        if (!turnOf(m, d, turn)) return false;
        // An untinted quarter turn takes the renderer's exact path, a plain copy already: a
        // copy of it would only cost a frame its making.
        if (std::fmod(turn.angle, 90.0) == 0 && (tint.r & tint.g & tint.b) == 255) return false;
        // The renderer places a turned copy by the whole pixels of its box's corner: the same
        // turn whole pixels away is the same pixels moved.
        std::snprintf(landing, sizeof landing, "\x1ft%a/%a/%a/%d", turn.angle, double(turn.dst.w), double(turn.dst.h),
                      int(turn.flip));
        anchor = {int(turn.dst.x), int(turn.dst.y)};
        const int side = int(std::ceil(std::hypot(turn.dst.w, turn.dst.h))) + 4;
        if (side > kMaxShapePixels) return false;
        local = {(side - int(turn.dst.w)) / 2, (side - int(turn.dst.h)) / 2};
        size = {side, side};
        land = [src, local, turn](SDL_Renderer* r, SDL_Texture* t) {
            const SDL_FRect at{float(local.x), float(local.y), turn.dst.w, turn.dst.h};
            SDL_RenderCopyExF(r, t, &src, &at, turn.angle, nullptr, turn.flip);
        };
    }
    char tintKey[16];
    std::snprintf(tintKey, sizeof tintKey, "\x1f%02x%02x%02x", tint.r, tint.g, tint.b);
    const std::string key = pictureKey + landing + tintKey;
    auto it = looks_.find(key);
    if (it == looks_.end()) {
        // Made only for a landing that holds still a frame: a spin would make one a frame.
        auto seen = landingsSeen_.try_emplace(key, frame_).first;
        if (seen->second >= frame_) return false;
        landingsSeen_.erase(seen);
        if (!roomForLook(size_t(size.x) * size_t(size.y) * 4)) return false;
        Entry e = makeLook(picture, size, tint, land);
        e.dx -= local.x;
        e.dy -= local.y;
        it = looks_.emplace(key, e).first;
    }
    it->second.lastUsed = frame_;
    const Entry& e = it->second;
    if (!e.tex) return false;
    SDL_SetTextureAlphaMod(e.tex, tint.a);
    const SDL_Rect at{anchor.x + e.dx, anchor.y + e.dy, e.w, e.h};
    SDL_RenderCopy(renderer, e.tex, nullptr, &at);
    return true;
}

void RenderContext::drawPicture(const std::string& path, const Affine& world, float w, float h, Color c) {
    const int pw = pixelsOf(w), ph = pixelsOf(h);
    SDL_Texture* tex = imageTextureAt(path, pw, ph);
    if (!tex || c.a <= 0) return;
    const Rect2 d{0, 0, w, h};
    if (!drawLook(tex, pictureKey(path, pw, ph), world, d, c)) drawTexture(tex, world, d, {0, 0, 1, 1}, c);
}

}  // namespace eng
