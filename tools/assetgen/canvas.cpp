/*
 * Draws filled paths and images into an oversampled float buffer and averages that down to an RGBA
 * surface. fill() and blit() take design units, turn them into samples with k_ and hand each
 * covered sample to blend(), so later calls paint over earlier ones. The buffer holds colours
 * premultiplied by alpha, while Paint and Color carry plain ones; blend() and resolve() convert at
 * the two ends. resolve() only reads the buffer, so drawing can go on after it.
 */
#include "tools/assetgen/canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen {

// Blends linearly from top to bottom and holds the end colours outside the range. With y0 = 10 and
// y1 = 30, y = 15 gives t = 0.25. An empty or reversed range returns top, which also avoids
// dividing by zero.
Color Paint::at(double y) const {
    if (!gradient || y1 <= y0) return top;
    float t = static_cast<float>(std::clamp((y - y0) / (y1 - y0), 0.0, 1.0));
    return {top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
            top.a + (bottom.a - top.a) * t};
}

// Rounds to whole output pixels before multiplying by ss, so resolve() can split the buffer into
// full blocks. A width of 10.3 with scale 2 and ss 4 gives 21 pixels and 84 samples, with k_ = 8.
// The zeroed buffer starts fully transparent.
Canvas::Canvas(double width, double height, int scale, int ss)
    : pw_(static_cast<int>(std::lround(width * scale)) * ss), ph_(static_cast<int>(std::lround(height * scale)) * ss),
      k_(static_cast<double>(scale) * ss), ss_(ss), px_(static_cast<size_t>(pw_) * ph_ * 4, 0.0f) {}

// Paints c over what is there. Red at alpha 0.5 on opaque blue leaves (0.5, 0, 0.5, 1). idx counts
// samples, not floats, and is not checked here: the callers clip to the buffer first.
void Canvas::blend(int idx, Color c) {
    float* p = &px_[static_cast<size_t>(idx) * 4];
    float inv = 1.0f - c.a;
    p[0] = c.r * c.a + p[0] * inv;
    p[1] = c.g * c.a + p[1] * inv;
    p[2] = c.b * c.a + p[2] * inv;
    p[3] = c.a + p[3] * inv;
}

// Fills by scanline with the nonzero winding rule. Contours are closed implicitly by an edge from
// the last point to the first.
void Canvas::fill(const Path& path, const Paint& paint) {
    struct Edge {
        double x0, y0, x1, y1;
        int dir;
    };
    std::vector<Edge> edges;
    double ymin = 1e18, ymax = -1e18;
    for (const Contour& c : path) {
        for (size_t i = 0; i < c.size(); ++i) {
            Pt a{c[i].x * k_, c[i].y * k_}, b{c[(i + 1) % c.size()].x * k_, c[(i + 1) % c.size()].y * k_};
            // A horizontal edge crosses no scanline and would divide by zero in the crossing
            // formula.
            if (a.y == b.y) continue;
            int dir = a.y < b.y ? 1 : -1;
            // Edges are stored from top to bottom; dir keeps the original direction for the
            // winding count.
            if (dir < 0) std::swap(a, b);
            edges.push_back({a.x, a.y, b.x, b.y, dir});
            ymin = std::min(ymin, a.y);
            ymax = std::max(ymax, b.y);
        }
    }
    if (edges.empty()) return;
    int row0 = std::max(0, static_cast<int>(std::floor(ymin))),
        row1 = std::min(ph_ - 1, static_cast<int>(std::ceil(ymax)));
    std::vector<std::pair<double, int>> xs;
    for (int row = row0; row <= row1; ++row) {
        double sy = row + 0.5;
        xs.clear();
        // The range includes the upper end and excludes the lower one, so a vertex shared by two
        // edges on a scanline is not counted twice.
        for (const Edge& e : edges)
            if (sy >= e.y0 && sy < e.y1) xs.push_back({e.x0 + (sy - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0), e.dir});
        std::sort(xs.begin(), xs.end());
        Color c = paint.at(sy / k_);
        int winding = 0;
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            winding += xs[i].second;
            // Winding 0 means outside. An inner contour running the opposite way brings 1 back to
            // 0 and leaves a hole.
            if (winding == 0) continue;
            // Takes the samples whose centres lie from the left crossing up to, but not including,
            // the right one. Crossings at 2.3 and 5.5 give columns 2 to 4; the centre at 5.5 is
            // left to a neighbouring shape, so a shared edge is not painted twice.
            int from = std::max(0, static_cast<int>(std::ceil(xs[i].first - 0.5)));
            int to = std::min(pw_ - 1, static_cast<int>(std::ceil(xs[i + 1].first - 0.5)) - 1);
            for (int col = from; col <= to; ++col) blend(row * pw_ + col, c);
        }
    }
}

