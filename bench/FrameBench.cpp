// What a frame of the real game costs, offscreen in SDL's software renderer at 640 x 960,
// beside its floor: a plain SDL program drawing the same objects (bench/floor). Each scene
// runs its frames in pairs, the game's frame (update and draw) and then the floor's frame of
// the same objects, so that both see the same load on a shared machine; the medians and their
// ratio are what a change is judged by, since absolute times differ from machine to machine.
//
// Scenes: the title menu, the level select, the sliding-tile game with a full board and every
// level 1-115 (the arcade levels 75, 80, 90 and 100 run longer, since they move). The table
// ends with the worst five and the goal: every scene at most 1.3 times its floor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "FloorFromTree.h"
#include "Measure.h"
#include "Start.h"
#include "engine/app/App.h"
#include "engine/backend/Backend.h"
#include "floor/Floor.h"

namespace {

constexpr int kLevels = 115;
constexpr int kArcadeLevels[] = {75, 80, 90, 100};
constexpr int kWarmFrames = 10;
constexpr int kLevelFrames = 60, kShellFrames = 120, kArcadeFrames = 240;
constexpr double kGoalRatio = 1.3;
constexpr int kWorstShown = 5;

struct SceneCase {
    std::string name;  // as the table shows it
    int level = 0;     // 0 for the shell's screens
    void (*enterShell)() = nullptr;
    int frames = kLevelFrames;
};

std::vector<SceneCase> sceneCases() {
    std::vector<SceneCase> out{
        {"title menu", 0, [] {}, kShellFrames},
        {"level select", 0,
         [] {
             eng::app().scenes.gotoScene("levels");
             bench::settle();
         },
         kShellFrames},
        {"tile game (full board)", 0, bench::enterFullTileGame, kShellFrames},
    };
    for (int n = 1; n <= kLevels; ++n) {
        const bool arcade = std::find(std::begin(kArcadeLevels), std::end(kArcadeLevels), n) != std::end(kArcadeLevels);
        out.push_back({"level " + std::to_string(n) + (arcade ? " (arcade)" : ""), n, nullptr,
                       arcade ? kArcadeFrames : kLevelFrames});
    }
    return out;
}

// The scene's frames in pairs: the game's (update, draw), then the floor's of the objects now
// on stage. The floor's plan is taken afresh each frame, outside the timing, so that it follows
// what moves; its textures stay made while their looks stay.
void BM_Scene(benchmark::State& state, const SceneCase* c) {
    bench::freshGame();
    eng::HeadlessBackend backend;
    game::start();
    bench::stepToMenu();
    if (c->level > 0)
        bench::enterLevel(c->level);
    else
        c->enterShell();
    SDL_Renderer* r = backend.context().renderer;
    floorbench::Floor floor(r);
    using Clock = std::chrono::steady_clock;
    auto gameFrame = [&] {
        const auto t0 = Clock::now();
        eng::app().step();
        backend.render();
        SDL_RenderFlush(r);
        return std::chrono::duration<double>(Clock::now() - t0).count();
    };
    auto floorFrame = [&] {
        floor.prepare(bench::planOfStage());
        const auto t0 = Clock::now();
        floor.draw();
        return std::chrono::duration<double>(Clock::now() - t0).count();
    };
    for (int i = 0; i < kWarmFrames; ++i) {
        gameFrame();
        floorFrame();
    }
    // The same frame drawn by both: how far the floor's pixels are from the game's.
    backend.render();
    SDL_RenderFlush(r);
    SDL_Surface* game = SDL_DuplicateSurface(const_cast<SDL_Surface*>(backend.surface()));
    floor.prepare(bench::planOfStage());
    floor.draw();
    const double differs = bench::differingShare(game, backend.surface());
    if (game) SDL_FreeSurface(game);
    const size_t items = bench::planOfStage().items.size();

    std::vector<double> gameTimes, floorTimes;
    for (auto _ : state) {
        const double g = gameFrame();
        state.SetIterationTime(g);
        gameTimes.push_back(g);
        floorTimes.push_back(floorFrame());
    }
    const double g = bench::median(gameTimes), f = bench::median(floorTimes);
    state.counters["game_ms"] = g * 1e3;
    state.counters["floor_ms"] = f * 1e3;
    state.counters["ratio"] = f > 0 ? g / f : 0;
    state.counters["items"] = double(items);
    state.counters["differs_pct"] = differs * 100;
    eng::App::reset();
}

// The usual table for every other row; the scenes in a table of their own, the worst five
// and the goal after it.
class SceneReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> others;
        for (const auto& run : runs) {
            const std::string name = run.benchmark_name();
            auto counter = [&](const char* k) {
                auto it = run.counters.find(k);
                return it == run.counters.end() ? 0.0 : double(it->second);
            };
            if (name.rfind("Scene/", 0) != 0) {
                others.push_back(run);
                // Any other row that names itself and has a floor is summed up at the end too.
                if (!run.error_occurred && !run.report_label.empty() && run.counters.count("floor_ms"))
                    pairs_.push_back({run.report_label, counter("game_ms"), counter("floor_ms"), counter("ratio"), 0,
                                      run.counters.count("differs_pct") ? counter("differs_pct") : -1});
                continue;
            }
            if (run.error_occurred || run.iterations == 0) continue;
            rows_.push_back({run.run_name.function_name.substr(6), counter("game_ms"), counter("floor_ms"),
                             counter("ratio"), counter("items"), counter("differs_pct")});
        }
        if (!others.empty()) ConsoleReporter::ReportRuns(others);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        printScenes();
        printPairs();
        std::fflush(stdout);
    }

