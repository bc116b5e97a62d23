#pragma once
#include <string>

// What the game is built with, and the settings it reads at start-up.
namespace game::config {

inline constexpr const char* appName = "Tavrello";
inline constexpr const char* appVersion = "1.14";
inline constexpr const char* appPackageId = "com.vantel.tavrello";
inline constexpr float contentWidth = 640, contentHeight = 960;
inline constexpr const char* scaleMode = "letterbox";
inline constexpr int fps = 60;

// The SDK keys and the outbound addresses. They come from "settings.json" in the asset
// folder (shipped with the game); a "settings.json" in the data folder may replace any of
// them. The keys are handed to the SDKs and nowhere else: never logged, traced or drawn.
struct Settings {
    std::string surveyApiKey;  // 36 characters, UUID form
    std::string adAppKey;      // 48 lower-case hex digits
    std::string privacyPage;
    std::string storePage;  // the other game's store page
    std::string facebookPage;
    std::string twitterPage;
    std::string probeHost;  // reachability probe of the help box
};

inline constexpr const char* settingsFile = "settings.json";

// Reads the shipped file, then the data folder's. A value that is missing, not a text or
// not in its form is skipped (the log names the setting, never its value).
void loadSettings();
// The settings of this run; read on first use when loadSettings() has not run.
const Settings& settings();

bool validSurveyKey(const std::string& s);
bool validAdKey(const std::string& s);
bool validAddress(const std::string& s);
bool validHost(const std::string& s);

}  // namespace game::config

namespace game {
// The host whose port 80 the help box's reachability probe connects to.
std::string reachabilityProbeHost();
// The store page of the maker's other game, offered by the win box.
std::string otherGameStoreAddress();
}  // namespace game
