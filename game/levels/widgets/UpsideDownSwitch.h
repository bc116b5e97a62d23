#pragma once
#include <functional>
#include <string>

#include "engine/core/Events.h"
#include "levels/widgets/LevelHooks.h"

namespace game::widgets {

// Acts each time the device reports the upside-down portrait orientation, while the level is
// on screen. Other reports, turning back upright included, never undo what it did.
class UpsideDownSwitch {
public:
    struct Settings {
        bool needsActive = false;  // the first turning levels act with a box open too
        std::function<void()> onTurn{};
    };
    UpsideDownSwitch(LevelHooks hooks, Settings settings);

    // What the orientation listener does.
    void report(const eng::OrientationEvent& ev);
    // The orientation last reported while the level was listening.
    const std::string& orientation() const { return orientation_; }

private:
    LevelHooks hooks_;
    Settings settings_;
    std::string orientation_ = "portrait";
};

}  // namespace game::widgets

// Usage, as a level's member:
//     widgets::UpsideDownSwitch turn{widgetHooks(), {.needsActive = false, .onTurn = [this] { free = true; }}};
