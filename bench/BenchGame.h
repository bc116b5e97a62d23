#pragma once
// The real game for the bench, headless: a returning player's fresh data folder (English,
// consent given, some levels done), started and brought to a screen.
#include <string>

namespace bench {

// A fresh game on a fresh data folder, `completed` levels done, not yet started.
void freshGame(int completed = 25);
// Steps until no scene change is under way.
void settle();
// Steps from the start until the title menu is on screen, settled; how many frames that took.
int stepToMenu();
void enterLevel(int n);
// The sliding-tile game with every cell taken, no two neighbours equal.
void enterFullTileGame();
// The run's data folder under the system's temporary folder, empty (each call empties it).
std::string benchDataDir();

}  // namespace bench

// Usage:
//     bench::freshGame();
//     eng::HeadlessBackend backend;
//     game::start();
//     bench::stepToMenu();
//     bench::enterLevel(21);
