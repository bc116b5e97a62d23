/*
 * Keeps two process-wide folder strings, one for assets and one for data, and builds asset and
 * font paths on top of the first. The functions that look for a folder only return what they find,
 * so nothing changes until a caller hands the result to a setter.
 */
#include "engine/core/Paths.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace eng {
namespace {
std::string& assetDirRef() {
    static std::string d = "assets";
    return d;
}
std::string& dataDirRef() {
    static std::string d = ".";
    return d;
}
}  // namespace

void Paths::setAssetDir(const std::string& dir) { assetDirRef() = dir; }
void Paths::setDataDir(const std::string& dir) { dataDirRef() = dir; }
const std::string& Paths::assetDir() { return assetDirRef(); }
const std::string& Paths::dataDir() { return dataDirRef(); }

std::string Paths::asset(const std::string& relative) { return assetDirRef() + "/" + relative; }

std::string Paths::font(const std::string& name) {
    std::string file = name.empty() ? systemFont : name;
    // "fonts/system" gains ".ttf", and "fonts/system." loses its bare dot first, so both end as
    // "fonts/system.ttf". A name with a real extension is kept.
    if (fs::path(file).extension().empty() || fs::path(file).extension() == ".") {
        if (!fs::path(file).extension().empty()) file.pop_back();
        file += ".ttf";
    }
    return asset(file);
}

std::string Paths::defaultDataDir() {
    // A variable that is set but empty counts as unset.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/tavrello";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/tavrello";
    return "./tavrello-data";
}

std::string Paths::findAssetDir(const std::string& executablePath) {
    std::error_code ec;
    fs::path exe = fs::weakly_canonical(fs::path(executablePath), ec);
    for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        if (fs::is_directory(dir / "assets" / "graphics", ec)) return (dir / "assets").string();
        // The root is its own parent, so without this break the climb would never end.
        if (dir == dir.root_path()) break;
    }
#ifdef TAVRELLO_ASSET_DIR
    return TAVRELLO_ASSET_DIR;
#else
    return "assets";
#endif
}

}  // namespace eng
