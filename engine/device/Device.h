#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "engine/core/Paths.h"
#include "engine/core/Types.h"
#include "engine/display/Object.h"

namespace eng {

using AlertHandle = int;
// A preference holds a bool, a number or a text.
using PrefValue = std::variant<bool, double, std::string>;

// The phone's own services, as far as the game uses them.
class Device {
public:
    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // --- Alert dialog -------------------------------------------------------------------
    // Drawn by the engine on the system layer, above everything; it takes every touch while
    // it shows, and the frame loop goes on. The callback gets the 1-based index of the
    // pressed button; the dialog closes first. Buttons have ids "alert.button1", …
    AlertHandle showAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                          std::function<void(int)> onButton = {});
    // Closes the dialog without calling its callback. Harmless on a closed handle.
    void cancelAlert(AlertHandle handle);
    bool alertShowing() const { return !alerts_.empty(); }
    // The topmost dialog's button (1-based), or null: for tests and the harness.
    ObjectPtr alertButton(int index) const;

    // --- Exit and the browser -----------------------------------------------------------
    void requestExit();
    // In a window, hands the address to the desktop's opener (xdg-open); headless it is only
    // traced. False for an address that cannot be passed on (empty, control characters, or
    // one that would read as an option).
    bool openURL(const std::string& address);
    void setWindowed(bool on) { windowed_ = on; }
    bool windowed() const { return windowed_; }

    // --- Preferences: a set name and a key, stored in the data folder ---------------------
    bool setPreference(const std::string& set, const std::string& key, const PrefValue& value);
    std::optional<PrefValue> preference(const std::string& set, const std::string& key);
    std::optional<bool> preferenceBool(const std::string& set, const std::string& key);
    static constexpr const char* preferencesFile = "preferences.json";

    // --- Recorded display and power modes ------------------------------------------------
    void setIdleTimer(bool enabled) { idleTimer_ = enabled; }
    bool idleTimer() const { return idleTimer_; }
    void setStatusBarHidden(bool hidden) { statusBarHidden_ = hidden; }
    bool statusBarHidden() const { return statusBarHidden_; }
    // "immersiveSticky", "lowProfile", "default", …
    void setSystemUiVisibility(const std::string& mode) { systemUi_ = mode; }
    const std::string& systemUiVisibility() const { return systemUi_; }
    void setMultitouch(bool on) { multitouch_ = on; }
    bool multitouch() const { return multitouch_; }

    // --- Platform facts ------------------------------------------------------------------
    std::string platformName() const { return "linux"; }
    // The kernel release.
    std::string platformVersion() const;
    // Only Android devices report an API level.
    std::optional<int> androidApiLevel() const { return std::nullopt; }
    void setAppInfo(const std::string& name, const std::string& version) {
        appName_ = name;
        appVersion_ = version;
    }
    const std::string& appName() const { return appName_; }
    const std::string& appVersion() const { return appVersion_; }
    // Resident memory of the process in bytes (0 when it cannot be read).
    std::size_t memoryInUse() const;

    // --- App-wide settings kept elsewhere --------------------------------------------------
    void setDefaultBackground(const Color& c);
    // Motion (accelerometer, gyroscope) events per second.
    void setMotionRate(double perSecond);

private:
    struct Alert {
        AlertHandle handle;
        ObjectPtr panel;
        std::vector<ObjectPtr> buttons;
        std::function<void(int)> onButton;
    };
    void pressAlertButton(AlertHandle handle, int index);
    void loadPreferences();

    std::vector<Alert> alerts_;
    AlertHandle nextAlert_ = 1;
    bool windowed_ = false;
    bool idleTimer_ = true, statusBarHidden_ = false, multitouch_ = false;
    std::string systemUi_ = "default";
    std::string appName_, appVersion_;
    bool prefsLoaded_ = false;
    nlohmann::json prefs_;
};

inline Device& device() { return app().service<Device>(); }

}  // namespace eng

// Usage:
//     eng::device().showAlert("Exit", "Leave the game?", {"Yes", "No"}, [](int button) {
//         if (button == 1) eng::device().requestExit();
//     });
//     eng::device().setPreference("app", "gdpr_result", true);
