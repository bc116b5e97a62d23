/*
 * Hands control to eng::runMain with the game's name and start function.
 */
#include "Start.h"
#include "engine/backend/Run.h"

int main(int argc, char** argv) { return eng::runMain(argc, argv, {"Tavrello", game::start}); }
