#pragma once
// The mini-game's settings record: its constant settings and the few values it keeps in
// the attribute file. One record per run, made and loaded by the library entry.
#include <array>
#include <string>

#include "VantelLib/Helper.h"
#include "engine/core/Types.h"

namespace game::firstgame::scripts {

struct TileColor {
    int red, green, blue;
    int textClass;  // 1: the number in (119, 110, 101); 2: in white
    eng::Color color() const { return eng::Color::rgb255(red, green, blue); }
};

struct Configure {
    eng::Color defaultColor = eng::Color::rgb255(250, 248, 239);

    // By tile level: 1 for 2, 11 for 2048; index 0 is level 1.
    std::array<TileColor, 11> tileColors{{
        {238, 228, 218, 1},
        {237, 224, 200, 1},
        {242, 177, 121, 2},
        {245, 149, 99, 2},
        {246, 124, 95, 2},
        {246, 94, 59, 2},
        {237, 207, 114, 2},
        {237, 204, 97, 2},
        {237, 200, 80, 2},
        {237, 197, 63, 2},
        {237, 197, 63, 2},
    }};
    const TileColor& tileColor(int level) const;

    struct Colors {
        eng::Color black = eng::Color::rgb255(119, 110, 101);
        eng::Color gray = eng::Color::rgb255(187, 173, 160);
        eng::Color lightGray = eng::Color::rgb255(204, 192, 179);
    } colors;

    struct Button {
        eng::Color fillDefault = eng::Color::rgb255(233, 127, 89);
        eng::Color fillOver = eng::Color::rgb255(233, 127, 89);
        bool stroke = false;
        eng::Color fontDefault = eng::Color::rgb255(255, 255, 255);
        eng::Color fontOver = eng::Color::rgb255(255, 255, 255, 1);
    } button;

    struct Sounds {
        std::string newTile = "sounds/Button 5.mp3";
        std::array<std::string, 2> merge{"sounds/Right 3.mp3", "sounds/Right 5.mp3"};
        std::string success = "sounds/Event 2.mp3";
        std::string cantMove = "sounds/negativebeep.mp3";
    } sounds;

    int adsHeight = 50;
    int guestureLength = 32;
};

inline constexpr const char* kVolumeKey = "M.volume";
inline constexpr const char* kScoreKey = "M.score";
inline constexpr const char* kBestScoreKey = "M.bestScore";

class Global : public VantelLib::SettingsRecord {
public:
    static const Configure configure;

    double volume = 1;
    // Loaded and saved back as it was: the tile board keeps its running score apart.
    int score = 0;
    int bestScore = 0;

    eng::Color defaultColor() const override { return configure.defaultColor; }
    // From the attribute table; absent or unusable values give the defaults.
    void load() override;
    // All three keys in one rewrite of the attribute file, so a crash never leaves the file
    // with a new best score beside an old one or half written.
    void save() override;
    bool soundOn() const override { return soundOn_; }
    void setVolume(double value);

private:
    bool soundOn_ = true;
};

// The record of this run (made on first use, thrown away with the app).
Global& global();

}  // namespace game::firstgame::scripts
