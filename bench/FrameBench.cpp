// What a frame of the real game costs, offscreen in SDL's software renderer at 640 x 960:
// the title menu, the level select, a stepper level, a drag level and the sliding-tile game
// with a full board, each as update + draw. In the same loop runs each scene's floor: a
// plain SDL program drawing the scene's dumped objects from textures made once. The ratio of
// the two is what a change is judged by, since absolute times differ from machine to machine.
//
// Also measured: start-up to the first drawn frame of the title menu (in process, and as a
// whole process through the harness), a level change, the texture memory over levels 1-25
// and how many sounds a level change decodes.
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Start.h"
#include "engine/app/App.h"
#include "engine/audio/Audio.h"
#include "engine/backend/Backend.h"
#include "engine/backend/Dump.h"
#include "engine/backend/Run.h"
#include "engine/core/Paths.h"
#include "firstgame/FirstGame.h"
#include "levels/LevelScene.h"
#include "screens/ShellScenes.h"
#include "services/GameState.h"
#include "services/Values.h"

namespace {

namespace fs = std::filesystem;

std::string benchDataDir() {
    auto d = fs::temp_directory_path() / ("tavrello-bench-" + std::to_string(::getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    return d.string();
}

// A fresh game on a fresh data folder that stays on the title menu (English, consent given).
void freshGame() {
    eng::App::reset();
    game::resetGameState();
    eng::initHeadlessPlatform(TAVRELLO_ASSET_DIR, benchDataDir());
    // A returning player: every value file there already.
    for (const auto& v : game::values::kAll) game::values::write(v.name, v.defaultValue);
    game::values::write(game::values::languagechosen, 2);
    game::values::write(game::values::gdprchecks, 1);
    game::values::write(game::values::playinglevel, 0);
    game::values::write(game::values::completedlevel, 25);
}

void settle() {
    int quiet = 0;
    for (int i = 0; i < 2000 && quiet < 2; ++i) {
        eng::app().step();
        quiet = eng::app().scenes.changing() ? 0 : quiet + 1;
    }
}

void enterLevel(int n) {
    game::values::write(game::values::playinglevel, n);
    eng::app().scenes.gotoScene(game::LevelScene::sceneName(n));
    settle();
}

// The position of the full board: every cell taken, no two neighbours equal.
void fillBoard() {
    auto* s = dynamic_cast<game::firstgame::FirstGameScene*>(eng::app().scenes.find("firstgame"));
    if (!s) return;
    s->placeTiles({{{2, 4, 8, 16}, {32, 64, 128, 256}, {512, 1024, 2048, 4}, {8, 16, 32, 64}}});
}

struct SceneCase {
    const char* name;
    void (*enter)();
};

const SceneCase kScenes[] = {
    {"menu", [] {}},
    {"levels",
     [] {
         eng::app().scenes.gotoScene("levels");
         settle();
     }},
    {"stepper_level7", [] { enterLevel(7); }},
    {"drag_level8", [] { enterLevel(8); }},
    {"tilegame_full",
     [] {
         eng::app().scenes.gotoScene("firstgame");
         settle();
         fillBoard();
         settle();
     }},
};

// ---- the raw-SDL floor ----

struct DumpedObject {
    std::string kind, image;
    float x = 0, y = 0, w = 0, h = 0, alpha = 0;
    SDL_Color fill{255, 255, 255, 255};
};

float field(const std::string& line, const char* key) {
    auto p = line.find(std::string(" ") + key + "=");
    return p == std::string::npos ? 0.f : std::strtof(line.c_str() + p + std::strlen(key) + 2, nullptr);
}
std::string word(const std::string& line, const char* key) {
    auto p = line.find(std::string(" ") + key + "=");
    if (p == std::string::npos) return {};
    p += std::strlen(key) + 2;
    return line.substr(p, line.find(' ', p) - p);
}

std::vector<DumpedObject> dumpedObjects() {
    std::vector<DumpedObject> out;
    std::istringstream in(eng::dumpTree());
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream head(line);
        int depth = 0;
        DumpedObject o;
        if (!(head >> depth >> o.kind)) continue;
        if (o.kind == "group" || o.kind == "container") continue;
        o.x = field(line, "x");
        o.y = field(line, "y");
        o.w = field(line, "w");
        o.h = field(line, "h");
        o.alpha = field(line, "alpha");
        o.image = word(line, "image");
        if (auto f = word(line, "fill"); f.size() == 7) {
            unsigned v = unsigned(std::strtoul(f.c_str() + 1, nullptr, 16));
            o.fill = {Uint8(v >> 16), Uint8(v >> 8), Uint8(v), 255};
        }
        if (o.alpha > 0 && o.w >= 1 && o.h >= 1) out.push_back(o);
    }
    return out;
}

// What a plain SDL program would draw for the same picture: opaque rectangles as fills,
// everything else as a texture made once and copied each frame.
class Floor {
public:
    Floor(SDL_Renderer* r, const std::vector<DumpedObject>& objects) : r_(r) {
        for (const auto& o : objects) {
            Item it;
            it.dest = {o.x - o.w / 2, o.y - o.h / 2, o.w, o.h};
            it.alpha = Uint8(std::lround(std::min(1.f, o.alpha) * 255));
            it.fill = o.fill;
            if (o.kind == "rect" && o.alpha >= 1) {
                items_.push_back(it);
                continue;
            }
            if (!o.image.empty()) {
                it.tex = image(o.image);
            } else {
                // A shape or a line of text: a translucent texture of its size.
                SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, int(o.w), int(o.h), 32, SDL_PIXELFORMAT_ARGB8888);
                SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, o.fill.r, o.fill.g, o.fill.b, 128));
                it.tex = SDL_CreateTextureFromSurface(r_, s);
                SDL_FreeSurface(s);
                owned_.push_back(it.tex);
            }
            if (it.tex) SDL_SetTextureBlendMode(it.tex, SDL_BLENDMODE_BLEND);
            items_.push_back(it);
        }
    }
    ~Floor() {
        for (auto* t : owned_) SDL_DestroyTexture(t);
        for (auto& [k, t] : images_) SDL_DestroyTexture(t);
    }
    void draw() {
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
        SDL_RenderClear(r_);
        for (auto& it : items_) {
            if (!it.tex) {
                SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(r_, it.fill.r, it.fill.g, it.fill.b, 255);
                SDL_RenderFillRectF(r_, &it.dest);
                continue;
            }
            SDL_SetTextureAlphaMod(it.tex, it.alpha);
            SDL_RenderCopyF(r_, it.tex, nullptr, &it.dest);
        }
        SDL_RenderFlush(r_);
    }

