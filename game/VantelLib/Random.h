#pragma once
// The library's one random generator, so a test can seed it and get the same draws.
#include <cstdint>
#include <random>

namespace VantelLib::Random {

std::mt19937& engine();
void seed(std::uint32_t value);
void seedFromClock();

// A whole number from lo to hi, both included (lo <= hi).
int between(int lo, int hi);

}  // namespace VantelLib::Random
