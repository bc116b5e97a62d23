/*
 * Implements the device services other than the alert dialog: opening addresses, stored
 * preferences and facts about the process and system. Preferences live in one JSON object, sets on
 * the outside and keys within, read from disk on first use and written back whole on each change
 * that is accepted. Exit, background and motion rate are passed on to the app.
 */
#include "engine/device/Device.h"

#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>

#include "engine/core/Paths.h"
#include "engine/storage/Storage.h"

namespace eng {

namespace {

std::string formatNumber(double v) {
    // Whole numbers print without a fraction: 3.0 gives "3", 0.25 gives "0.25". The limit keeps
    // the cast within the range of long long and sends infinities to the stream.
    if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string((long long)v);
    std::ostringstream ss;
    ss.precision(15);
    ss << v;
    return ss.str();
}

std::string prefText(const PrefValue& v) {
    if (auto b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (auto d = std::get_if<double>(&v)) return formatNumber(*d);
    return std::get<std::string>(v);
}

}  // namespace

// --- Exit and the browser ------------------------------------------------------------------

void Device::requestExit() { app().requestExit(); }

bool Device::openURL(const std::string& address) {
    if (address.empty() || address.front() == '-') return false;
    for (unsigned char c : address)
        if (c < 0x20 || c == 0x7f) return false;
    trace().emit("url " + address);
    if (!windowed_) return true;

    // Handed over as one argument, never through a shell. The middle child exits at once so
    // the opener is not left as our zombie.
    pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        if (::fork() == 0) {
            const char* argv[] = {"xdg-open", address.c_str(), nullptr};
            ::execvp("xdg-open", const_cast<char* const*>(argv));
        }
        ::_exit(0);
    }
    // The middle child ends right after its own fork, so this wait is short; a signal that
    // interrupts it only restarts it. True means the address was handed over, not that a browser
    // opened.
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    return true;
}

// --- Preferences ---------------------------------------------------------------------------

void Device::loadPreferences() {
    if (prefsLoaded_) return;
    // Set before the read, so a missing or corrupt file is tried once and not on every call.
    prefsLoaded_ = true;
    auto j = storage::readJson(preferencesFile, storage::IfUnreadable::MoveAside);
    // A corrupt file counts as none; it was kept aside, and the next write starts afresh.
    prefs_ = j && j->is_object() ? std::move(*j) : nlohmann::json::object();
}

bool Device::setPreference(const std::string& set, const std::string& key, const PrefValue& value) {
    // JSON has no notation for infinity or NaN.
    if (auto d = std::get_if<double>(&value); d && !std::isfinite(*d)) return false;
    loadPreferences();
    // Indexing creates a missing set as null, and the next line turns that, or any other
    // non-object, into an empty object that can take keys.
    auto& s = prefs_[set];
    if (!s.is_object()) s = nlohmann::json::object();
    std::visit([&](const auto& v) { s[key] = v; }, value);
    if (!storage::writeJson(preferencesFile, prefs_)) return false;
    trace().emit("pref " + set + " " + key + " " + prefText(value));
    return true;
}

std::optional<PrefValue> Device::preference(const std::string& set, const std::string& key) {
    loadPreferences();
    // Uses find so that asking for an unknown set does not create it.
    auto s = prefs_.find(set);
    if (s == prefs_.end() || !s->is_object()) return std::nullopt;
    auto v = s->find(key);
    if (v == s->end()) return std::nullopt;
    if (v->is_boolean()) return PrefValue(v->get<bool>());
    // Integers in the file count too: a stored 3 comes back as 3.0.
    if (v->is_number()) return PrefValue(v->get<double>());
    if (v->is_string()) return PrefValue(v->get<std::string>());
    return std::nullopt;
}

std::optional<bool> Device::preferenceBool(const std::string& set, const std::string& key) {
    auto v = preference(set, key);
    // No conversion takes place: the text "true" or the number 1 gives nullopt.
    if (!v || !std::holds_alternative<bool>(*v)) return std::nullopt;
    return std::get<bool>(*v);
}

// --- Platform facts ------------------------------------------------------------------------

std::string Device::platformVersion() const {
    utsname u{};
    if (::uname(&u) != 0) return "";
    return u.release;
}

std::size_t Device::memoryInUse() const {
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    unsigned long size = 0, resident = 0;
    // Both fields count pages, hence the product below: 1000 resident pages of 4096 bytes are
    // 4,096,000 bytes.
    int n = std::fscanf(f, "%lu %lu", &size, &resident);
    std::fclose(f);
    long page = ::sysconf(_SC_PAGESIZE);
    if (n != 2 || page <= 0) return 0;
    return std::size_t(resident) * std::size_t(page);
}

void Device::setDefaultBackground(const Color& c) { app().stage.background = c; }

void Device::setMotionRate(double perSecond) {
    // 50 per second becomes an interval of 20 ms. Zero, negative or non-finite rates leave the
    // current interval as it was.
    if (perSecond > 0 && std::isfinite(perSecond)) app().motionIntervalMs = 1000.0 / perSecond;
}

}  // namespace eng
