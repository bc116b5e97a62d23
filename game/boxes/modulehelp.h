#pragma once
#include <string>

namespace game {
// The help box: the hint of the level in progress for a heart (or the refusal), and the
// video and survey buttons that earn hearts.
void helpbox();

// The host whose port 80 the video button's reachability probe connects to. A build setting:
// it comes from the game's settings (config).
std::string reachabilityProbeHost();
// Points the probe at another host for the rest of this app's life (tests; a local host).
void overrideProbeHost(const std::string& host);
}  // namespace game
