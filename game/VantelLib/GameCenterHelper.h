#pragma once
// Sign-in to the device's game services, leaderboards and score submission.
#include <optional>
#include <string>

namespace VantelLib::GameCenterHelper {

// Installs the system-event listener that signs in on "applicationStart"; run it during
// start-up. It never keeps the app's other system listeners (the save on suspend) from running.
void init();
const std::optional<std::string>& playerName();
void showLeaderboards();
void setHighScore(const std::string& category, double value);

}  // namespace VantelLib::GameCenterHelper
