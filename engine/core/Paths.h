#pragma once
#include <string>

namespace eng {

// Where things live: the generated assets (read) and the player's data folder (read/write).
struct Paths {
    static void setAssetDir(const std::string& dir);
    static void setDataDir(const std::string& dir);
    static const std::string& assetDir();
    static const std::string& dataDir();
    // "graphics/home.png" -> <assets>/graphics/home.png
    static std::string asset(const std::string& relative);
    // Font names may come without an extension ("fonts/system" -> <assets>/fonts/system.ttf);
    // an empty name is the system font.
    static std::string font(const std::string& name);
    // The plain face of dialogs, panels and the consent screens, and its bold.
    static constexpr const char* systemFont = "fonts/system";
    static constexpr const char* systemFontBold = "fonts/system-bold";
    // The default data folder: $XDG_DATA_HOME/tavrello or ~/.local/share/tavrello.
    static std::string defaultDataDir();
    // Finds the asset folder: beside the executable, else the build's asset folder.
    static std::string findAssetDir(const std::string& executablePath);
};

}  // namespace eng

// Usage:
//     std::string png = eng::Paths::asset("graphics/home.png");  // <assets>/graphics/home.png
//     std::string font = eng::Paths::font(eng::Paths::systemFont);