private:
    struct Item {
        SDL_FRect dest{};
        SDL_Texture* tex = nullptr;
        Uint8 alpha = 255;
        SDL_Color fill{};
    };
    SDL_Texture* image(const std::string& path) {
        auto it = images_.find(path);
        if (it != images_.end()) return it->second;
        SDL_Texture* t = IMG_LoadTexture(r_, eng::Paths::asset(path).c_str());
        if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        images_[path] = t;
        return t;
    }
    SDL_Renderer* r_;
    std::vector<Item> items_;
    std::vector<SDL_Texture*> owned_;
    std::map<std::string, SDL_Texture*> images_;
};

// A frame of the scene (update and draw), and in the same loop, a frame of its floor, so
// that both see the same load on a shared machine. The time reported is the scene's.
void BM_Scene(benchmark::State& state, const SceneCase* c) {
    freshGame();
    eng::HeadlessBackend backend;
    game::start();
    settle();
    c->enter();
    for (int i = 0; i < 5; ++i) eng::app().step();
    const auto objects = dumpedObjects();
    Floor floor(backend.context().renderer, objects);
    using Clock = std::chrono::steady_clock;
    double sceneSeconds = 0, floorSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        eng::app().step();
        backend.render();
        SDL_RenderFlush(backend.context().renderer);
        const auto t1 = Clock::now();
        floor.draw();
        const auto t2 = Clock::now();
        const double scene = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(scene);
        sceneSeconds += scene;
        floorSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const double n = double(state.iterations());
    state.counters["objects"] = double(objects.size());
    state.counters["floor_us"] = floorSeconds / n * 1e6;
    state.counters["ratio"] = floorSeconds > 0 ? sceneSeconds / floorSeconds : 0;
    eng::App::reset();
}

void BM_StartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        freshGame();
        state.ResumeTiming();
        eng::HeadlessBackend backend;
        game::start();
        settle();
        backend.render();
        SDL_RenderFlush(backend.context().renderer);
    }
    eng::App::reset();
}

