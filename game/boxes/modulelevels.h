#pragma once
namespace game {
// The levels button's box: "Level select?"; yes sets `backtoLevels` and keeps the level held.
void tolevelsbox();
}  // namespace game
