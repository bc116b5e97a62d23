/*
 * Boils a run down to single figures: the middle of a list of times, and the fraction of pixels in
 * which two surfaces visibly disagree.
 */
#include "Measure.h"

#include <algorithm>
#include <cstdlib>

namespace bench {

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    // Only the middle element has to land in its place, so no full sort is needed; {4, 1, 3, 2}
    // gives 3, the upper of the middle two.
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

double differingShare(const SDL_Surface* a, const SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h || a->w == 0 || a->h == 0) return 1;
    SDL_Surface* pa = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(a), SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* pb = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(b), SDL_PIXELFORMAT_ARGB8888, 0);
    // Stays 1 when a conversion fails.
    double share = 1;
    if (pa && pb) {
        size_t off = 0;
        for (int y = 0; y < pa->h; ++y) {
            auto* ra = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pa->pixels) + y * pa->pitch);
            auto* rb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pb->pixels) + y * pb->pitch);
            for (int x = 0; x < pa->w; ++x)
                for (int shift : {0, 8, 16})
                    if (std::abs(int((ra[x] >> shift) & 255) - int((rb[x] >> shift) & 255)) > kPixelTolerance) {
                        ++off;
                        // A pixel off in several channels still counts once.
                        break;
                    }
        }
        share = double(off) / (double(pa->w) * double(pa->h));
    }
    if (pa) SDL_FreeSurface(pa);
    if (pb) SDL_FreeSurface(pb);
    return share;
}

}  // namespace bench
