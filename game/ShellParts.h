#pragma once
#include <memory>

#include "engine/display/Display.h"

// What the levels share with the shell screens: the top bar's home place, the white ground
// under a screen and the music setting's rule for channel 1.
namespace game::shell {

// The top bar's home place, below the safe top: the levels' home button and the shell
// screens' stand there.
inline constexpr float homeX = 70, homeWidth = 90;
inline constexpr float topBarY = 60, topBarHeight = 95;  // centre below the safe top; height

// The white rectangle under everything: the actual content width by the height + 440.
std::shared_ptr<eng::RectShape> whiteBackground(eng::Group* view);
// Channel 1 (the music) by the stored setting: 0 resumes it, 1 pauses it.
void applyMusicSetting(int m);

}  // namespace game::shell
