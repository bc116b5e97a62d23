#pragma once

namespace game {
// The start-up script: runs once per launch before any screen.
void start();
}  // namespace game
