// Two frame goals that a frame's mean cost does not show:
//   - a still screen is not redrawn: the real window loop (SDL's dummy video driver) left on
//     the title menu presents nothing after its first frame (goal: 0 presents a second);
//   - a level change has no long frame: entering a level with the win box's fade, no frame
//     (update + draw, software renderer at 640 x 960, paced at 60 a second as in play) costs
//     more than twice a steady frame (the median frame of the dearer of the two levels at
//     rest, paced the same way: a frame after a wait finds less of its memory at hand than
//     one of a tight loop; goal: worst <= 2 x).
// Each prints its figures and whether the goal holds.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "BenchGame.h"
#include "Measure.h"
#include "Start.h"
#include "engine/app/App.h"
#include "engine/backend/Backend.h"
#include "engine/backend/Run.h"
#include "levels/LevelScene.h"
#include "services/Values.h"

namespace {

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The one window the bench opens (the backend keeps its handle to itself).
SDL_Window* benchWindow() {
    SDL_Window* found = nullptr;
    for (Uint32 id = 1; id < 256; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) found = w;
    return found;
}

// ---- a still title menu ----

constexpr double kStillFromMs = 1500, kStillForMs = 3000;

struct StillFigures {
    double presentsPerSecond = 0, cores = 0;
    int firstPresents = 0;
};

// The window loop on the menu, started as the game starts: presents and processor time
// counted over kStillForMs once the menu is up. `contentSized` sizes the window 640 x 960.
StillFigures stillMenu(bool contentSized) {
    bench::freshGame(25);
    StillFigures f;
    eng::WindowBackend window("still");
    if (!window.ok()) return f;
    game::start();
    if (contentSized)
        if (SDL_Window* w = benchWindow()) SDL_SetWindowSize(w, int(eng::Stage::contentWidth), int(eng::Stage::contentHeight));
    int presents0 = 0;
    double cpu0 = 0;
    auto wall0 = std::chrono::steady_clock::now();
    eng::app().timers.performWithDelay(kStillFromMs, [&] {
        presents0 = window.presents();
        cpu0 = cpuSeconds();
        wall0 = std::chrono::steady_clock::now();
    });
    eng::app().timers.performWithDelay(kStillFromMs + kStillForMs, [&] {
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        f.presentsPerSecond = double(window.presents() - presents0) / wall;
        f.cores = (cpuSeconds() - cpu0) / wall;
        f.firstPresents = presents0;
        eng::app().requestExit();
    });
    window.run();
    return f;
}

void BM_StillTitleMenu(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no dummy video driver");
        return;
    }
    StillFigures first, content;
    for (auto _ : state) {
        first = stillMenu(false);
        content = stillMenu(true);
    }
    eng::App::reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    state.counters["presents_per_s"] = first.presentsPerSecond;
    state.counters["presents_per_s_640x960"] = content.presentsPerSecond;
    state.counters["cores"] = first.cores;
    state.counters["cores_640x960"] = content.cores;
    const bool met = first.presentsPerSecond == 0 && content.presentsPerSecond == 0;
    std::printf("still title menu: %.1f presents a second at the first window size (%.3f cores), %.1f at 640 x 960 "
                "(%.3f cores); %d presented in the first second; goal 0: %s\n",
                first.presentsPerSecond, first.cores, content.presentsPerSecond, content.cores, first.firstPresents,
                met ? "met" : "NOT met");
}

// ---- level changes ----

struct Change {
    int from, to;
};
// Into the two dearest entries and a few plain ones.
const Change kChanges[] = {{104, 105}, {39, 40}, {7, 8}, {20, 21}, {90, 91}, {43, 44}};
constexpr int kRepeats = 5, kSteadyFrames = 30;

