#pragma once
#include <functional>
#include <string>

#include "engine/core/Events.h"

namespace game {

// Acts each time the device reports the upside-down portrait orientation. Other reports,
// turning back upright included, never undo what it did.
class UpsideDownSwitch {
public:
    struct Settings {
        bool needsGameActive = false;  // the first turning levels act with a box open too
        std::function<void()> action{};
    };
    explicit UpsideDownSwitch(Settings s) : settings_(std::move(s)) {}

    // The orientation listener; the level adds it on show and removes it on hide.
    void report(const eng::OrientationEvent& ev);
    // The orientation last reported while the level was listening.
    const std::string& orientation() const { return orientation_; }

private:
    Settings settings_;
    std::string orientation_ = "portrait";
};

}  // namespace game
