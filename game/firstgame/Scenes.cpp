/*
 * Registers the game scene and a blank scene used for restarts, which sends the player back to a
 * newly built game as soon as it is fully shown and then removes itself, provided the change of
 * scene was accepted.
 */
#include <memory>

#include "engine/app/App.h"
#include "firstgame/FirstGame.h"
#include "firstgame/Scenes.h"
#include "services/GameState.h"
#include "services/Palette.h"

namespace game::firstgame {

namespace {

// A white screen between two short fades, so the reset builds the game afresh.
class HelpReloadFirst : public eng::Scene {
public:
    void create() override {
        auto& st = eng::stage();
        // Centred and 440 taller than the content, the rectangle reaches 220 units past it above
        // and below.
        auto r = eng::newRect(&view(), G().W / 2, G().H / 2, st.actualContentWidth(), G().H + 440);
        r->fillColor = palette::white;
    }
    void show(eng::ScenePhase phase) override {
        if (phase != eng::ScenePhase::Did) return;
        if (eng::app().scenes.gotoScene(kSceneName, eng::Effect::fade(50)))
            eng::app().scenes.removeScene(kReloadSceneName);
    }
};

}  // namespace

void registerScenes() {
    auto& scenes = eng::app().scenes;
    scenes.registerScene(kSceneName, [] { return std::make_unique<FirstGameScene>(); });
    scenes.registerScene(kReloadSceneName, [] { return std::make_unique<HelpReloadFirst>(); });
}

}  // namespace game::firstgame
