#include "engine/device/Device.h"

#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <sstream>

#include "engine/core/Paths.h"
#include "engine/storage/Storage.h"

namespace eng {

namespace {

const Color kButtonFill{0.93f, 0.93f, 0.95f, 1};
const Color kButtonPressed{0.75f, 0.8f, 0.92f, 1};

std::string formatNumber(double v) {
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

// --- Alert dialog --------------------------------------------------------------------------

AlertHandle Device::showAlert(const std::string& title, const std::string& message,
                              const std::vector<std::string>& buttons, std::function<void(int)> onButton) {
    Stage& st = app().stage;
    AlertHandle handle = nextAlert_++;
    trace().emit("alert " + title);

    auto panel = newGroup(st.systemLayer().get());
    Group* g = panel.get();
    const float cx = Stage::contentWidth / 2, cy = Stage::contentHeight / 2;

    // The veil covers every screen shape and swallows touches and taps: the dialog is modal.
    auto veil = newRect(g, cx, cy, Stage::contentWidth * 4, Stage::contentHeight * 4);
    veil->setFill(0, 0, 0, 0.45f);
    veil->addTouch([](TouchEvent&) { return true; });
    veil->addTap([](TapEvent&) { return true; });

    const float boxW = 520, inner = 470, pad = 26, gap = 14, btnH = 64;
    auto box = newRoundedRect(g, cx, cy, boxW, 100, 14);
    box->setFill(1, 1, 1);
    box->strokeWidth = 2;
    box->setStroke(0.6f, 0.6f, 0.65f);

    auto titleText = newText(g, title, cx, 0, Paths::systemFontBold, 30, inner, TextAlign::Center);
    titleText->setFill(0.1f, 0.1f, 0.1f);
    auto messageText = newText(g, message, cx, 0, Paths::systemFont, 24, inner, TextAlign::Center);
    messageText->setFill(0.2f, 0.2f, 0.2f);

    // Up to three buttons side by side, more in a column.
    const size_t n = buttons.size();
    const bool row = n <= 3;
    const size_t rows = n == 0 ? 0 : (row ? 1 : n);
    float height = pad + titleText->height() + gap + messageText->height() + pad;
    if (rows) height += rows * btnH + (rows - 1) * gap + pad;
    box->setHeight(height);

    float top = cy - height / 2 + pad;
    titleText->y = top + titleText->height() / 2;
    top += titleText->height() + gap;
    messageText->y = top + messageText->height() / 2;
    top += messageText->height() + pad;

    Alert alert{handle, panel, {}, std::move(onButton)};
    const float btnW = row && n ? (inner - gap * float(n - 1)) / float(n) : inner;
    for (size_t i = 0; i < n; ++i) {
        float bx = row ? cx - inner / 2 + btnW / 2 + float(i) * (btnW + gap) : cx;
        float by = top + btnH / 2 + (row ? 0 : float(i) * (btnH + gap));
        auto btn = newRoundedRect(g, bx, by, btnW, btnH, 10);
        btn->fillColor = kButtonFill;
        btn->id = "alert.button" + std::to_string(i + 1);
        auto label = newText(g, buttons[i], bx, by, Paths::systemFont, 26, 0, TextAlign::Center);
        label->setFill(0.1f, 0.35f, 0.85f);

        // A press counts only for a touch that began on the button and ends on it.
        std::weak_ptr<DisplayObject> weak = btn;
        auto armed = std::make_shared<std::set<int>>();
        int index = int(i) + 1;
        btn->addTouch([this, handle, index, weak, armed](TouchEvent& ev) {
            auto b = weak.lock();
            if (!b) return true;
            bool inside = b->contentBounds().contains(ev.x, ev.y);
            switch (ev.phase) {
                case TouchPhase::Began:
                    armed->insert(ev.id);
                    app().input.setFocus(b, ev.id);
                    b->fillColor = kButtonPressed;
                    break;
                case TouchPhase::Moved:
                    if (armed->count(ev.id)) b->fillColor = inside ? kButtonPressed : kButtonFill;
                    break;
                case TouchPhase::Ended:
                case TouchPhase::Cancelled: {
                    bool was = armed->erase(ev.id) > 0;
                    app().input.setFocus(nullptr, ev.id);
                    b->fillColor = kButtonFill;
                    if (was && inside && ev.phase == TouchPhase::Ended) pressAlertButton(handle, index);
                    break;
                }
            }
            return true;
        });
        alert.buttons.push_back(btn);
    }
    alerts_.push_back(std::move(alert));
    return handle;
}

void Device::pressAlertButton(AlertHandle handle, int index) {
    for (auto it = alerts_.begin(); it != alerts_.end(); ++it) {
        if (it->handle != handle) continue;
        auto fn = std::move(it->onButton);
        auto panel = it->panel;
        alerts_.erase(it);
        panel->removeSelf();
        if (fn) fn(index);
        return;
    }
}

void Device::cancelAlert(AlertHandle handle) {
    for (auto it = alerts_.begin(); it != alerts_.end(); ++it) {
        if (it->handle != handle) continue;
        auto panel = it->panel;
        alerts_.erase(it);
        panel->removeSelf();
        return;
    }
}

ObjectPtr Device::alertButton(int index) const {
    if (alerts_.empty() || index < 1 || size_t(index) > alerts_.back().buttons.size()) return nullptr;
    return alerts_.back().buttons[size_t(index - 1)];
}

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
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return true;
}

// --- Preferences ---------------------------------------------------------------------------

void Device::loadPreferences() {
    if (prefsLoaded_) return;
    prefsLoaded_ = true;
    auto j = storage::readJson(preferencesFile, storage::IfUnreadable::MoveAside);
    // A corrupt file counts as none; it was kept aside, and the next write starts afresh.
    prefs_ = j && j->is_object() ? std::move(*j) : nlohmann::json::object();
}

bool Device::setPreference(const std::string& set, const std::string& key, const PrefValue& value) {
    if (auto d = std::get_if<double>(&value); d && !std::isfinite(*d)) return false;
    loadPreferences();
    auto& s = prefs_[set];
    if (!s.is_object()) s = nlohmann::json::object();
    std::visit([&](const auto& v) { s[key] = v; }, value);
    if (!storage::writeJson(preferencesFile, prefs_)) return false;
    trace().emit("pref " + set + " " + key + " " + prefText(value));
    return true;
}

std::optional<PrefValue> Device::preference(const std::string& set, const std::string& key) {
    loadPreferences();
    auto s = prefs_.find(set);
    if (s == prefs_.end() || !s->is_object()) return std::nullopt;
    auto v = s->find(key);
    if (v == s->end()) return std::nullopt;
    if (v->is_boolean()) return PrefValue(v->get<bool>());
    if (v->is_number()) return PrefValue(v->get<double>());
    if (v->is_string()) return PrefValue(v->get<std::string>());
    return std::nullopt;
}

std::optional<bool> Device::preferenceBool(const std::string& set, const std::string& key) {
    auto v = preference(set, key);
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
    int n = std::fscanf(f, "%lu %lu", &size, &resident);
    std::fclose(f);
    long page = ::sysconf(_SC_PAGESIZE);
    if (n != 2 || page <= 0) return 0;
    return std::size_t(resident) * std::size_t(page);
}

void Device::setDefaultBackground(const Color& c) { app().stage.background = c; }

void Device::setMotionRate(double perSecond) {
    if (perSecond > 0 && std::isfinite(perSecond)) app().motionIntervalMs = 1000.0 / perSecond;
}

}  // namespace eng
