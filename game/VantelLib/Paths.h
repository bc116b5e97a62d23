#pragma once
// Folders the library reads and writes. The game sets them once at start-up;
// tests point them at temporary directories.
#include <filesystem>
#include <optional>
#include <string_view>

namespace VantelLib::Paths {

enum class Folder { Documents, Temporary, Resource };

void setDocuments(const std::filesystem::path& dir);
void setTemporary(const std::filesystem::path& dir);
void setResource(const std::filesystem::path& dir);

const std::filesystem::path& documents();
const std::filesystem::path& temporary();
const std::filesystem::path& resource();
const std::filesystem::path& folder(Folder which);

// A bare file name: not empty, not "." or "..", no '/', '\\' or NUL.
// Anything else could reach outside the folder, so callers refuse it.
bool isSafeName(std::string_view name);

// The file's path inside the folder, or nothing for an unsafe name.
std::optional<std::filesystem::path> resolve(Folder which, std::string_view name);

}  // namespace VantelLib::Paths
