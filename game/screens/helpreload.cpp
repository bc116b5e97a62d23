/*
 * Restarts a level by passing through an empty screen: the number in playinglevel is read on
 * construction, and once the screen is shown its level scene is entered.
 */
#include <SDL_log.h>

#include <memory>
#include <string>

#include "engine/app/App.h"
#include "levels/LevelScene.h"
#include "screens/ShellScenes.h"
#include "screens/ShellScreen.h"
#include "services/Values.h"

namespace game {

namespace {

// A blank white screen through which the level in progress is built again from scratch.
class Helpreload : public shell::Screen {
public:
    Helpreload() : shell::Screen(shell::Music::LeaveAlone) { level_ = values::read(values::playinglevel); }
    void create() override { shell::whiteBackground(&view()); }
    void show(eng::ScenePhase phase) override {
        shell::Screen::show(phase);
        // Moves on only at Did, when this screen's own entry is complete.
        if (phase != eng::ScenePhase::Did) return;
        auto& scenes = eng::app().scenes;
        const std::string scene = LevelScene::sceneName(level_);
        // Without a registered scene for the number the menu takes over; it makes the same test
        // and stays, so the two do not send the player round in circles.
        if (!scenes.has(scene)) {
            SDL_Log("level %d is not built yet; going to the menu", level_);
            scenes.gotoScene("menu", eng::Effect::fade(400));
        } else {
            scenes.gotoScene(scene, eng::Effect::fade(50));
        }
    }

private:
    int level_ = 0;
};

}  // namespace

std::unique_ptr<eng::Scene> helpreload() { return std::make_unique<Helpreload>(); }

}  // namespace game
