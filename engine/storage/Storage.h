#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace eng::storage {

// Limits on what is read back: a value file holds one short text, and no file the game
// reads is larger than kMaxFileBytes or nests deeper than kMaxJsonDepth.
inline constexpr std::size_t kMaxValueBytes = 64;
inline constexpr std::size_t kMaxFileBytes = 1 << 20;
inline constexpr int kMaxJsonDepth = 64;

// Small files in the player's data folder (Paths::dataDir()). Every name is a plain file
// name: no '/', no '\\', no "..", not empty; anything else is refused, so a name can never
// reach outside the folder.
bool validFileName(const std::string& name);
// Full path of a valid name inside the data folder ("" for an invalid one).
std::string dataPath(const std::string& name);

// Value files: the stored text (its first kMaxValueBytes bytes), or "empty" when there is
// none (or the name is refused).
std::string load(const std::string& name);
// Replaces the value atomically: a crash leaves the old value or the new, never half of one.
// False when the name is refused or the write failed.
bool save(const std::string& name, const std::string& value);
bool save(const std::string& name, int value);

// A whole decimal number with an optional sign and surrounding white space, else fallback.
// Never throws; a number outside int's range is clamped to INT_MIN or INT_MAX.
int parseNumber(const std::string& text, int fallback);

// JSON text, or nullopt when it does not parse, is larger than kMaxFileBytes or nests
// deeper than kMaxJsonDepth (a value that deep could not be written back).
std::optional<nlohmann::json> parseJson(const std::string& text);

// What readJson does with a file that exists but cannot be used.
enum class IfUnreadable {
    Ignore,     // leave it; the next write replaces it
    MoveAside,  // rename it to asideName(name), so the next write cannot lose what it held
};
// "<name>.unreadable", beside the file.
std::string asideName(const std::string& name);

// JSON files in the data folder. A missing file or one that parseJson refuses gives nullopt.
std::optional<nlohmann::json> readJson(const std::string& name, IfUnreadable bad = IfUnreadable::Ignore);
// Written atomically, like save.
bool writeJson(const std::string& name, const nlohmann::json& value);

// Writes a whole file through a temporary file in the same folder, fsync and rename.
// Creates the folder when it is missing.
bool writeFileAtomic(const std::string& path, const std::string& content);
// The whole file, or nullopt when it cannot be read or is larger than maxBytes.
std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes = kMaxFileBytes);
// Renames a path aside (to "<path>.unreadable"), replacing an older one; false when it failed.
bool moveAside(const std::string& path);

// Removes the temporary files that writeFileAtomic leaves only when it is killed mid-write.
// Start-up calls it for the data folder; returns how many were removed.
int removeLeftoverTemporaries(const std::string& dir);

}  // namespace eng::storage

// Usage:
//   eng::storage::save("playinglevel.txt", 7);
//   int level = eng::storage::parseNumber(eng::storage::load("playinglevel.txt"), 1);
//   auto prefs = eng::storage::readJson("preferences.json", eng::storage::IfUnreadable::MoveAside);
