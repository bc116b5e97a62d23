#pragma once
#include "engine/core/Events.h"

namespace game {
// The start-up script: runs once per launch before any screen.
void start();

// The key handler of the whole run: the back key offers to close the app and never goes back
// a screen; only the volume keys reach the system. True = handled.
bool keyHandler(const eng::KeyEvent& ev);
}  // namespace game
