#pragma once
#include <string>

namespace game {
// The help box: the hint of the level in progress for a heart (or the refusal), and the
// video and survey buttons that earn hearts.
void helpbox();

// The video button's reachability probe connects to port 80 of the settings' host
// (reachabilityProbeHost, services/config.h); this points it at another host for the rest of
// this app's life (tests; a local host).
void overrideProbeHost(const std::string& host);
}  // namespace game
