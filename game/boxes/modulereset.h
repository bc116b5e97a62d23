#pragma once
namespace game {
// The reset button's box: "Level reset?"; yes sets `resetthelevel`.
void toresetbox();
}  // namespace game