// Returns a new surface that the caller must free; the input stays untouched.
SDL_Surface* toRGBA32(SDL_Surface* s) {
    SDL_Surface* out = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!out) throw std::runtime_error(std::string("surface conversion: ") + SDL_GetError());
    return out;
}

// Expects four bytes per pixel in RGBA order, as toRGBA32() delivers. Positions outside repeat the
// border pixel, which blit() relies on at the image edges.
Color pixelAt(SDL_Surface* s, int x, int y) {
    x = std::clamp(x, 0, s->w - 1);
    y = std::clamp(y, 0, s->h - 1);
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// Stretches the whole image over the w by h rectangle with bilinear sampling and multiplies it by
// tint, alpha included.
void Canvas::blit(SDL_Surface* src, double x, double y, double w, double h, Color tint) {
    if (w <= 0 || h <= 0) return;
    SDL_Surface* s = toRGBA32(src);
    int c0 = std::max(0, static_cast<int>(std::floor(x * k_))),
        c1 = std::min(pw_ - 1, static_cast<int>(std::ceil((x + w) * k_)));
    int r0 = std::max(0, static_cast<int>(std::floor(y * k_))),
        r1 = std::min(ph_ - 1, static_cast<int>(std::ceil((y + h) * k_)));
    for (int row = r0; row <= r1; ++row) {
        // Maps the sample's centre to image rows, where whole numbers are pixel centres. With k_ =
        // 4, y = 0, h = 10 and an image 20 high, row 7 gives 3.25: rows 3 and 4, weighted 0.75 and
        // 0.25.
        double v = ((row + 0.5) / k_ - y) / h * s->h - 0.5;
        if (v < -0.5 || v > s->h - 0.5) continue;
        int vy = static_cast<int>(std::floor(v));
        float fy = static_cast<float>(v - vy);
        for (int col = c0; col <= c1; ++col) {
            double u = ((col + 0.5) / k_ - x) / w * s->w - 0.5;
            if (u < -0.5 || u > s->w - 0.5) continue;
            int ux = static_cast<int>(std::floor(u));
            float fx = static_cast<float>(u - ux);
            // Interpolate premultiplied so transparent neighbours don't bleed their colour.
            float acc[4] = {0, 0, 0, 0};
            const float wts[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
            const int dx[4] = {0, 1, 0, 1}, dy[4] = {0, 0, 1, 1};
            for (int i = 0; i < 4; ++i) {
                Color p = pixelAt(s, ux + dx[i], vy + dy[i]);
                acc[0] += p.r * p.a * wts[i];
                acc[1] += p.g * p.a * wts[i];
                acc[2] += p.b * p.a * wts[i];
                acc[3] += p.a * wts[i];
            }
            // Nothing visible here, and the next step divides by this alpha.
            if (acc[3] <= 0) continue;
            // Divides the alpha out again because blend() expects a plain colour and multiplies by
            // alpha itself.
            Color c{acc[0] / acc[3] * tint.r, acc[1] / acc[3] * tint.g, acc[2] / acc[3] * tint.b, acc[3] * tint.a};
            blend(row * pw_ + col, c);
        }
    }
    SDL_FreeSurface(s);
}

// Averages each block of ss_ by ss_ samples into one pixel. The caller owns the returned surface.
SDL_Surface* Canvas::resolve() const {
    int w = pw_ / ss_, h = ph_ / ss_;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) throw std::runtime_error(std::string("surface: ") + SDL_GetError());
    float n = static_cast<float>(ss_ * ss_);
    for (int y = 0; y < h; ++y) {
        Uint8* line = static_cast<Uint8*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < w; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (int sy = 0; sy < ss_; ++sy)
                for (int sx = 0; sx < ss_; ++sx) {
                    const float* p = &px_[(static_cast<size_t>(y * ss_ + sy) * pw_ + x * ss_ + sx) * 4];
                    for (int i = 0; i < 4; ++i) acc[i] += p[i];
                }
            float a = acc[3] / n;
            Uint8* o = line + x * 4;
            // Dividing by the summed alpha, not by n, undoes the premultiplication. With ss_ = 2
            // and one opaque red sample among four, the pixel keeps red at 255 and gets alpha 64
            // rather than turning dark.
            for (int i = 0; i < 3; ++i)
                o[i] = a > 0 ? static_cast<Uint8>(std::lround(std::clamp(acc[i] / acc[3], 0.0f, 1.0f) * 255)) : 0;
            o[3] = static_cast<Uint8>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255));
        }
    }
    return out;
}

}  // namespace assetgen
