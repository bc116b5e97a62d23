/*
 * Turns a name and a folder into a path, the path into text and the text into JSON, each step
 * returning nothing when the one before it did. Names for the writable folders are checked by
 * Paths::resolve, while resource names go through a looser check that allows sub-folders.
 */
#include "VantelLib/IoHelper.h"

#include <fstream>
#include <sstream>

#include "VantelLib/DebugUtils.h"
#include "engine/core/Paths.h"

namespace VantelLib::IoHelper {
namespace {

bool safeRelative(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) return false;
    std::size_t start = 0;
    // The <= lets a trailing slash yield one last empty part, so "a/" is refused just as "a//b"
    // is.
    while (start <= name.size()) {
        auto end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        auto part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::filesystem::path resourceDir() {
    // Until start-up names a resource folder, the engine's asset folder is it.
    if (Paths::resource() == std::filesystem::path(".") && !eng::Paths::assetDir().empty())
        return eng::Paths::assetDir();
    return Paths::resource();
}

}  // namespace

std::optional<std::filesystem::path> resolve(std::string_view name, Paths::Folder folder) {
    if (folder != Paths::Folder::Resource) return Paths::resolve(folder, name);
    if (!safeRelative(name)) return std::nullopt;
    return resourceDir() / std::filesystem::path(std::string(name));
}

std::optional<std::string> readFile(std::string_view name, Paths::Folder folder) {
    auto path = resolve(name, folder);
    std::ifstream in;
    if (path) in.open(*path, std::ios::binary);
    // A refused name and a file that will not open end the same way: one debug note and no text.
    if (!path || !in) {
        DebugUtils::print("readFile: cannot open " + std::string(name));
        return std::nullopt;
    }
    // An empty file gives an empty string, not nothing; readJsonFile then fails to parse it and
    // returns nothing.
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::optional<nlohmann::json> readJsonFile(std::string_view name, Paths::Folder folder) {
    auto text = readFile(name, folder);
    if (!text) return std::nullopt;
    try {
        auto value = nlohmann::json::parse(*text);
        // Only the boolean false is dropped here; 0, "" and empty containers are returned as
        // values.
        if (value.is_null() || value == false) return std::nullopt;
        return value;
    } catch (const nlohmann::json::parse_error& e) {
        DebugUtils::print("readJsonFile: " + std::to_string(e.byte) + ": " + e.what());
        return std::nullopt;
    }
}

}  // namespace VantelLib::IoHelper
