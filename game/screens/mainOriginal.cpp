#include <memory>

#include "Rewards.h"
#include "engine/app/App.h"
#include "engine/device/Device.h"
#include "engine/sdk/Sdk.h"
#include "screens/ShellScenes.h"
#include "screens/ShellScreen.h"
#include "services/config.h"

namespace game {

namespace {

// Starts the advertising SDK with the consent stored now, then passes on to the menu. It is
// entered at every launch and after every pass through the language or consent screens.
class MainOriginal : public shell::Screen {
public:
    MainOriginal() : shell::Screen(shell::Music::LeaveAlone) {
        eng::sdk::AdOptions o;
        // Only a stored yes is consent; a no or no answer at all is not.
        o.hasUserConsent = eng::device().preferenceBool("app", "gdpr_result").value_or(false);
        o.testMode = false;
        o.childDirectedTreatment = false;
        o.disabledNetworks = {"mintegral", "my_target", "amazon_ads"};
        eng::sdk::ads().init(config::settings().adAppKey, o, adListener);
    }

    void show(eng::ScenePhase phase) override {
        shell::Screen::show(phase);
        if (phase == eng::ScenePhase::Did) eng::app().scenes.gotoScene("menu");
    }
};

}  // namespace

std::unique_ptr<eng::Scene> mainOriginal() { return std::make_unique<MainOriginal>(); }

}  // namespace game