private:
    struct Row {
        std::string name;
        double game, floor, ratio, items, differs;
    };
    std::vector<Row> rows_, pairs_;

    void printScenes() const {
        if (rows_.empty()) return;
        std::printf(
            "\nA frame of each scene (medians, ms), beside its floor: the same objects drawn by plain SDL\n"
            "(%% off: pixels where the floor's frame differs from the game's by more than %d in a channel)\n\n",
            bench::kPixelTolerance);
        std::printf("%-26s %9s %9s %7s %8s %6s\n", "scene", "game", "floor", "ratio", "items", "% off");
        for (const auto& r : rows_)
            std::printf("%-26s %9.3f %9.3f %7.2f %8.0f %6.1f\n", r.name.c_str(), r.game, r.floor, r.ratio, r.items,
                        r.differs);
        auto worst = rows_;
        std::sort(worst.begin(), worst.end(), [](const Row& a, const Row& b) { return a.ratio > b.ratio; });
        std::printf("\nworst %d:", int(std::min(rows_.size(), size_t(kWorstShown))));
        for (size_t i = 0; i < worst.size() && i < size_t(kWorstShown); ++i)
            std::printf("%s %s %.2f \u00d7", i ? "," : "", worst[i].name.c_str(), worst[i].ratio);
        const auto over = std::count_if(rows_.begin(), rows_.end(), [](const Row& r) { return r.ratio > kGoalRatio; });
        std::printf(
            "\ngoal: every scene \u2264 %.1f \u00d7 its floor: %s (worst: %s, %.2f \u00d7; %ld of %zu scenes over)\n",
            kGoalRatio, over == 0 ? "met" : "NOT met", worst.front().name.c_str(), worst.front().ratio, long(over),
            rows_.size());
    }

    void printPairs() const {
        if (!pairs_.empty())
            std::printf("\n%-36s %9s %9s %7s %6s\n", "(medians, ms)", "game", "floor", "ratio", "% off");
        for (const auto& r : pairs_)
            if (r.differs < 0)
                std::printf("%-36s %9.1f %9.1f %7.2f %6s\n", r.name.c_str(), r.game, r.floor, r.ratio, "-");
            else
                std::printf("%-36s %9.1f %9.1f %7.2f %6.1f\n", r.name.c_str(), r.game, r.floor, r.ratio, r.differs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    static const std::vector<SceneCase> scenes = sceneCases();
    for (const auto& c : scenes)
        benchmark::RegisterBenchmark(("Scene/" + c.name).c_str(), BM_Scene, &c)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(c.frames);
    benchmark::Initialize(&argc, argv);
    SceneReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