// One frame's update and draw, in ms. `paced` then waits out the rest of the frame's 1/60 s
// as the window does, so that work done beside the frames has the time it has in play.
double frameMs(eng::HeadlessBackend& backend, bool paced = false) {
    const auto t0 = std::chrono::steady_clock::now();
    eng::app().step();
    backend.render();
    SDL_RenderFlush(backend.context().renderer);
    const auto t1 = std::chrono::steady_clock::now();
    if (paced) std::this_thread::sleep_until(t0 + std::chrono::microseconds(int(eng::App::frameMs * 1000)));
    return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

double steadyMs(eng::HeadlessBackend& backend) {
    std::vector<double> v;
    for (int i = 0; i < kSteadyFrames; ++i) v.push_back(frameMs(backend, true));
    return bench::median(v);
}

struct ChangeFigures {
    double steady = 0, worst = 0, ratio = 0;
};

// One change on a fresh game: the level left drawn for a while, then the next entered as
// NEXT LEVEL does (the frame that asks for it included), until the fade is over.
ChangeFigures measureChange(const Change& c) {
    bench::freshGame(115);
    eng::HeadlessBackend backend;
    game::start();
    bench::settle();
    // Reached from the menu as the player does (its short fade drawn).
    game::values::write(game::values::playinglevel, c.from);
    eng::app().scenes.gotoScene(game::LevelScene::sceneName(c.from), eng::Effect::fade(50));
    for (int i = 0; i < 60; ++i) frameMs(backend);
    const double before = steadyMs(backend);
    std::vector<double> frames;
    {
        // Saved before the clock starts: the change's own work is what is measured.
        game::values::write(game::values::playinglevel, c.to);
        const auto t0 = std::chrono::steady_clock::now();
        eng::app().scenes.gotoScene(game::LevelScene::sceneName(c.to), eng::Effect::fade(400));
        const double asked = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        frames.push_back(asked + frameMs(backend, true));
    }
    for (int i = 0; i < 120 && eng::app().scenes.changing(); ++i) frames.push_back(frameMs(backend, true));
    for (int i = 0; i < 3; ++i) frames.push_back(frameMs(backend, true));  // the old scene let go
    // The level as it is played, before anything in it plays out (level 105's time runs out
    // 3 s in and hides its pictures).
    for (int i = 0; i < 10; ++i) frameMs(backend);
    const double after = steadyMs(backend);
    ChangeFigures f;
    f.steady = std::max(before, after);
    f.worst = *std::max_element(frames.begin(), frames.end());
    f.ratio = f.steady > 0 ? f.worst / f.steady : 0;
    return f;
}

void BM_LevelChangeWorstFrame(benchmark::State& state) {
    double worstRatio = 0;
    std::vector<ChangeFigures> rows, firsts;
    for (auto _ : state) {
        rows.clear();
        firsts.clear();
        for (const auto& c : kChanges) {
            // The median of a few runs: one frame the machine took elsewhere is not the game's.
            // The first run also meets what the process has not read yet (fonts, picture sizes).
            std::vector<ChangeFigures> runs;
            for (int r = 0; r < kRepeats; ++r) runs.push_back(measureChange(c));
            firsts.push_back(runs.front());
            std::sort(runs.begin(), runs.end(), [](auto& a, auto& b) { return a.ratio < b.ratio; });
            rows.push_back(runs[runs.size() / 2]);
        }
    }
    eng::App::reset();
    std::printf("level change, worst frame against a steady frame (median of %d runs; the first run apart):\n",
                kRepeats);
    for (size_t i = 0; i < rows.size(); ++i) {
        std::printf("  %3d -> %3d: worst %6.2f ms, steady %5.2f ms, %5.2f x   (first run: worst %6.2f ms, %5.2f x)\n",
                    kChanges[i].from, kChanges[i].to, rows[i].worst, rows[i].steady, rows[i].ratio, firsts[i].worst,
                    firsts[i].ratio);
        worstRatio = std::max(worstRatio, rows[i].ratio);
        state.counters["x_into_" + std::to_string(kChanges[i].to)] = rows[i].ratio;
    }
    state.counters["worst_x"] = worstRatio;
    std::printf("level change: worst frame %.2f x a steady frame; goal <= 2 x: %s\n", worstRatio,
                worstRatio <= 2 ? "met" : "NOT met");
}

}  // namespace

BENCHMARK(BM_StillTitleMenu)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LevelChangeWorstFrame)->Unit(benchmark::kMillisecond)->Iterations(1);
