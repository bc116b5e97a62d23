/*
 * Reads the game's settings from two JSON files and hands them out by reference. Loading starts
 * from blank Settings and applies the shipped file, then the data folder's, so the later file wins
 * key by key. Each value has to pass its field's check before it is stored. The finished set goes
 * into a holder kept by the app, and settings() loads it on first use.
 */
#include "services/config.h"

#include <SDL_log.h>

#include <cctype>
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "engine/core/Paths.h"
#include "engine/storage/Storage.h"

namespace game::config {

namespace {

struct Holder {
    Settings s;
    // Tells "read, but nothing found" from "not read yet", so absent files are not looked for
    // again at each call of settings().
    bool loaded = false;
};
Holder& holder() { return eng::app().service<Holder>(); }

bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

struct Field {
    const char* key;
    std::string Settings::*member;
    bool (*valid)(const std::string&);
};
// Ties each JSON key to its member and its check. A new setting needs a row here as well as a
// member; a key without a row is passed over without a log line.
const Field kFields[] = {
    {"surveyApiKey", &Settings::surveyApiKey, validSurveyKey},
    {"adAppKey", &Settings::adAppKey, validAdKey},
    {"privacyPage", &Settings::privacyPage, validAddress},
    {"storePage", &Settings::storePage, validAddress},
    {"facebookPage", &Settings::facebookPage, validAddress},
    {"twitterPage", &Settings::twitterPage, validAddress},
    {"probeHost", &Settings::probeHost, validHost},
};

std::optional<nlohmann::json> readFile(const std::string& path, const char* where) {
    std::error_code ec;
    // The link itself is examined, not its target, so a broken link counts as present and is
    // logged as unreadable instead of passing for a missing file.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return std::nullopt;
    // A file that is there but too large, nested too deep or not an object is told alike.
    auto text = eng::storage::readFile(path);
    auto j = text ? eng::storage::parseJson(*text) : std::nullopt;
    if (!j || !j->is_object()) {
        SDL_Log("settings: the %s settings file cannot be read as a JSON object; it is ignored", where);
        return std::nullopt;
    }
    return j;
}

void apply(Settings& s, const nlohmann::json& j, const char* where) {
    for (const auto& f : kFields) {
        auto it = j.find(f.key);
        if (it == j.end()) continue;
        // The type is tested first because get<std::string>() throws on a value that is not a
        // string. A rejected entry leaves the member as it was, so a bad one in the data folder
        // keeps the shipped value.
        if (!it->is_string() || !f.valid(it->get<std::string>())) {
            // Only the name: the value may be a key.
            SDL_Log("settings: %s in the %s settings file is not usable; it is ignored", f.key, where);
            continue;
        }
        s.*f.member = it->get<std::string>();
    }
}

}  // namespace

bool validSurveyKey(const std::string& s) {
    if (s.size() != 36) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        // Dashes at 8, 13, 18 and 23 split the 36 characters into groups of 8, 4, 4, 4 and 12.
        // Upper-case hex digits are refused.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? s[i] != '-' : !isHex(s[i])) return false;
    }
    return true;
}

bool validAdKey(const std::string& s) {
    if (s.size() != 48) return false;
    for (char c : s)
        if (!isHex(c)) return false;
    return true;
}

bool validAddress(const std::string& s) {
    if (s.rfind("https://", 0) != 0 && s.rfind("http://", 0) != 0) return false;
    // Read as unsigned, so that bytes from 0x80 up, as in UTF-8 text, do not turn negative and
    // fail as control characters.
    for (unsigned char c : s)
        if (c <= 0x20 || c == 0x7f) return false;
    return s.size() > 8;
}

bool validHost(const std::string& s) {
    if (s.empty() || s.size() > 253 || s.front() == '-' || s.front() == '.') return false;
    // std::isalnum is undefined for negative values, hence the unsigned char.
    for (unsigned char c : s)
        if (!std::isalnum(c) && c != '.' && c != '-') return false;
    return true;
}

void loadSettings() {
    // Filled apart from the holder and moved in when complete; a repeated load starts blank again,
    // so a value removed from both files does not linger.
    Settings s;
    if (auto shipped = readFile(eng::Paths::asset(settingsFile), "shipped"))
        apply(s, *shipped, "shipped");
    else
        SDL_Log("settings: no shipped settings file; the advertising, survey and web links stay off");
    if (auto local = readFile(eng::storage::dataPath(settingsFile), "data folder")) apply(s, *local, "data folder");
    holder().s = std::move(s);
    holder().loaded = true;
}

const Settings& settings() {
    if (!holder().loaded) loadSettings();
    return holder().s;
}

}  // namespace game::config

namespace game {
// The boxes of the levels ask for these two.
std::string reachabilityProbeHost() { return config::settings().probeHost; }
std::string otherGameStoreAddress() { return config::settings().storePage; }
}  // namespace game
