#include "engine/display/Render.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Paths.h"
#include "engine/display/Image.h"
#include "engine/display/Object.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"

namespace eng {

namespace {
// Textures cannot be unbounded; a line wider than this is cut when drawn.
constexpr int kMaxLinePixels = 4096;
constexpr int kTextEvictFrames = 120;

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
// Makes a blending texture of a surface and frees the surface.
SDL_Texture* toTexture(SDL_Renderer* r, SDL_Surface* s, int& w, int& h) {
    SDL_Texture* tex = SDL_CreateTextureFromSurface(r, s);
    w = s->w;
    h = s->h;
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(s);
    return tex;
}
}  // namespace

RenderContext::~RenderContext() {
    for (auto& [k, e] : images_)
        if (e.tex) SDL_DestroyTexture(e.tex);
    for (auto& [k, e] : texts_)
        if (e.tex) SDL_DestroyTexture(e.tex);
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
        Vec2 q[4] = {{a.x - ex + nx, a.y - ey + ny}, {b.x + ex + nx, b.y + ey + ny},
                     {b.x + ex - nx, b.y + ey - ny}, {a.x - ex - nx, a.y - ey - ny}};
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

void RenderContext::drawTexture(SDL_Texture* tex, const Affine& world, Rect2 d, Rect2 uv, Color c) {
    if (!tex || c.a <= 0) return;
    Affine m = screen * world;
    SDL_Color col = toSdl(c);
    Vec2 p[4] = {m.apply(d.xMin, d.yMin), m.apply(d.xMax, d.yMin), m.apply(d.xMax, d.yMax), m.apply(d.xMin, d.yMax)};
    SDL_Vertex v[4] = {{{p[0].x, p[0].y}, col, {uv.xMin, uv.yMin}},
                       {{p[1].x, p[1].y}, col, {uv.xMax, uv.yMin}},
                       {{p[2].x, p[2].y}, col, {uv.xMax, uv.yMax}},
                       {{p[3].x, p[3].y}, col, {uv.xMin, uv.yMax}}};
    int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, tex, v, 4, idx, 6);
}

SDL_Texture* RenderContext::imageTexture(const std::string& path, int* w, int* h) {
    auto it = images_.find(path);
    if (it == images_.end()) {
        ImageEntry e;
        if (SDL_Surface* s = IMG_Load(Paths::asset(path).c_str())) e.tex = toTexture(renderer, s, e.w, e.h);
        it = images_.emplace(path, e).first;
    }
    if (w) *w = it->second.w;
    if (h) *h = it->second.h;
    return it->second.tex;
}

SDL_Texture* RenderContext::textTexture(const std::string& fontPath, int pixelSize, const std::string& line, int* w,
                                        int* h) {
    std::string key = fontPath + '\x1f' + std::to_string(pixelSize) + '\x1f' + line;
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TextEntry e;
        if (TTF_Font* f = openFont(fontPath, pixelSize)) {
            std::string shown = line;
            int extent = 0, count = 0;
            if (TTF_MeasureUTF8(f, line.c_str(), kMaxLinePixels, &extent, &count) == 0 &&
                count < int(line.size())) {
                // count is in characters; walk the UTF-8 bytes to cut there.
                size_t bytes = 0;
                for (int ch = 0; ch < count && bytes < line.size(); ++ch) {
                    ++bytes;
                    while (bytes < line.size() && (Uint8(line[bytes]) & 0xC0) == 0x80) ++bytes;
                }
                shown = line.substr(0, bytes);
            }
            if (!shown.empty())
                if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, shown.c_str(), {255, 255, 255, 255}))
                    e.tex = toTexture(renderer, s, e.w, e.h);
        }
        it = texts_.emplace(key, e).first;
    }
    it->second.lastUsed = frame_;
    *w = it->second.w;
    *h = it->second.h;
    return it->second.tex;
}

void RenderContext::endFrame() {
    ++frame_;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kTextEvictFrames) {
            if (it->second.tex) SDL_DestroyTexture(it->second.tex);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

void RenderContext::drawTree(DisplayObject& root) { draw(root, Affine{}, 1.f, nullptr); }

void RenderContext::draw(DisplayObject& obj, const Affine& parentWorld, float parentAlpha, const SDL_Rect* clip) {
    if (!obj.isVisible) return;
    float alpha = parentAlpha * obj.alpha;
    if (alpha <= 0) return;
    Affine world = parentWorld * obj.localTransform();
    if (auto* d = dynamic_cast<Drawable*>(&obj)) {
        d->draw(*this, world, std::min(alpha, 1.f));
        return;
    }
    auto* g = dynamic_cast<Group*>(&obj);
    if (!g) return;
    SDL_Rect myClip;
    const SDL_Rect* childClip = clip;
    if (obj.kind() == Kind::Container) {
        Rect2 b = obj.localBox();
        Affine m = screen * world;
        Vec2 p[4] = {m.apply(b.xMin, b.yMin), m.apply(b.xMax, b.yMin), m.apply(b.xMax, b.yMax), m.apply(b.xMin, b.yMax)};
        float x0 = p[0].x, y0 = p[0].y, x1 = p[0].x, y1 = p[0].y;
        for (auto& q : p) {
            x0 = std::min(x0, q.x); y0 = std::min(y0, q.y);
            x1 = std::max(x1, q.x); y1 = std::max(y1, q.y);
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
    auto kids = g->children();
    for (auto& c : kids) draw(*c, world, alpha, childClip);
    if (obj.kind() == Kind::Container) SDL_RenderSetClipRect(renderer, clip);
}

}  // namespace eng
