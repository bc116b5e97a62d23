// Two checks for a change to drawing, built by scripts/drawcheck.sh against the Release tree:
//
//   drawcheck time [FRAMES [SCENE]]
//                               ms a frame (update + draw, software renderer, 640 x 960) of the
//                               title menu, the level select, the tile game and levels 21, 44,
//                               75, 91, 99 (or the one SCENE named): the median of five runs
//                               of FRAMES frames each
//   drawcheck compare DIR1 DIR2 every PNG of DIR1 against the same name in DIR2, pixel by pixel:
//                               the largest channel difference and the share of pixels that differ
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Start.h"
#include "engine/app/App.h"
#include "engine/backend/Backend.h"
#include "engine/backend/Run.h"
#include "levels/LevelScene.h"
#include "services/GameState.h"
#include "services/Values.h"

namespace {

namespace fs = std::filesystem;

void settle() {
    int quiet = 0;
    for (int i = 0; i < 2000 && quiet < 2; ++i) {
        eng::app().step();
        quiet = eng::app().scenes.changing() ? 0 : quiet + 1;
    }
}

// A returning English player with the scene's level in progress (0: on the title menu).
void freshGame(int level) {
    eng::App::reset();
    game::resetGameState();
    const fs::path dir = fs::temp_directory_path() / ("tavrello-drawcheck-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    eng::initHeadlessPlatform(TAVRELLO_ASSET_DIR, dir.string());
    for (const auto& v : game::values::kAll) game::values::write(v.name, v.defaultValue);
    game::values::write(game::values::languagechosen, 2);
    game::values::write(game::values::gdprchecks, 1);
    game::values::write(game::values::playinglevel, level);
    game::values::write(game::values::completedlevel, 114);
    eng::app().seedRandom(1);
}

struct Scene {
    const char* name;
    const char* goTo;  // a scene name, or empty for the title menu
    int level;
};
const Scene kScenes[] = {
    {"menu", "", 0},         {"levels", "levels", 0},  {"tilegame", "firstgame", 0},
    {"level21", nullptr, 21}, {"level44", nullptr, 44}, {"level75", nullptr, 75},
    {"level91", nullptr, 91}, {"level99", nullptr, 99},
};

double msPerFrame(const Scene& s, int frames) {
    freshGame(s.level);
    eng::HeadlessBackend backend;
    game::start();
    settle();
    const std::string target = s.goTo ? s.goTo : game::LevelScene::sceneName(s.level);
    if (!target.empty() && eng::app().scenes.currentName() != target) eng::app().scenes.gotoScene(target);
    settle();
    std::fprintf(stderr, "%s: on %s\n", s.name, eng::app().scenes.currentName().c_str());
    for (int i = 0; i < 30; ++i) {
        eng::app().step();
        backend.render();
    }
    std::vector<double> runs;
    for (int run = 0; run < 5; ++run) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) {
            eng::app().step();
            backend.render();
            SDL_RenderFlush(backend.context().renderer);
        }
        runs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() /
                       frames);
    }
    eng::App::reset();
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

// A difference a change of rounding cannot make.
constexpr int kLarge = 8;

int compare(const fs::path& a, const fs::path& b) {
    int worst = 0;
    for (const auto& entry : fs::directory_iterator(a)) {
        if (entry.path().extension() != ".png") continue;
        const fs::path other = b / entry.path().filename();
        SDL_Surface* x = IMG_Load(entry.path().c_str());
        SDL_Surface* y = IMG_Load(other.c_str());
        SDL_Surface* p = x ? SDL_ConvertSurfaceFormat(x, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        SDL_Surface* q = y ? SDL_ConvertSurfaceFormat(y, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        if (!p || !q || p->w != q->w || p->h != q->h) {
            std::printf("%-16s cannot compare with %s\n", entry.path().filename().c_str(), other.c_str());
            worst = 256;
        } else {
            long differ = 0, large = 0;
            int maxDiff = 0;
            SDL_Rect box{p->w, p->h, -1, -1};  // where the differences over kLarge lie
            for (int row = 0; row < p->h; ++row) {
                const auto* pr = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(p->pixels) + row * p->pitch);
                const auto* qr = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(q->pixels) + row * q->pitch);
                for (int col = 0; col < p->w; ++col) {
                    int d = 0;
                    for (int sh = 0; sh < 24; sh += 8)
                        d = std::max(d, std::abs(int((pr[col] >> sh) & 0xff) - int((qr[col] >> sh) & 0xff)));
                    if (d > 0) ++differ;
                    if (d > kLarge) {
                        ++large;
                        box = {std::min(box.x, col), std::min(box.y, row), std::max(box.w, col), std::max(box.h, row)};
                    }
                    maxDiff = std::max(maxDiff, d);
                }
            }
            std::printf("%-18s max channel difference %3d, %6.3f %% of pixels differ", entry.path().filename().c_str(),
                        maxDiff, 100.0 * double(differ) / double(p->w * p->h));
            if (large > 0)
                std::printf(", %ld by more than %d within x %d-%d, y %d-%d", large, kLarge, box.x, box.w, box.y, box.h);
            std::printf("\n");
            worst = std::max(worst, maxDiff);
        }
        for (SDL_Surface* s : {x, y, p, q})
            if (s) SDL_FreeSurface(s);
    }
    return worst;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "time";
    if (mode == "compare" && argc == 4) {
        compare(argv[2], argv[3]);
        return 0;
    }
    if (mode != "time") {
        std::fprintf(stderr, "usage: drawcheck time [FRAMES [SCENE]] | drawcheck compare DIR1 DIR2\n");
        return 2;
    }
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 120;
    const std::string only = argc > 3 ? argv[3] : "";
    for (const auto& s : kScenes)
        if (only.empty() || only == s.name) std::printf("%-10s %6.3f ms a frame\n", s.name, msPerFrame(s, frames));
    return 0;
}
