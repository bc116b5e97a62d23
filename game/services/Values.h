#pragma once
#include <climits>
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
    // A stored number outside these reads as 0.
    int lowest = INT_MIN, highest = INT_MAX;
};
// In the order start-up checks them. A language is 0 (none yet), 1 Greek, 2 English or 3 the
// third; a completed level and a count of hearts are never below 0.
inline constexpr ValueFile kAll[] = {
    {.name = languagechosen, .defaultValue = 0, .lowest = 0, .highest = 3},
    {playinglevel, 1},
    {.name = completedlevel, .defaultValue = 0, .lowest = 0},
    {.name = coinsstored, .defaultValue = 3, .lowest = 0},
    {musiconoff, 1},
    {soundsonoff, 0},
    {gdprchecks, 0},
    {availad, 0},
    {gamegot, 0},
};

int defaultOf(const std::string& file);
// The stored number; a missing file or one that holds no decimal number reads as the
// file's default, a number beyond int's range as the nearest int, one outside the file's
// range (above) as 0, and reading never changes the file.
int read(const std::string& file);
// Stores the number. When the data folder refuses it (read-only, full), the value is kept in
// memory for the rest of the run, so that reads still see it, and saveRefused is told.
void write(const std::string& file, int value);
// Any save that the data folder refused (a value file, the tile game's record, kept in memory
// by its owner): the first of the run is logged with the folder, and the player is told once,
// in the chosen language, that progress is not being saved.
void saveRefused(const std::string& file);
// Adds to the stored number without overflowing (the sum stops at INT_MAX or INT_MIN);
// returns the new value.
int add(const std::string& file, int amount);
// Creates each missing file with its default; files that exist are left alone.
void createMissing();
// Drops the values kept in memory and the notice's "already shown" (a new run, in tests).
void forgetKept();

}  // namespace game::values

// Usage:
//   int level = game::values::read(game::values::playinglevel);
//   game::values::write(game::values::playinglevel, level + 1);
//   game::values::add(game::values::coinsstored, 5);
