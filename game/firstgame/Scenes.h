#pragma once

namespace game::firstgame {

inline constexpr const char* kSceneName = "firstgame";
inline constexpr const char* kReloadSceneName = "helpreloadfirst";

// Registers the mini-game's scene and its blank restart scene.
void registerScenes();

}  // namespace game::firstgame
