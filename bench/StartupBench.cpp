// Start-up to the first drawn frame of the title menu, beside a plain SDL program that starts,
// loads the same fonts and pictures and draws the menu's objects once (bench/floor):
//   - in the process: the game made and stepped until the menu stands settled, then drawn;
//     the floor makes its textures from the files and draws once;
//   - as a whole process: the harness binary started, stepped to that frame, which it saves as
//     a PNG, then the exit; the floor program does the same with the menu's plan.
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "FloorFromTree.h"
#include "Measure.h"
#include "Start.h"
#include "engine/app/App.h"
#include "engine/backend/Backend.h"
#include "engine/display/Text.h"
#include "floor/Floor.h"
#include "services/Values.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// The medians beside each other (the row's time is the game's mean).
void report(benchmark::State& state, const std::vector<double>& game, const std::vector<double>& floor) {
    const double g = bench::median(game), f = bench::median(floor);
    state.counters["game_ms"] = g * 1e3;
    state.counters["floor_ms"] = f * 1e3;
    state.counters["ratio"] = f > 0 ? g / f : 0;
}

struct Menu {
    int frames = 0;  // steps from the start to the settled menu
    floorbench::FloorPlan plan;
};

// The title menu as a fresh start reaches it.
Menu menuOfFreshStart() {
    bench::freshGame();
    Menu m;
    {
        eng::HeadlessBackend backend;
        game::start();
        m.frames = bench::stepToMenu();
        m.plan = bench::planOfStage();
    }
    eng::App::reset();
    return m;
}

// The floor in the process: a software screen, the fonts and pictures read from their files,
// one frame drawn.
double floorStartSeconds(const floorbench::FloorPlan& plan) {
    const auto t0 = Clock::now();
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(screen);
    double s = 0;
    {
        floorbench::Floor floor(r);
        floor.prepare(plan);
        floor.draw();
        s = secondsSince(t0);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(screen);
    return s;
}

void BM_StartupToMenu(benchmark::State& state) {
    const Menu menu = menuOfFreshStart();
    std::vector<double> gameTimes, floorTimes;
    std::string onScreen;
    for (auto _ : state) {
        bench::freshGame();
        eng::closeFonts();  // as a new process finds them: not open yet
        const auto t0 = Clock::now();
        {
            eng::HeadlessBackend backend;
            game::start();
            bench::stepToMenu();
            backend.render();
            SDL_RenderFlush(backend.context().renderer);
            gameTimes.push_back(secondsSince(t0));
            state.SetIterationTime(gameTimes.back());
            onScreen = eng::app().scenes.currentName();
        }
        floorTimes.push_back(floorStartSeconds(menu.plan));
    }
    if (onScreen != "menu") state.SkipWithError(("the start stopped on " + onScreen).c_str());
    state.counters["frames"] = menu.frames;
    state.SetLabel("start-up to the drawn menu, in process");
    report(state, gameTimes, floorTimes);
    eng::App::reset();
}

// The share of pixels where two PNGs differ (1 when either is missing).
double differingShare(const std::string& a, const std::string& b) {
    SDL_Surface* sa = IMG_Load(a.c_str());
    SDL_Surface* sb = IMG_Load(b.c_str());
    const double share = bench::differingShare(sa, sb);
    if (sa) SDL_FreeSurface(sa);
    if (sb) SDL_FreeSurface(sb);
    return share;
}

void BM_StartupProcess(benchmark::State& state) {
    const Menu menu = menuOfFreshStart();
    const fs::path data = bench::benchDataDir();
    for (const auto& v : game::values::kAll) std::ofstream(data / v.name) << v.defaultValue;
    for (const auto& [file, value] : {std::pair{game::values::languagechosen, "2"},
                                      {game::values::gdprchecks, "1"},
                                      {game::values::playinglevel, "0"},
                                      {game::values::completedlevel, "25"}})
        std::ofstream(data / file) << value;
    const fs::path planFile = data / "menu.plan";
    {
        std::ofstream out(planFile);
        floorbench::writePlan(out, menu.plan);
    }
    const std::string gameShot = (data / "game.png").string(), floorShot = (data / "floor.png").string();
    // The harness steps once before its script: the rest of the frames to the menu, then the shot.
    char wait[64] = "";
    if (menu.frames > 1) std::snprintf(wait, sizeof wait, "wait %.3f\\n", (menu.frames - 1) * eng::App::frameMs - 0.5);
    const std::string gameCmd = std::string("printf '") + wait + "screenshot " + gameShot + "\\nquit\\n' | " +
                                TAVRELLO_BINARY + " --headless --script - --data-dir " + data.string() + " --assets " +
                                TAVRELLO_ASSET_DIR + " > /dev/null";
    const std::string floorCmd = std::string(TAVRELLO_FLOOR_START) + " " + planFile.string() + " " + floorShot;
    std::vector<double> gameTimes, floorTimes;
    for (auto _ : state) {
        auto t0 = Clock::now();
        if (std::system(gameCmd.c_str()) != 0) state.SkipWithError("the harness failed");
        gameTimes.push_back(secondsSince(t0));
        state.SetIterationTime(gameTimes.back());
        t0 = Clock::now();
        if (std::system(floorCmd.c_str()) != 0) state.SkipWithError("the floor program failed");
        floorTimes.push_back(secondsSince(t0));
    }
    state.SetLabel("start-up to the drawn menu, a process");
    report(state, gameTimes, floorTimes);
    // Both saved the same screen: the game's shot is the menu when this is small.
    state.counters["differs_pct"] = differingShare(gameShot, floorShot) * 100;
}

}  // namespace

BENCHMARK(BM_StartupToMenu)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_StartupProcess)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
