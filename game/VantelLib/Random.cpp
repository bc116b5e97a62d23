/*
 * Forwards seeding to the app and draws from its generator by reference, so each draw advances the
 * shared sequence.
 */
#include "VantelLib/Random.h"

#include "engine/app/App.h"

namespace VantelLib::Random {

std::mt19937& engine() { return eng::app().rng(); }

void seed(std::uint32_t value) { eng::app().seedRandom(value); }

void seedFromClock() { eng::app().seedFromClock(); }

int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine()); }

}  // namespace VantelLib::Random
