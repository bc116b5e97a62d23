// Texture memory of the title menu and of each of levels 1-115 entered in turn and drawn, as a
// player going through the game holds it.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "BenchGame.h"
#include "Start.h"
#include "engine/app/App.h"
#include "engine/backend/Backend.h"

namespace {

constexpr int kLevels = 115;
// A few seconds on each level, as a player spends at least.
constexpr int kSecondsPerLevel = 3;

void BM_TextureMemoryLevels1to115(benchmark::State& state) {
    for (auto _ : state) {
        bench::freshGame();
        eng::HeadlessBackend backend;
        game::start();
        bench::stepToMenu();
        for (int i = 0; i < 3; ++i) backend.render();
        const double menu = double(backend.context().textureBytes()) / 1e6;
        double first = 0, peak = 0, low = 1e9, high = 0;
        int peakLevel = 0;
        for (int n = 1; n <= kLevels; ++n) {
            bench::enterLevel(n);
            for (int i = 0; i < kSecondsPerLevel * 60; ++i) {
                eng::app().step();
                backend.render();
            }
            const double mb = double(backend.context().textureBytes()) / 1e6;
            if (n == 1) first = mb;
            if (mb > peak) {
                peak = mb;
                peakLevel = n;
            }
            if (n > 1) {
                low = std::min(low, mb);
                high = std::max(high, mb);
            }
        }
        state.counters["menu_MB"] = menu;
        state.counters["level1_MB"] = first;
        state.counters["peak_MB"] = peak;
        state.counters["peak_level"] = peakLevel;
        state.counters["levels2to115_min_MB"] = low;
        state.counters["levels2to115_max_MB"] = high;
    }
    eng::App::reset();
}

}  // namespace

BENCHMARK(BM_TextureMemoryLevels1to115)->Unit(benchmark::kMillisecond)->Iterations(1);
