#include "Start.h"

#include <random>

#include "Rewards.h"
#include "VantelLib/DebugUtils.h"
#include "engine/app/App.h"
#include "engine/audio/Audio.h"
#include "engine/core/Paths.h"
#include "engine/device/Device.h"
#include "engine/display/Text.h"
#include "engine/sdk/Sdk.h"
#include "engine/storage/Storage.h"
#include "firstgame/Scenes.h"
#include "levels/LevelScene.h"
#include "screens/ShellScenes.h"
#include "screens/gdpr.h"
#include "services/Fonts.h"
#include "services/GameState.h"
#include "services/Values.h"
#include "services/config.h"

namespace game {

namespace {
struct BackDialog {
    eng::AlertHandle handle = 0;
    bool open = false;
};
}  // namespace

bool keyHandler(const eng::KeyEvent& ev) {
    const bool released = ev.phase == "up";
    if (ev.keyName == "back" && released) {
        auto& dialog = eng::app().service<BackDialog>();
        // One dialog at a time; a second press while it shows asks nothing new.
        if (dialog.open && eng::device().alertShowing()) return true;
        dialog.open = true;
        dialog.handle = eng::device().showAlert("Έξοδος", "Σίγουρα;", {"Ναι", "Όχι"}, [](int button) {
            eng::app().service<BackDialog>().open = false;
            if (button == 1) eng::device().requestExit();
        });
        return true;
    }
    if ((ev.keyName == "volumeUp" || ev.keyName == "volumeDown") && ev.phase == "down") return false;
    return true;
}

void registerScenes() {
    auto& scenes = eng::app().scenes;
    struct Entry {
        const char* name;
        std::unique_ptr<eng::Scene> (*make)();
    };
    const Entry shell[] = {
        {"languagez", languagez},   {"mainOriginal", mainOriginal}, {"menu", menu},         {"levels", levels},
        {"helpreload", helpreload}, {"settingz", settingz},         {"thegamez", thegamez}, {"word", word},
    };
    // Every shell screen reads its value files when it is made: each visit makes it anew.
    for (const auto& e : shell) scenes.registerScene(e.name, e.make, eng::SceneManager::Revisit::Afresh);
    gdpr::registerScenes();
    registerLevelScenes();
    firstgame::registerScenes();
}

void start() {
    auto& device = eng::device();
    auto& app = eng::app();

    device.setStatusBarHidden(true);
    const auto api = device.androidApiLevel();
    device.setSystemUiVisibility(api && *api < 19 ? "lowProfile" : "immersiveSticky");
    device.setMultitouch(true);
    device.setAppInfo(config::appName, config::appVersion);
    G().W = eng::Stage::contentWidth;
    G().H = eng::Stage::contentHeight;
    // A run started with a seed of its own (--seed) keeps it, so that it can be repeated.
    app.seedFromClock();

    // Channel 1 is the music's for the whole run.
    eng::audio().reserveChannels(1);
    eng::audio().setVolume(1, 1);
    VantelLib::DebugUtils::setOutput({});
    device.setIdleTimer(true);
    app.keys.add([](eng::KeyEvent& ev) { return keyHandler(ev); });

    config::loadSettings();
    eng::storage::removeLeftoverTemporaries(eng::Paths::dataDir());
    values::createMissing();
    resetGameState();
    G().W = eng::Stage::contentWidth;
    G().H = eng::Stage::contentHeight;

    registerScenes();
    eng::sdk::survey().init(config::settings().surveyApiKey, false, surveyListener);
    app.scenes.gotoScene("languagez");
}

}  // namespace game
