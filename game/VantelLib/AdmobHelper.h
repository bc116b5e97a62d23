#pragma once
// Banner and interstitial advertisements; interstitials come at most once per interval.
#include <optional>
#include <string>

namespace VantelLib::AdmobHelper {

struct Record {
    std::string version = "1.0";
    std::string appId;                  // banner
    std::optional<std::string> appId2;  // interstitial
    double interval = 60000;            // ms between interstitials
    std::optional<double> lastTime;     // frame clock of the last interstitial shown
    bool testMode = false;
};
const Record& record();

struct InitOptions {
    std::optional<std::string> interstitialId;
    std::optional<double> interval;
    std::optional<bool> testMode;
};
void init(const std::string& appId, const InitOptions& options = {});

struct ShowOptions {
    std::optional<std::string> position;  // "top" (default) or "bottom"
};
// "banner", or anything else for an interstitial.
void show(const std::string& kind, const ShowOptions& options = {});
void hide();
void load();
// Shows a banner at (0, 0) and gives the height the network reports, or 0.
float height();
bool isLoaded();

}  // namespace VantelLib::AdmobHelper
