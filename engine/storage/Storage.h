#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace eng::storage {

// Small files in the player's data folder (Paths::dataDir()). Every name is a plain file
// name: no '/', no '\\', no "..", not empty; anything else is refused, so a name can never
// reach outside the folder.
bool validFileName(const std::string& name);
// Full path of a valid name inside the data folder ("" for an invalid one).
std::string dataPath(const std::string& name);

// Value files: the stored text, or "empty" when there is none (or the name is refused).
std::string load(const std::string& name);
// Replaces the value atomically: a crash leaves the old value or the new, never half of one.
// False when the name is refused or the write failed.
bool save(const std::string& name, const std::string& value);
bool save(const std::string& name, int value);

// A whole decimal number with an optional sign and surrounding white space, else fallback.
// Never throws; numbers outside int's range give the fallback too.
int parseNumber(const std::string& text, int fallback);

// JSON files in the data folder. A missing file or one that does not parse gives nullopt.
std::optional<nlohmann::json> readJson(const std::string& name);
// Written atomically, like save.
bool writeJson(const std::string& name, const nlohmann::json& value);

// Writes a whole file through a temporary file in the same folder, fsync and rename.
// Creates the folder when it is missing.
bool writeFileAtomic(const std::string& path, const std::string& content);
// The whole file, or nullopt when it cannot be read.
std::optional<std::string> readFile(const std::string& path);

}  // namespace eng::storage
