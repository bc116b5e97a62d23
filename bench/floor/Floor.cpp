/*
 * Draws a flat list of screen items with plain SDL calls, and can write that list to a stream and
 * read it back. prepare takes a plan and finds or builds the textures it needs, keyed by the
 * string that look gives; draw then paints the items in plan order. On a miss, make picks a
 * builder by kind, flips the surface and turns it into a texture. looks_ owns the textures, while
 * textures_ borrows them, one slot per item.
 */
#include "floor/Floor.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

namespace floorbench {

namespace {

// A texture no plan has named for this many frames is let go (moving shapes make new looks).
constexpr int kUnusedFrames = 120;

// ---- the plan as text ----

void put(std::ostream& o, const std::string& s) { o << ' ' << s.size() << ':' << s; }
void put(std::ostream& o, const SDL_Rect& r) { o << ' ' << r.x << ' ' << r.y << ' ' << r.w << ' ' << r.h; }
// A Uint8 streams as a character, so the channels are widened to print as numbers.
void put(std::ostream& o, const SDL_Color& c) {
    o << ' ' << int(c.r) << ' ' << int(c.g) << ' ' << int(c.b) << ' ' << int(c.a);
}
void put(std::ostream& o, const std::vector<SDL_FPoint>& pts) {
    o << ' ' << pts.size();
    for (const auto& p : pts) o << ' ' << p.x << ' ' << p.y;
}

bool get(std::istream& in, std::string& s) {
    size_t n = 0;
    char colon = 0;
    // Text is stored as length, colon, raw bytes, as in "5:a b c", so spaces and line breaks
    // survive. The length is checked before the string grows; over 1 MiB is refused.
    if (!(in >> n) || !in.get(colon) || colon != ':' || n > (size_t(1) << 20)) return false;
    s.resize(n);
    return bool(in.read(s.data(), std::streamsize(n)));
}
bool get(std::istream& in, SDL_Rect& r) { return bool(in >> r.x >> r.y >> r.w >> r.h); }
bool get(std::istream& in, SDL_Color& c) {
    int v[4];
    if (!(in >> v[0] >> v[1] >> v[2] >> v[3])) return false;
    c = {Uint8(v[0]), Uint8(v[1]), Uint8(v[2]), Uint8(v[3])};
    return true;
}
bool get(std::istream& in, std::vector<SDL_FPoint>& pts) {
    size_t n = 0;
    if (!(in >> n) || n > 100000) return false;
    pts.resize(n);
    for (auto& p : pts)
        if (!(in >> p.x >> p.y)) return false;
    return true;
}

// ---- pixels ----

SDL_Surface* newSurface(int w, int h) {
    // Filling with 0 gives transparent black, so pixels that a shape's outline does not cover stay
    // see-through.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) SDL_FillRect(s, nullptr, 0);
    return s;
}

Uint32* row(SDL_Surface* s, int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch); }

// To w x h, filtered: halved while twice too large (each halving averages 2 x 2 pixels), then
// stretched to the size. Takes the surface.
SDL_Surface* resize(SDL_Surface* cur, int w, int h) {
    while (cur && (cur->w != w || cur->h != h)) {
        // Each axis goes its own way and never drops below its target: 1000 wide to 300 goes 500,
        // then 300. The target must be at least 1, since newSurface makes nothing smaller and the
        // loop would not end; prepare skips such items.
        const int nw = cur->w >= 2 * w ? cur->w / 2 : w, nh = cur->h >= 2 * h ? cur->h / 2 : h;
        SDL_Surface* next = newSurface(nw, nh);
        if (!next || SDL_SoftStretchLinear(cur, nullptr, next, nullptr) != 0) {
            if (next) SDL_FreeSurface(next);
            break;
        }
        SDL_FreeSurface(cur);
        cur = next;
    }
    return cur;
}

// Multiplies the colour channels and keeps alpha: 200 under a tint of 128 becomes 200 * 128 / 255
// = 100.
void tint(SDL_Surface* s, SDL_Color c) {
    if (c.r == 255 && c.g == 255 && c.b == 255) return;
    for (int y = 0; y < s->h; ++y)
        for (Uint32* p = row(s, y); p < row(s, y) + s->w; ++p) {
            const Uint32 v = *p;
            const Uint32 r = ((v >> 16) & 255) * c.r / 255, g = ((v >> 8) & 255) * c.g / 255, b = (v & 255) * c.b / 255;
            *p = (v & 0xff000000u) | r << 16 | g << 8 | b;
        }
}

void flip(SDL_Surface* s, bool x, bool y) {
    if (x)
        for (int j = 0; j < s->h; ++j) std::reverse(row(s, j), row(s, j) + s->w);
    if (y)
        for (int j = 0; j < s->h / 2; ++j) std::swap_ranges(row(s, j), row(s, j) + s->w, row(s, s->h - 1 - j));
}

// Fills a closed outline (even-odd, sampled at pixel centres), writing the colour as it is.
void fillOutline(SDL_Surface* s, const SDL_FPoint* pts, size_t n, SDL_Color c) {
    // Alpha 0 means not drawn: writing it would wipe out the fill beneath a stroke.
    if (n < 3 || c.a == 0) return;
    const Uint32 v = Uint32(c.a) << 24 | Uint32(c.r) << 16 | Uint32(c.g) << 8 | c.b;
    std::vector<float> xs;
    for (int y = 0; y < s->h; ++y) {
        const float yc = float(y) + 0.5f;
        xs.clear();
        for (size_t i = 0; i < n; ++i) {
            // The modulo joins the last point to the first. An edge includes its upper end but not
            // its lower one, so a row through a corner still gets an even number of crossings.
            // Level edges never match, which keeps the division below from dividing by zero.
            const SDL_FPoint a = pts[i], b = pts[(i + 1) % n];
            if ((a.y <= yc && yc < b.y) || (b.y <= yc && yc < a.y))
                xs.push_back(a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            // A pixel is filled when its centre lies between the crossings: from 1.2 to 3.7,
            // ceil(0.7) = 1 and ceil(3.2) = 4 give pixels 1 to 3. A centre on the left crossing is
            // in, one on the right is out.
            const int x0 = std::max(0, int(std::ceil(xs[i] - 0.5f)));
            const int x1 = std::min(s->w, int(std::ceil(xs[i + 1] - 0.5f)));
            std::fill(row(s, y) + std::min(x0, s->w), row(s, y) + std::max(x0, x1), v);
        }
    }
}

SDL_Texture* toTexture(SDL_Renderer* r, SDL_Surface* s) {
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

}  // namespace

// The cache key: items with the same string share one texture, so whatever changes the built
// pixels has to go in here. Position, angle and clip stay out, which lets a moving item keep its
// texture.
std::string FloorItem::look() const {
    std::ostringstream o;
    o << int(kind) << ' ' << texW << ' ' << texH << ' ' << flipX << flipY;
    switch (kind) {
        case Kind::Picture:
            put(o, source);
            put(o, frame);
            // Alpha is fixed at 255 because draw applies it, so a fading picture keeps one
            // texture.
            put(o, SDL_Color{colour.r, colour.g, colour.b, 255});
            break;
        case Kind::Text:
            put(o, source);
            o << ' ' << fontPixels;
            put(o, text);
            put(o, SDL_Color{colour.r, colour.g, colour.b, 255});
            break;
        case Kind::Shape:
            put(o, outline);
            put(o, strokeQuads);
            put(o, fill);
            put(o, stroke);
            break;
        default: return {};
    }
    return o.str();
}

// readPlan takes the fields back by position, so a field added or moved here has to be added or
// moved there too.
void writePlan(std::ostream& out, const FloorPlan& plan) {
    put(out, plan.background);
    out << '\n' << plan.items.size() << '\n';
    for (const auto& it : plan.items) {
        out << int(it.kind);
        put(out, it.clip);
        put(out, it.dst);
        out << ' ' << it.turned << ' ' << it.turnedDst.x << ' ' << it.turnedDst.y << ' ' << it.turnedDst.w << ' '
            << it.turnedDst.h << ' ' << it.angle << ' ' << it.texW << ' ' << it.texH;
        put(out, it.colour);
        put(out, it.source);
        put(out, it.frame);
        out << ' ' << it.fontPixels;
        put(out, it.text);
        out << ' ' << it.flipX << ' ' << it.flipY;
        put(out, it.outline);
        put(out, it.strokeQuads);
        put(out, it.fill);
        put(out, it.stroke);
        out << ' ' << it.opaque.size();
        for (const auto& r : it.opaque) put(out, r);
        out << ' ' << it.triangles.size();
        for (const auto& v : it.triangles) {
            out << ' ' << v.position.x << ' ' << v.position.y;
            put(out, v.color);
        }
        out << '\n';
    }
}

bool readPlan(std::istream& in, FloorPlan& plan) {
    size_t n = 0;
    if (!get(in, plan.background) || !(in >> n) || n > 1000000) return false;
    plan.items.assign(n, {});
    for (auto& it : plan.items) {
        int kind = 0;
        size_t count = 0;
        if (!(in >> kind) || kind < 0 || kind > int(FloorItem::Kind::Geometry)) return false;
        it.kind = FloorItem::Kind(kind);
        if (!get(in, it.clip) || !get(in, it.dst)) return false;
        if (!(in >> it.turned >> it.turnedDst.x >> it.turnedDst.y >> it.turnedDst.w >> it.turnedDst.h >> it.angle >>
              it.texW >> it.texH))
            return false;
        if (!get(in, it.colour) || !get(in, it.source) || !get(in, it.frame) || !(in >> it.fontPixels) ||
            !get(in, it.text) || !(in >> it.flipX >> it.flipY) || !get(in, it.outline) || !get(in, it.strokeQuads) ||
            !get(in, it.fill) || !get(in, it.stroke) || !(in >> count) || count > 100000)
            return false;
        it.opaque.resize(count);
        for (auto& r : it.opaque)
            if (!get(in, r)) return false;
        if (!(in >> count) || count > 1000000) return false;
        it.triangles.resize(count);
        for (auto& v : it.triangles)
            if (!(in >> v.position.x >> v.position.y) || !get(in, v.color)) return false;
    }
    return true;
}

// SDL destroys a renderer's textures along with it, so a Floor has to go before its renderer, as
// the inner block in floorStartSeconds arranges.
Floor::~Floor() {
    for (auto& [k, e] : looks_)
        if (e.tex) SDL_DestroyTexture(e.tex);
    if (TTF_WasInit())
        for (auto& [k, f] : fonts_)
            if (f) TTF_CloseFont(f);
}

TTF_Font* Floor::font(const std::string& file, int pixels) {
    // An open font has one size, so the size is part of the key. A failed open is stored as null
    // and not tried again.
    auto key = std::make_pair(file, pixels);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    if (!TTF_WasInit()) TTF_Init();
    return fonts_[key] = TTF_OpenFont(file.c_str(), pixels);
}

SDL_Surface* Floor::picture(const FloorItem& it) {
    SDL_Surface* loaded = IMG_Load(it.source.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (s && it.frame.w > 0 && it.frame.h > 0) {
        SDL_Surface* part = newSurface(it.frame.w, it.frame.h);
        // A straight copy: blending a half-clear pixel onto transparent black would halve its
        // colour.
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        if (part) SDL_BlitSurface(s, &it.frame, part, nullptr);
        SDL_FreeSurface(s);
        s = part;
    }
    s = resize(s, it.texW, it.texH);
    if (s) tint(s, it.colour);
    return s;
}

SDL_Surface* Floor::text(const FloorItem& it) {
    TTF_Font* f = font(it.source, it.fontPixels);
    if (!f || it.text.empty()) return nullptr;
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, it.text.c_str(), {it.colour.r, it.colour.g, it.colour.b, 255});
    if (!s) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return resize(argb, it.texW, it.texH);
}

SDL_Surface* Floor::shape(const FloorItem& it) {
    SDL_Surface* s = newSurface(it.texW, it.texH);
    if (!s) return nullptr;
    fillOutline(s, it.outline.data(), it.outline.size(), it.fill);
    // Four points make one quad; a remainder under four is left out. Strokes replace the fill's
    // pixels, so a translucent stroke does not mix with the fill, nor do overlapping quads add up.
    for (size_t i = 0; i + 4 <= it.strokeQuads.size(); i += 4) fillOutline(s, &it.strokeQuads[i], 4, it.stroke);
    return s;
}

SDL_Texture* Floor::make(const FloorItem& it) {
    SDL_Surface* s = nullptr;
    switch (it.kind) {
        case FloorItem::Kind::Picture: s = picture(it); break;
        case FloorItem::Kind::Text: s = text(it); break;
        case FloorItem::Kind::Shape: s = shape(it); break;
        default: return nullptr;
    }
    if (!s) return nullptr;
    // Flipped here and not at drawing, which is why the flips are part of the look.
    flip(s, it.flipX, it.flipY);
    ++made_;
    return toTexture(r_, s);
}

void Floor::prepare(FloorPlan plan) {
    ++prepared_;
    plan_ = std::move(plan);
    textures_.assign(plan_.items.size(), nullptr);
    for (size_t i = 0; i < plan_.items.size(); ++i) {
        const auto& it = plan_.items[i];
        if (it.kind == FloorItem::Kind::Box || it.kind == FloorItem::Kind::Geometry || it.texW <= 0 || it.texH <= 0)
            continue;
        // Builds only when the look is new. A failed build leaves a null entry that counts as
        // known, so it is not repeated every frame.
        auto [e, fresh] = looks_.try_emplace(it.look());
        if (fresh) e->second.tex = make(it);
        e->second.lastUsed = prepared_;
        textures_[i] = e->second.tex;
    }
    for (auto e = looks_.begin(); e != looks_.end();) {
        // A look last used at call 10 survives call 130 and goes at 131. Those this plan names
        // have age 0, so textures_ keeps no pointer to a destroyed texture.
        if (prepared_ - e->second.lastUsed > kUnusedFrames) {
            if (e->second.tex) SDL_DestroyTexture(e->second.tex);
            e = looks_.erase(e);
        } else {
            ++e;
        }
    }
}

// Upright, 1:1: where the texture is wholly opaque it is written without blending. The
// texture is cut along the edges of its opaque boxes; each cell is copied in its own mode,
// neighbours of one mode in a row together.
void Floor::copy(const FloorItem& it, SDL_Texture* tex) {
    // With the item's alpha below 255 even the opaque boxes let the background through, so
    // everything is blended.
    if (it.opaque.empty() || it.colour.a < 255) {
        SDL_RenderCopy(r_, tex, nullptr, &it.dst);
        return;
    }
    // A 100 x 40 texture with an opaque box from x 10 to 90 over its full height gives xs 0, 10,
    // 90, 100 and ys 0, 40: three cells, the middle one written without blending.
    std::vector<int> xs{0, it.texW}, ys{0, it.texH};
    for (const auto& o : it.opaque) {
        xs.insert(xs.end(), {std::clamp(o.x, 0, it.texW), std::clamp(o.x + o.w, 0, it.texW)});
        ys.insert(ys.end(), {std::clamp(o.y, 0, it.texH), std::clamp(o.y + o.h, 0, it.texH)});
    }
    for (auto* v : {&xs, &ys}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    auto opaqueAt = [&](int x, int y) {
        for (const auto& o : it.opaque)
            if (x >= o.x && x < o.x + o.w && y >= o.y && y < o.y + o.h) return true;
        return false;
    };
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
        size_t i = 0;
        while (i + 1 < xs.size()) {
            // No box edge runs through a cell, so its top left pixel speaks for all of it.
            const bool solid = opaqueAt(xs[i], ys[j]);
            size_t k = i + 1;
            while (k + 1 < xs.size() && opaqueAt(xs[k], ys[j]) == solid) ++k;
            const SDL_Rect src{xs[i], ys[j], xs[k] - xs[i], ys[j + 1] - ys[j]};
            const SDL_Rect dst{it.dst.x + src.x, it.dst.y + src.y, src.w, src.h};
            SDL_SetTextureBlendMode(tex, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_RenderCopy(r_, tex, &src, &dst);
            i = k;
        }
    }
    // Items of the same look share this texture, and the turned copy in draw sets no mode itself.
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
}

void Floor::draw() {
    SDL_RenderSetClipRect(r_, nullptr);
    const SDL_Color bg = plan_.background;
    SDL_SetRenderDrawColor(r_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(r_);
    // No real clip has a negative size, so the first item sets its own; later ones do so only on a
    // change.
    SDL_Rect clip{-1, -1, -1, -1};
    for (size_t i = 0; i < plan_.items.size(); ++i) {
        const FloorItem& it = plan_.items[i];
        if (!SDL_RectEquals(&clip, &it.clip)) {
            clip = it.clip;
            SDL_RenderSetClipRect(r_, &clip);
        }
        const SDL_Color c = it.colour;
        switch (it.kind) {
            case FloorItem::Kind::Box:
                SDL_SetRenderDrawBlendMode(r_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
                SDL_RenderFillRect(r_, &it.dst);
                break;
            case FloorItem::Kind::Geometry:
                SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
                SDL_RenderGeometry(r_, nullptr, it.triangles.data(), int(it.triangles.size()), nullptr, 0);
                break;
            default:
                SDL_Texture* tex = textures_[i];
                if (!tex) break;
                // The value stays on the texture, which other items may share, so it is set before
                // each copy.
                SDL_SetTextureAlphaMod(tex, c.a);
                if (it.turned)
                    SDL_RenderCopyExF(r_, tex, nullptr, &it.turnedDst, it.angle, nullptr, SDL_FLIP_NONE);
                else
                    copy(it, tex);
        }
    }
    // SDL may batch its commands; the flush makes the drawing happen inside this call, before
    // floorStartSeconds reads its clock.
    SDL_RenderFlush(r_);
}

}  // namespace floorbench
