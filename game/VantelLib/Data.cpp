/*
 * Keeps the attributes as one JSON object, in memory and in a file, and appends stamped lines to a
 * log. openAttributes() fills the table from the file; loadAttribute() then reads memory only,
 * while each save changes the table and writes all of it back.
 */
#include "VantelLib/Data.h"

#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

#include <SDL.h>

#include "VantelLib/Paths.h"
#include "engine/storage/Storage.h"

namespace VantelLib::Data {
namespace {

nlohmann::json& table() {
    static nlohmann::json t = nlohmann::json::object();
    return t;
}

std::filesystem::path attributePath() { return Paths::documents() / std::string(kAttributeFile); }

}  // namespace

std::optional<nlohmann::json> getUser() {
    const auto path = attributePath();
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return std::nullopt;
    auto text = eng::storage::readFile(path.string());
    auto value = text ? eng::storage::parseJson(*text) : std::nullopt;
    // Valid JSON that is no object, such as a list, is treated like damaged text and moved aside
    // too.
    if (value && value->is_object()) return value;
    // Kept beside, so that the next save cannot silently lose a best score held in it.
    if (std::filesystem::is_regular_file(path, ec) && eng::storage::moveAside(path.string()))
        SDL_Log("attributes: %s could not be read; it is kept as %s.unreadable", path.c_str(), path.c_str());
    return std::nullopt;
}

bool saveUser(const nlohmann::json& object) {
    if (!object.is_object()) return false;
    std::string text;
    try {
        // Bad UTF-8 in a string would otherwise throw; replace it instead of losing the save.
        text = object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const std::exception&) {
        return false;
    }
    return eng::storage::writeFileAtomic(attributePath().string(), text);
}

bool deleteUser() {
    std::error_code ec;
    auto path = attributePath();
    // Nothing to delete counts as success. symlink_status() does not follow links, so a dangling
    // link is still found and removed.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return true;
    std::filesystem::remove(path, ec);
    return !ec;
}

void log(std::string_view text) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[128] = {};
    std::strftime(stamp, sizeof stamp, "%c", &local);
    std::ofstream out(Paths::documents() / std::string(kLogFile), std::ios::app | std::ios::binary);
    // When the log cannot be opened the line is dropped and the caller is not told.
    if (!out) return;
    out << stamp << ": " << text << '\n';
}

// Run this before the first save: the table starts empty and a save writes the whole table, so
// keys held only in the file would be lost.
void openAttributes() {
    auto stored = getUser();
    table() = stored ? std::move(*stored) : nlohmann::json::object();
}

const nlohmann::json& attributeTable() { return table(); }

bool saveAttribute(const std::string& key, const nlohmann::json& value) {
    // The table keeps the new value even when writing fails and false is returned.
    table()[key] = value;
    return saveUser(table());
}

bool saveAttributes(const nlohmann::json& values) {
    if (!values.is_object()) return false;
    // Keys not named in values stay as they are, and the file is written once, after the loop.
    for (const auto& [key, value] : values.items()) table()[key] = value;
    return saveUser(table());
}

nlohmann::json loadAttribute(const std::string& key, const nlohmann::json& fallback) {
    const auto& t = table();
    auto it = t.find(key);
    // A stored null or false counts as absent: with false saved, a fallback of true comes back as
    // true, while a stored 0 is returned as 0.
    if (it == t.end() || it->is_null() || (it->is_boolean() && !it->get<bool>())) return fallback;
    return *it;
}

}  // namespace VantelLib::Data
