/*
 * Sets the audio, device and SDK services for a windowed run, leaving them as they are for a
 * headless one, and gives scripts two commands that pass their words on to the SDK harness.
 */
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/backend/Harness.h"
#include "engine/backend/Run.h"
#include "engine/device/Device.h"
#include "engine/sdk/Sdk.h"

namespace eng {

void platformSetup(bool windowed) {
    if (!windowed) return;  // headless keeps the recording audio and the harness-driven SDKs
    device().setWindowed(true);
    audio().useMixerBackend();
    sdk::setInteractive(true);
}

void addPlatformCommands(ScriptRunner& runner) {
    runner.addCommand("ad", [](const std::vector<std::string>& args) -> std::string {
        // The switch word is checked here and the kind by harnessAd, so "ad rewarded maybe" gets
        // the usage text.
        if (args.size() != 2 || (args[1] != "on" && args[1] != "off")) return "usage: ad interstitial|rewarded on|off";
        if (!sdk::harnessAd(args[0], args[1] == "on")) return "unknown advertisement kind " + args[0];
        return "";
    });
    runner.addCommand("survey", [](const std::vector<std::string>& args) -> std::string {
        if (args.size() != 1) return "usage: survey none|available|noteligible";
        if (!sdk::harnessSurvey(args[0])) return "unknown survey state " + args[0];
        return "";
    });
}

}  // namespace eng
