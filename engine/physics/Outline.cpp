// The outline of a picture's opaque pixels, for bodies shaped like their image.
#include <SDL.h>
#include <SDL_image.h>

#include <map>

#include "engine/core/Paths.h"
#include "engine/physics/Hull.h"
#include "engine/physics/Physics.h"

namespace eng {

// Only the outermost opaque pixels of each row can lie on a convex hull, so a row adds four points
// at most, however wide it is. Coordinates are pixels with y down. A picture with no opaque pixel
// gives an empty hull but its real size.
std::vector<Vec2> Physics::traceOutline(const std::string& assetPath, int* imageW, int* imageH) {
    struct Traced {
        std::vector<Vec2> hull;
        int w = 0, h = 0;
    };
    static std::map<std::string, Traced> cache;  // pure data, safe across App resets
    std::string full = Paths::asset(assetPath);
    auto it = cache.find(full);
    if (it == cache.end()) {
        Traced t;
        if (SDL_Surface* s = IMG_Load(full.c_str())) {
            // In RGBA32 the bytes lie in the order R, G, B, A on any machine, so alpha is byte 3
            // of each pixel below.
            if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0)) {
                t.w = rgba->w;
                t.h = rgba->h;
                std::vector<Vec2> pts;
                SDL_LockSurface(rgba);
                for (int y = 0; y < rgba->h; ++y) {
                    // Rows are pitch bytes apart, which can be more than 4 * w.
                    auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
                    int lo = -1, hi = -1;
                    for (int x = 0; x < rgba->w; ++x)
                        if (row[x * 4 + 3] >= 128) {
                            if (lo < 0) lo = x;
                            hi = x;
                        }
                    if (lo < 0) continue;
                    float cx = rgba->w / 2.f, cy = rgba->h / 2.f;
                    pts.push_back({lo - cx, y - cy});
                    pts.push_back({lo - cx, y + 1 - cy});
                    // hi + 1 is the right edge of the last pixel: in a picture 4 wide with pixels
                    // 1 and 2 opaque, x runs from -1 to 1.
                    pts.push_back({hi + 1 - cx, y - cy});
                    pts.push_back({hi + 1 - cx, y + 1 - cy});
                }
                SDL_UnlockSurface(rgba);
                t.hull = geometry::convexHull(pts);
                SDL_FreeSurface(rgba);
            }
            SDL_FreeSurface(s);
        }
        // A failed load is stored too, with size 0 and no hull, so a bad path isn't read from disk
        // again on each call.
        it = cache.emplace(full, std::move(t)).first;
    }
    if (imageW) *imageW = it->second.w;
    if (imageH) *imageH = it->second.h;
    return it->second.hull;
}

}  // namespace eng
