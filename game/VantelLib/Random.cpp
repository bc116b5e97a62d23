#include "VantelLib/Random.h"

#include <chrono>

namespace VantelLib::Random {

std::mt19937& engine() {
    static std::mt19937 gen{5489u};
    return gen;
}

void seed(std::uint32_t value) { engine().seed(value); }

void seedFromClock() {
    auto now = std::chrono::system_clock::now().time_since_epoch().count();
    engine().seed(static_cast<std::uint32_t>(now));
}

int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine()); }

}  // namespace VantelLib::Random
