/*
 * Remembers which missing assets were logged and which picture files exist, in one record shared
 * by the whole process. pictureExists asks the disk once per path and reports through
 * reportMissingAsset.
 */
#include "engine/display/AssetLog.h"

#include <SDL_log.h>

#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "engine/core/Paths.h"

namespace eng {
namespace {

struct Log {
    std::set<std::pair<AssetKind, std::string>> reported;
    std::map<std::string, bool> exists;
};
Log& log() {
    static Log l;
    return l;
}

}  // namespace

void reportMissingAsset(AssetKind kind, const std::string& name) {
    // emplace gives false for a pair already present, so repeats stop here.
    if (!log().reported.emplace(kind, name).second) return;
    SDL_Log("%s not found: %s", kind == AssetKind::Picture ? "picture" : "font", name.c_str());
}

bool pictureExists(const std::string& assetPath) {
    auto& known = log().exists;
    auto it = known.find(assetPath);
    if (it == known.end()) {
        // With an error code, a failed lookup counts as missing instead of throwing.
        std::error_code ec;
        it = known.emplace(assetPath, std::filesystem::is_regular_file(Paths::asset(assetPath), ec)).first;
    }
    if (!it->second) reportMissingAsset(AssetKind::Picture, assetPath);
    return it->second;
}

void resetAssetLog() { log() = {}; }

}  // namespace eng
