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
    // Font names may come without an extension, or as the system font names.
    static std::string font(const std::string& name);
    static constexpr const char* systemFont = "native.systemFont";
    static constexpr const char* systemFontBold = "native.systemFontBold";
    // The default data folder: $XDG_DATA_HOME/tavrello or ~/.local/share/tavrello.
    static std::string defaultDataDir();
    // Finds the asset folder: beside the executable, else the build's asset folder.
    static std::string findAssetDir(const std::string& executablePath);
};

}  // namespace eng

// Usage:
//     std::string png = eng::Paths::asset("graphics/home.png");  // <assets>/graphics/home.png
//     std::string font = eng::Paths::font(eng::Paths::systemFont);