// The whole process: the harness binary started, the title menu built and drawn once (a
// screenshot of it), then the exit.
void BM_StartupProcess(benchmark::State& state) {
    const std::string data = benchDataDir();
    for (const auto& v : game::values::kAll) std::ofstream(fs::path(data) / v.name) << v.defaultValue;
    for (const auto& [file, value] :
         {std::pair{"languagechosen.txt", "2"}, {"gdprchecks.txt", "1"}, {"playinglevel.txt", "0"}})
        std::ofstream(fs::path(data) / file) << value;
    const std::string shot = (fs::path(data) / "first.png").string();
    const std::string cmd = std::string("printf 'screenshot ") + shot + "\\nquit\\n' | " + TAVRELLO_BINARY +
                            " --headless --script - --data-dir " + data + " --assets " + TAVRELLO_ASSET_DIR +
                            " > /dev/null";
    for (auto _ : state)
        if (std::system(cmd.c_str()) != 0) state.SkipWithError("the harness failed");
}

// Level 7 to level 8 and back, as the win box's NEXT LEVEL does (a fade of 400 ms).
void BM_LevelChange(benchmark::State& state) {
    freshGame();
    eng::HeadlessBackend backend;
    game::start();
    settle();
    enterLevel(7);
    int n = 7;
    size_t decodes = 0, changes = 0;
    for (auto _ : state) {
        n = n == 7 ? 8 : 7;
        const size_t before = eng::audio().decodeCount();
        game::values::write(game::values::playinglevel, n);
        eng::app().scenes.gotoScene(game::LevelScene::sceneName(n), eng::Effect::fade(400));
        for (int i = 0; i < 30; ++i) {
            eng::app().step();
            backend.render();
        }
        decodes += eng::audio().decodeCount() - before;
        ++changes;
    }
    state.counters["frames"] = 30;
    state.counters["decodes_per_change"] = changes ? double(decodes) / double(changes) : 0;
    eng::App::reset();
}

// Texture memory of the title menu and of each of levels 1-25 entered in turn and drawn.
constexpr int kSecondsPerLevel = 3;
void BM_TextureMemoryLevels1to25(benchmark::State& state) {
    for (auto _ : state) {
        freshGame();
        eng::HeadlessBackend backend;
        game::start();
        settle();
        for (int i = 0; i < 3; ++i) backend.render();
        const double menu = double(backend.context().textureBytes()) / 1e6;
        double first = 0, peak = 0, low = 1e9, high = 0;
        for (int n = 1; n <= 25; ++n) {
            enterLevel(n);
            // A few seconds on each level, as a player spends at least.
            for (int i = 0; i < kSecondsPerLevel * 60; ++i) {
                eng::app().step();
                backend.render();
            }
            const double mb = double(backend.context().textureBytes()) / 1e6;
            if (n == 1) first = mb;
            peak = std::max(peak, mb);
            if (n > 1) {
                low = std::min(low, mb);
                high = std::max(high, mb);
            }
        }
        state.counters["menu_MB"] = menu;
        state.counters["level1_MB"] = first;
        state.counters["peak_MB"] = peak;
        state.counters["levels2to25_min_MB"] = low;
        state.counters["levels2to25_max_MB"] = high;
    }
    eng::App::reset();
}

// Prints, after the usual table, each scene's frame cost over its floor.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs) {
            std::string name = r.benchmark_name();
            if (r.iterations == 0 || name.rfind("Scene/", 0) != 0) continue;
            name = name.substr(6, name.find('/', 6) - 6);
            auto counter = [&](const char* k) {
                auto it = r.counters.find(k);
                return it == r.counters.end() ? 0.0 : double(it->second);
            };
            rows_.push_back({name, r.GetAdjustedRealTime(), counter("floor_us"), counter("ratio")});
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-16s %12s %12s %8s\n", "scene", "frame (us)", "floor (us)", "ratio");
        for (const auto& r : rows_) std::printf("%-16s %12.1f %12.1f %8.2f\n", r.name.c_str(), r.us, r.floor, r.ratio);
    }

private:
    struct Row {
        std::string name;
        double us, floor, ratio;
    };
    std::vector<Row> rows_;
};

}  // namespace

int main(int argc, char** argv) {
    for (const auto& c : kScenes) {
        benchmark::RegisterBenchmark((std::string("Scene/") + c.name).c_str(), BM_Scene, &c)
            ->Unit(benchmark::kMicrosecond)
            ->UseManualTime()
            ->MinTime(1.0);
    }
    benchmark::RegisterBenchmark("StartupToFirstFrame", BM_StartupToFirstFrame)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("StartupProcess", BM_StartupProcess)->Unit(benchmark::kMillisecond)->Iterations(10);
    benchmark::RegisterBenchmark("LevelChange", BM_LevelChange)->Unit(benchmark::kMicrosecond)->Iterations(20);
    benchmark::RegisterBenchmark("TextureMemoryLevels1to25", BM_TextureMemoryLevels1to25)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
