#include "Start.h"

#include "levels/LevelScene.h"

namespace game {
void start() { registerLevelScenes(); }
}  // namespace game
