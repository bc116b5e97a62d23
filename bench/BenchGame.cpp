/*
 * Builds a known game state and drives the app, one step() at a time, to a wanted screen.
 * freshGame must come first, because it resets the app and fills the folder that benchDataDir
 * empties. The navigation helpers need a started game: they only ask for a scene, and settle then
 * does the stepping that carries the change through.
 */
#include "BenchGame.h"

#include <unistd.h>

#include <filesystem>

#include "engine/app/App.h"
#include "engine/backend/Run.h"
#include "firstgame/FirstGame.h"
#include "levels/LevelScene.h"
#include "services/GameState.h"
#include "services/Values.h"

namespace bench {

namespace fs = std::filesystem;

namespace {
constexpr int kMaxSettleFrames = 2000;
}

std::string benchDataDir() {
    // One folder for the run, emptied for each use and removed at the exit.
    struct Folder {
        fs::path path = fs::temp_directory_path() / ("tavrello-bench-" + std::to_string(::getpid()));
        ~Folder() {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    };
    // Built on the first call and destroyed at normal process exit; the process id in its name
    // keeps parallel runs apart.
    static Folder folder;
    fs::remove_all(folder.path);
    fs::create_directories(folder.path);
    return folder.path.string();
}

void freshGame(int completed) {
    eng::App::reset();
    game::resetGameState();
    eng::initHeadlessPlatform(TAVRELLO_ASSET_DIR, benchDataDir());
    // A returning player: every value file there already.
    for (const auto& v : game::values::kAll) game::values::write(v.name, v.defaultValue);
    // These writes must follow the loop above, which would otherwise put the defaults back.
    game::values::write(game::values::languagechosen, 2);
    game::values::write(game::values::gdprchecks, 1);
    game::values::write(game::values::playinglevel, 0);
    game::values::write(game::values::completedlevel, completed);
}

void settle() {
    int quiet = 0;
    for (int i = 0; i < kMaxSettleFrames && quiet < 2; ++i) {
        eng::app().step();
        // Two quiet steps in a row are needed: quiet, changing, quiet, quiet counts 1, 0, 1, 2.
        quiet = eng::app().scenes.changing() ? 0 : quiet + 1;
    }
}

int stepToMenu() {
    auto& scenes = eng::app().scenes;
    int frames = 0;
    while (frames < kMaxSettleFrames && (scenes.currentName() != "menu" || scenes.changing())) {
        eng::app().step();
        ++frames;
    }
    return frames;
}

void enterLevel(int n) {
    game::values::write(game::values::playinglevel, n);
    eng::app().scenes.gotoScene(game::LevelScene::sceneName(n));
    settle();
}

void enterFullTileGame() {
    eng::app().scenes.gotoScene("firstgame");
    settle();
    auto* s = dynamic_cast<game::firstgame::FirstGameScene*>(eng::app().scenes.find("firstgame"));
    if (!s) return;
    s->placeTiles({{{2, 4, 8, 16}, {32, 64, 128, 256}, {512, 1024, 2048, 4}, {8, 16, 32, 64}}});
    settle();
}

}  // namespace bench
