#pragma once
// The library's random draws, all from the app's one seeded source, so that a seed given to
// the app (or to seed() here) repeats them.
#include <cstdint>
#include <random>

namespace VantelLib::Random {

// The app's generator.
std::mt19937& engine();
void seed(std::uint32_t value);
// A fresh start from the clock, unless the run was given a seed of its own.
void seedFromClock();

// A whole number from lo to hi, both included (lo <= hi).
int between(int lo, int hi);

}  // namespace VantelLib::Random
