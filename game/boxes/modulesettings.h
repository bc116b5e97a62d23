#pragma once
namespace game {
// The settings button's box: the music and sounds switches and close.
void setbox();
}  // namespace game
