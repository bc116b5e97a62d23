#pragma once
// Reading whole text and JSON files from the app's folders.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "VantelLib/Paths.h"

namespace VantelLib::IoHelper {

// The file's path inside the folder, or nothing when the name could leave it. The writable
// folders take bare file names only; the resource folder also takes sub-folders
// (graphics/x.json) but no "..", no absolute path, no backslash.
std::optional<std::filesystem::path> resolve(std::string_view name, Paths::Folder folder = Paths::Folder::Resource);

// The whole file, or nothing (a note naming the file goes to the debug output).
std::optional<std::string> readFile(std::string_view name, Paths::Folder folder = Paths::Folder::Resource);

// The decoded value; nothing for a missing file, a failed decode, null or false.
std::optional<nlohmann::json> readJsonFile(std::string_view name, Paths::Folder folder = Paths::Folder::Resource);

}  // namespace VantelLib::IoHelper
