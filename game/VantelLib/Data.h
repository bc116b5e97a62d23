#pragma once
// The attribute store: a few named values kept across runs in one JSON file in the
// documents folder, and an in-memory table over it that is read once per run.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace VantelLib::Data {

inline constexpr std::string_view kAttributeFile = "lumo 2048-71.json";
inline constexpr std::string_view kLogFile = "log.txt";

// The file's object, or nothing when it is missing, unreadable, not JSON or not an object.
// A file that is there but unusable is moved aside (to "<file>.unreadable") first.
std::optional<nlohmann::json> getUser();

// Replaces the file with the object through the engine's atomic writer, so a save cut short
// leaves the previous file whole. Returns false
// (and leaves the old file) when the object cannot be written; never throws.
bool saveUser(const nlohmann::json& table);

// True when there is no attribute file or it was removed; false when removing failed.
bool deleteUser();

// Appends "<local date and time>: <text>\n" to log.txt.
void log(std::string_view text);

// The in-memory attribute table. openAttributes reads the file (or starts empty);
// the library entry calls it once per run.
void openAttributes();
const nlohmann::json& attributeTable();

// Sets one key and rewrites the whole file.
bool saveAttribute(const std::string& key, const nlohmann::json& value);

// Sets every member of the object and rewrites the file once, so a caller storing
// several keys never leaves the file with only some of them changed.
bool saveAttributes(const nlohmann::json& values);

// The stored value, or the default when the key is absent, null or false.
nlohmann::json loadAttribute(const std::string& key, const nlohmann::json& fallback);

}  // namespace VantelLib::Data
