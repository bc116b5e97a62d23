#include "engine/storage/Storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/App.h"
#include "engine/core/Paths.h"

namespace fs = std::filesystem;

namespace eng::storage {

bool validFileName(const std::string& name) {
    if (name.empty() || name == ".") return false;
    if (name.find_first_of(std::string("/\\\0", 3)) != std::string::npos) return false;
    return name.find("..") == std::string::npos;
}

std::string dataPath(const std::string& name) {
    if (!validFileName(name)) return {};
    return (fs::path(Paths::dataDir()) / name).string();
}

std::optional<std::string> readFile(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

namespace {

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

void syncFolder(const fs::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool writeFileAtomic(const std::string& path, const std::string& content) {
    fs::path target(path);
    fs::path dir = target.parent_path();
    std::error_code ec;
    if (!dir.empty()) fs::create_directories(dir, ec);

    // The temporary lives beside the target so the rename never crosses file systems.
    std::string tmpl = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
    int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = writeAll(fd, content) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(tmpl.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(tmpl.c_str());
        return false;
    }
    syncFolder(dir);
    return true;
}

std::string load(const std::string& name) {
    std::string path = dataPath(name);
    if (path.empty()) return "empty";
    auto text = readFile(path);
    return text ? *text : "empty";
}

bool save(const std::string& name, const std::string& value) {
    std::string path = dataPath(name);
    if (path.empty() || !writeFileAtomic(path, value)) return false;
    trace().emit("save " + name + " " + value);
    return true;
}

bool save(const std::string& name, int value) { return save(name, std::to_string(value)); }

int parseNumber(const std::string& text, int fallback) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    if (b < e && text[b] == '+') {
        ++b;
        if (b < e && text[b] == '-') return fallback;  // "+-1"
    }
    if (b == e) return fallback;
    long long v = 0;
    auto [end, err] = std::from_chars(text.data() + b, text.data() + e, v, 10);
    if (err != std::errc() || end != text.data() + e) return fallback;
    if (v < INT_MIN || v > INT_MAX) return fallback;
    return int(v);
}

std::optional<nlohmann::json> readJson(const std::string& name) {
    std::string path = dataPath(name);
    if (path.empty()) return std::nullopt;
    auto text = readFile(path);
    if (!text) return std::nullopt;
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

bool writeJson(const std::string& name, const nlohmann::json& value) {
    std::string path = dataPath(name);
    if (path.empty()) return false;
    std::string text;
    try {
        text = value.dump();
    } catch (const nlohmann::json::exception&) {
        return false;  // invalid UTF-8 in a string
    }
    return writeFileAtomic(path, text);
}

}  // namespace eng::storage
