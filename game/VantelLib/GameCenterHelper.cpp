/*
 * Signs the player in through a chain of callbacks started by the "applicationStart" event and
 * keeps the resulting name in per-app state. init has to run before that event arrives.
 * showLeaderboards depends on the stored name, while setHighScore sends its request whether or not
 * a name is known.
 */
#include "VantelLib/GameCenterHelper.h"

#include "VantelLib/DebugUtils.h"
#include "VantelLib/LocalServices.h"
#include "engine/app/App.h"
#include "engine/device/Device.h"

namespace VantelLib::GameCenterHelper {
namespace {

struct State {
    std::optional<std::string> playerName;
    eng::Subscription listener;
};
State& state() { return eng::app().service<State>(); }

void playerStep() {
    LocalServices::gameServices().request("loadLocalPlayer", nullptr, [](const LocalServices::GameEvent& ev) {
        // An answer without a text alias changes nothing, so the name stays empty and
        // showLeaderboards keeps showing its alert.
        if (ev.data.is_object() && ev.data.contains("alias") && ev.data["alias"].is_string())
            state().playerName = ev.data["alias"].get<std::string>();
    });
}

}  // namespace

void init() {
    auto& s = state();
    // Running init again forgets the player until the next sign-in.
    s.playerName.reset();
    s.listener = eng::app().system.subscribe([](eng::SystemEvent& ev) {
        auto& gs = LocalServices::gameServices();
        if (ev.type == "applicationStart") {
            // On Android the order is init, login, then loadLocalPlayer, each started from the
            // callback of the one before. Other platforms go from init straight to the player
            // step. The results of init and login are not examined; only the player answer decides
            // whether a name is stored.
            if (eng::device().platformName() == "Android") {
                gs.init("google", [](const LocalServices::GameEvent&) {
                    LocalServices::gameServices().request("login", {{"userInitiated", true}},
                                                          [](const LocalServices::GameEvent&) { playerStep(); });
                });
            } else {
                gs.init("gamecenter", [](const LocalServices::GameEvent&) { playerStep(); });
            }
        } else {
            DebugUtils::print("game services: " + ev.type);
        }
    });
}

const std::optional<std::string>& playerName() { return state().playerName; }

void showLeaderboards() {
    if (state().playerName) {
        LocalServices::gameServices().show("leaderboards");
        return;
    }
    eng::device().showAlert("Leaderboards", "You are not logged in. Try again later.", {"OK"});
}

void setHighScore(const std::string& category, double value) {
    // A score of 1200 in category "best" is sent as {"localPlayerScore": {"category": "best",
    // "value": 1200.0}}. The answer is only printed.
    LocalServices::gameServices().request("setHighScore",
                                          {{"localPlayerScore", {{"category", category}, {"value", value}}}},
                                          [](const LocalServices::GameEvent& ev) {
                                              if (ev.type == "setHighScore")
                                                  DebugUtils::print("score submitted");
                                              else if (ev.type == "resetAchievements")
                                                  DebugUtils::print("achievements reset");
                                          });
}

}  // namespace VantelLib::GameCenterHelper
