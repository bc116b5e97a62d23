#pragma once

namespace game::fonts {
// The font of every screen, box and level (the engine resolves the file's extension).
inline constexpr const char* game = "fonts/grTessivarWriteBook-nGPM";
inline constexpr const char* system = "native.systemFont";
inline constexpr const char* systemBold = "native.systemFontBold";
}  // namespace game::fonts
