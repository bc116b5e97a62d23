#include "VantelLib/Data.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

#include "VantelLib/Paths.h"

namespace VantelLib::Data {
namespace {

nlohmann::json& table() {
    static nlohmann::json t = nlohmann::json::object();
    return t;
}

std::filesystem::path attributePath() {
    return Paths::documents() / std::string(kAttributeFile);
}

bool writeAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Write to a sibling temp file, sync it, then rename: readers see the old file or the new one.
bool replaceFile(const std::filesystem::path& target, const std::string& text) {
    std::filesystem::path tmp = target;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(tmp.c_str(), target.c_str()) == 0;
    if (!ok) {
        std::error_code ec;
        std::filesystem::remove(tmp, ec);
    }
    return ok;
}

}  // namespace

std::optional<nlohmann::json> getUser() {
    std::ifstream in(attributePath(), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    auto value = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (!value.is_object()) return std::nullopt;
    return value;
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
    return replaceFile(attributePath(), text);
}

bool deleteUser() {
    std::error_code ec;
    auto path = attributePath();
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
    if (!out) return;
    out << stamp << ": " << text << '\n';
}

void openAttributes() {
    auto stored = getUser();
    table() = stored ? std::move(*stored) : nlohmann::json::object();
}

const nlohmann::json& attributeTable() { return table(); }

bool saveAttribute(const std::string& key, const nlohmann::json& value) {
    table()[key] = value;
    return saveUser(table());
}

bool saveAttributes(const nlohmann::json& values) {
    if (!values.is_object()) return false;
    for (const auto& [key, value] : values.items()) table()[key] = value;
    return saveUser(table());
}

nlohmann::json loadAttribute(const std::string& key, const nlohmann::json& fallback) {
    const auto& t = table();
    auto it = t.find(key);
    if (it == t.end() || it->is_null() || (it->is_boolean() && !it->get<bool>())) return fallback;
    return *it;
}

}  // namespace VantelLib::Data
