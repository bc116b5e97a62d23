#pragma once
#include <string>

namespace game {
// The win box, opened by the win step: stores the progress, paces the interstitial
// advertisements, offers the other game (Greek only, until taken) and leads on with NEXT LEVEL.
void nlbox();

// The store page of the maker's other game; it comes from the game's settings (config).
std::string otherGameStoreAddress();
}  // namespace game
