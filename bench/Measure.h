#pragma once
// What the bench's rows share: the median of a run's times, and how far two screens are apart.
#include <SDL.h>

#include <vector>

namespace bench {

// Two screens' pixels count as differing where a channel is off by more than this.
inline constexpr int kPixelTolerance = 32;

double median(std::vector<double> v);
// The share of pixels where two screens of one size differ (1 when the sizes differ or a
// screen is missing).
double differingShare(const SDL_Surface* a, const SDL_Surface* b);

}  // namespace bench

// Usage:
//     const double ms = bench::median(frameTimes) * 1e3;
//     const double off = bench::differingShare(gameShot, floorShot);
