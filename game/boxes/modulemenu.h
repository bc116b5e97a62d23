#pragma once
namespace game {
// The home button's box: "Back to menu?"; yes sets `backtoMenu`.
void tomenubox();
}  // namespace game
