#pragma once

namespace game {
// The win box, opened by the win step: stores the progress, paces the interstitial
// advertisements, offers the other game (Greek only, until taken) and leads on with NEXT LEVEL.
void nlbox();
}  // namespace game
