#pragma once
// Desktop stand-ins for phone services the library wraps: an advertising network, game
// services, a share dialog and the activity indicator. Each belongs to the app (reset with
// it); tests and the desktop player set what is "available". Events reach listeners from
// the frame loop, never inside the call that caused them. Keys and ids are kept, not logged.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace VantelLib::LocalServices {

struct AdEvent {
    bool isError = false;
    std::string response;
};

class AdNetwork {
public:
    void init(const std::string& network, const std::string& appId, std::function<void(const AdEvent&)> listener);
    // Asks for an interstitial; one arrives when `fill` is on and an id is given.
    void load(const std::optional<std::string>& interstitialId, bool testMode);
    bool isInterstitialLoaded() const { return interstitialLoaded_; }
    void showBanner(float x, float y, const std::string& appId, bool testMode);
    // Shows the loaded interstitial; false when none is loaded.
    bool showInterstitial(const std::optional<std::string>& interstitialId, bool testMode);
    // The banner's height; nothing when the network gives none.
    std::optional<float> bannerHeight() const;
    void hide();

    // What the stand-in offers.
    bool fill = true;
    std::optional<float> reportedBannerHeight = 100.f;

    // What it was asked.
    std::string network, appId;
    int inits = 0, loadRequests = 0, interstitialsShown = 0;
    bool bannerShown = false;
    float bannerX = 0, bannerY = 0;

private:
    void error(const std::string& why);
    std::function<void(const AdEvent&)> listener_;
    bool interstitialLoaded_ = false;
};
AdNetwork& ads();

struct GameEvent {
    std::string type;  // the request's name
    bool isError = false;
    nlohmann::json data;
};
using GameListener = std::function<void(const GameEvent&)>;

class GameServices {
public:
    void init(const std::string& provider, GameListener callback);
    // "login", "loadLocalPlayer", "setHighScore"; the listener gets the answer.
    void request(const std::string& name, const nlohmann::json& params, GameListener listener = {});
    void show(const std::string& name);

    bool signedIn = true;
    std::string alias = "Player";

    std::string provider;
    std::vector<std::string> shown;
    std::vector<nlohmann::json> scores;

private:
    void post(GameListener listener, GameEvent ev);
};
GameServices& gameServices();

class ShareDialog {
public:
    bool canShowPopup(const std::string& service) const { return services.count(service) > 0; }
    void showPopup(const std::string& service, const std::string& message, const std::string& imagePath,
                   std::function<void(const nlohmann::json&)> listener);

    std::set<std::string> services;  // the accounts set up on this machine
    struct Shown {
        std::string service, message, imagePath;
    };
    std::vector<Shown> shown;
};
ShareDialog& share();

struct ActivityIndicator {
    bool on = false;
};
ActivityIndicator& activityIndicator();

}  // namespace VantelLib::LocalServices
