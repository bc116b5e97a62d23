#pragma once
#include "engine/core/Paths.h"

namespace game::fonts {
// The font of every screen, box and level (the engine resolves the file's extension).
inline constexpr const char* game = "fonts/grTessivarWriteBook-nGPM";
inline constexpr const char* system = eng::Paths::systemFont;
inline constexpr const char* systemBold = eng::Paths::systemFontBold;
// Line spacing, over the game font's own, of the lines whose words carry touch areas: the
// areas were placed for lines about 60 units apart at size 40.
inline constexpr float wordTargetSpacing = 4.0f / 3.0f;
}  // namespace game::fonts
