// The cost of one frame (update and offscreen render) of a scene of about 60 objects, and of
// start-up to the first frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "Start.h"
#include "engine/backend/Backend.h"
#include "engine/backend/Run.h"
#include "engine/app/App.h"
#include "engine/widget/Button.h"

namespace {
std::string benchDataDir() {
    auto d = std::filesystem::temp_directory_path() / "tavrello-bench";
    std::filesystem::create_directories(d);
    return d.string();
}

void buildBusyScene() {
    auto g = eng::newGroup(nullptr);
    for (int i = 0; i < 20; ++i) {
        eng::newImage(g.get(), "graphics/home.png", 40.f + 28 * i, 200, 90, 95);
        auto t = eng::newText(g.get(), "Πίστα: " + std::to_string(i), 40.f + 28 * i, 400, "fonts/grTessivarWriteBook-nGPM", 40);
        t->setFill(0, 0, 1);
        auto r = eng::newRoundedRect(g.get(), 40.f + 28 * i, 600, 120, 60, 12);
        r->setFill(1, 0, 0, 0.5f);
        r->strokeWidth = 4;
    }
    eng::TweenOptions o;
    o.time = 100000;
    eng::app().transitions.to(g, {.x = 300.f}, o);
}

void BM_Frame(benchmark::State& state) {
    eng::App::reset();
    eng::initHeadlessPlatform(TAVRELLO_ASSET_DIR, benchDataDir());
    eng::HeadlessBackend backend;
    buildBusyScene();
    for (auto _ : state) {
        eng::app().step();
        backend.render();
    }
    eng::App::reset();
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

void BM_StartupToFirstFrame(benchmark::State& state) {
    eng::initHeadlessPlatform(TAVRELLO_ASSET_DIR, benchDataDir());
    for (auto _ : state) {
        eng::App::reset();
        eng::HeadlessBackend backend;
        game::start();
        eng::app().step();
        backend.render();
    }
    eng::App::reset();
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
