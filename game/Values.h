#pragma once
#include <string>

// The nine value files: one whole number each, stored as decimal text.
namespace game::values {

inline constexpr const char* languagechosen = "languagechosen.txt";
inline constexpr const char* playinglevel = "playinglevel.txt";
inline constexpr const char* completedlevel = "completedlevel.txt";
inline constexpr const char* coinsstored = "coinsstored.txt";
inline constexpr const char* musiconoff = "musiconoff.txt";
inline constexpr const char* soundsonoff = "soundsonoff.txt";
inline constexpr const char* gdprchecks = "gdprchecks.txt";
inline constexpr const char* availad = "availad.txt";
inline constexpr const char* gamegot = "gamegot.txt";

struct ValueFile {
    const char* name;
    int defaultValue;
};
// In the order start-up checks them.
inline constexpr ValueFile kAll[] = {
    {languagechosen, 0}, {playinglevel, 1}, {completedlevel, 0}, {coinsstored, 3}, {musiconoff, 1},
    {soundsonoff, 0},    {gdprchecks, 0},   {availad, 0},        {gamegot, 0},
};

int defaultOf(const std::string& file);
// The stored number; a missing file or one that holds no decimal number reads as the
// file's default, and reading never changes the file.
int read(const std::string& file);
void write(const std::string& file, int value);
// Creates each missing file with its default; files that exist are left alone.
void createMissing();

}  // namespace game::values
