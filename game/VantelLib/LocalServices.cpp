/*
 * Keeps the state of the simulated phone services and records what the game asked of them.
 * Requests change that state at once, while answers are queued on the app's timers and reach the
 * listener afterwards. The accessors fetch each service from the running app, so they share its
 * lifetime.
 */
#include "VantelLib/LocalServices.h"

#include "engine/app/App.h"

namespace VantelLib::LocalServices {
namespace {
// A zero delay still goes through the timer queue, so a listener can issue new requests without
// re-entering the call that triggered it.
void later(std::function<void()> fn) { eng::app().timers.performWithDelay(0, std::move(fn)); }
}  // namespace

void AdNetwork::init(const std::string& net, const std::string& id, std::function<void(const AdEvent&)> listener) {
    network = net;
    appId = id;
    listener_ = std::move(listener);
    ++inits;
}

void AdNetwork::error(const std::string& why) {
    if (!listener_) return;
    // The listener is copied into the timer, so a later init that replaces listener_ does not
    // affect an error already queued.
    later([l = listener_, why] { l(AdEvent{true, why}); });
}

void AdNetwork::load(const std::optional<std::string>& interstitialId, bool) {
    ++loadRequests;
    // The id is checked before fill, so a missing id is the error reported even when fill is off.
    // A successful load sends no event; callers poll isInterstitialLoaded.
    if (!interstitialId || interstitialId->empty()) return error("no interstitial id");
    if (!fill) return error("no fill");
    interstitialLoaded_ = true;
}

void AdNetwork::showBanner(float x, float y, const std::string&, bool) {
    bannerShown = true;
    bannerX = x;
    bannerY = y;
}

bool AdNetwork::showInterstitial(const std::optional<std::string>&, bool) {
    if (!interstitialLoaded_) return false;
    // Showing uses up the loaded interstitial, so another load must succeed before the next one.
    interstitialLoaded_ = false;
    ++interstitialsShown;
    return true;
}

std::optional<float> AdNetwork::bannerHeight() const { return reportedBannerHeight; }

void AdNetwork::hide() { bannerShown = false; }

AdNetwork& ads() { return eng::app().service<AdNetwork>(); }

void GameServices::post(GameListener listener, GameEvent ev) {
    if (!listener) return;
    later([l = std::move(listener), ev = std::move(ev)] { l(ev); });
}

void GameServices::init(const std::string& p, GameListener callback) {
    provider = p;
    post(std::move(callback), GameEvent{"init", !signedIn, nlohmann::json(signedIn)});
}

void GameServices::request(const std::string& name, const nlohmann::json& params, GameListener listener) {
    // A name not handled below is still answered, without error and with null data.
    GameEvent ev{name, false, nullptr};
    if (name == "loadLocalPlayer") {
        if (signedIn)
            ev.data = {{"alias", alias}};
        else
            ev.isError = true;
    } else if (name == "login") {
        ev.isError = !signedIn;
        ev.data = signedIn;
    } else if (name == "setHighScore") {
        // The params must be a JSON object, since value() throws on other kinds; an object lacking
        // the key stores null. The score is recorded before the listener hears of it.
        scores.push_back(params.value("localPlayerScore", nlohmann::json()));
    }
    post(std::move(listener), std::move(ev));
}

void GameServices::show(const std::string& name) { shown.push_back(name); }

GameServices& gameServices() { return eng::app().service<GameServices>(); }

void ShareDialog::showPopup(const std::string& service, const std::string& message, const std::string& imagePath,
                            std::function<void(const nlohmann::json&)> listener) {
    shown.push_back({service, message, imagePath});
    if (listener) later([l = std::move(listener), service] { l({{"action", "sent"}, {"service", service}}); });
}

ShareDialog& share() { return eng::app().service<ShareDialog>(); }

ActivityIndicator& activityIndicator() { return eng::app().service<ActivityIndicator>(); }

}  // namespace VantelLib::LocalServices
