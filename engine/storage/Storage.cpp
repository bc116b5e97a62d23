/*
 * Keeps values and JSON documents as files in the data folder. The functions that take a name pass
 * it through dataPath, whose empty result means the name was refused. Saving writes a temporary
 * file and renames it over the target, so a reader finds either the old content or the new.
 * Reading is capped in size, and JSON is also checked for depth before it is parsed.
 */
#include "engine/storage/Storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <SDL.h>

#include "engine/app/App.h"
#include "engine/core/Paths.h"

namespace fs = std::filesystem;

namespace eng::storage {

bool validFileName(const std::string& name) {
    if (name.empty() || name == ".") return false;
    // The explicit length of 3 keeps the zero byte in the set; as a plain C string it would end
    // before it.
    if (name.find_first_of(std::string("/\\\0", 3)) != std::string::npos) return false;
    // Two dots are refused anywhere in the name, so "a..b" fails as well.
    return name.find("..") == std::string::npos;
}

std::string dataPath(const std::string& name) {
    if (!validFileName(name)) return {};
    return (fs::path(Paths::dataDir()) / name).string();
}

namespace {

// Up to maxBytes of the file; `more` tells whether anything was left unread.
std::optional<std::string> readPrefix(const std::string& path, std::size_t maxBytes, bool& more) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text(maxBytes, '\0');
    in.read(text.data(), std::streamsize(maxBytes));
    if (in.bad()) return std::nullopt;
    // A file shorter than maxBytes ends the read early without setting bad(), and gcount gives its
    // real length. A file of exactly maxBytes leaves more false, because peek then meets the end.
    text.resize(size_t(in.gcount()));
    more = in.peek() != std::ifstream::traits_type::eof();
    return text;
}

// The deepest nesting of arrays and objects in JSON text, strings skipped.
int jsonDepth(const std::string& text) {
    // Brackets inside strings do not count: {"a":[1,"["]} has depth 2. The text need not be valid
    // JSON, since the parser judges that later.
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// The shortest match has 9 characters: a dot, one character of the target's name, a dot and six
// letters or digits, as in ".a.Xy12Zq".
bool isTemporaryName(const std::string& name) {
    // ".<target>.XXXXXX", as writeFileAtomic makes them.
    if (name.size() < 9 || name[0] != '.' || name[name.size() - 7] != '.') return false;
    for (size_t i = name.size() - 6; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        // write may take only part of the data, so the loop goes on from where it stopped; a call
        // interrupted by a signal is repeated.
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

// Syncing the folder makes the rename itself durable. It is best effort: the new file is already
// in place, so a failure is not reported.
void syncFolder(const fs::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes) {
    bool more = false;
    auto text = readPrefix(path, maxBytes, more);
    // A file over the limit is refused whole, since a cut document would be useless. load, by
    // contrast, returns the first kMaxValueBytes of a longer value.
    if (!text || more) return std::nullopt;
    return text;
}

// The rename replaces an earlier file of that name, so only the latest unreadable copy is kept.
bool moveAside(const std::string& path) { return ::rename(path.c_str(), (path + ".unreadable").c_str()) == 0; }

std::string asideName(const std::string& name) { return name + ".unreadable"; }

int removeLeftoverTemporaries(const std::string& dir) {
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // "<name>.tmp" is what an earlier attribute writer left.
        const bool stale = isTemporaryName(name) || (name.size() > 4 && name.ends_with(".tmp"));
        if (!stale || !it->is_regular_file(ec)) continue;
        if (fs::remove(it->path(), ec)) ++removed;
    }
    return removed;
}

bool writeFileAtomic(const std::string& path, const std::string& content) {
    fs::path target(path);
    fs::path dir = target.parent_path();
    std::error_code ec;
    if (!dir.empty()) fs::create_directories(dir, ec);

    // The temporary lives beside the target so the rename never crosses file systems.
    std::string tmpl = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
    // mkostemp overwrites the six X's in place, so tmpl holds the real name for the rename and
    // unlink below.
    int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0) return false;
    // The data must reach the disk before the rename; otherwise a crash could leave the target's
    // name on incomplete content.
    bool ok = writeAll(fd, content) && ::fsync(fd) == 0;
    // close stands first in the condition so that the descriptor is released even when writing
    // failed.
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
    bool more = false;
    auto text = readPrefix(path, kMaxValueBytes, more);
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
    // from_chars does not accept a leading plus, so it is skipped by hand.
    if (b < e && text[b] == '+') {
        ++b;
        if (b < e && text[b] == '-') return fallback;  // "+-1"
    }
    if (b == e) return fallback;
    long long v = 0;
    auto [end, err] = std::from_chars(text.data() + b, text.data() + e, v, 10);
    // The whole trimmed text must be a number: "12x" gives the fallback. Digits too many for long
    // long are still consumed to the end, so they pass this test and saturate below.
    if (end != text.data() + e) return fallback;
    if (err == std::errc::result_out_of_range) return text[b] == '-' ? INT_MIN : INT_MAX;
    if (err != std::errc()) return fallback;
    // "3000000000" fits long long but not int, and becomes INT_MAX.
    if (v < INT_MIN) return INT_MIN;
    if (v > INT_MAX) return INT_MAX;
    return int(v);
}

std::optional<nlohmann::json> parseJson(const std::string& text) {
    if (text.size() > kMaxFileBytes || jsonDepth(text) > kMaxJsonDepth) return std::nullopt;
    // The false argument turns exceptions off; bad text comes back as a discarded value instead.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

std::optional<nlohmann::json> readJson(const std::string& name, IfUnreadable bad) {
    std::string path = dataPath(name);
    if (path.empty()) return std::nullopt;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec))) return std::nullopt;
    auto text = readFile(path);
    auto j = text ? parseJson(*text) : std::nullopt;
    // Text that is too large, too deep or malformed is set aside under another name, so a later
    // writeJson does not overwrite it. A missing file has already returned above.
    if (!j && bad == IfUnreadable::MoveAside && fs::is_regular_file(path, ec)) {
        if (moveAside(path))
            SDL_Log("storage: %s could not be read; it is kept as %s", name.c_str(), asideName(name).c_str());
    }
    return j;
}

bool writeJson(const std::string& name, const nlohmann::json& value) {
    std::string path = dataPath(name);
    if (path.empty()) return false;
    // The text is complete before any file is touched, so a value that cannot be dumped leaves the
    // stored one as it was.
    std::string text;
    try {
        text = value.dump();
    } catch (const nlohmann::json::exception&) {
        return false;  // invalid UTF-8 in a string
    }
    return writeFileAtomic(path, text);
}

}  // namespace eng::storage
