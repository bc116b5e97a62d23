#pragma once
#include <functional>

#include "engine/core/Events.h"
#include "levels/widgets/LevelHooks.h"

namespace game::widgets {

// Acts on every motion report the platform marks as a shake, while play is active; a shake
// with a box open or after the win is lost. It listens while the level is on screen.
class ShakeTrigger {
public:
    struct Settings {
        std::function<void()> onShake{};
    };
    ShakeTrigger(LevelHooks hooks, Settings settings);
    // What the motion listener does.
    void report(const eng::MotionEvent& ev);

private:
    LevelHooks hooks_;
    Settings settings_;
};

}  // namespace game::widgets

// Usage, as a level's member:
//     widgets::ShakeTrigger shake{widgetHooks(), {.onShake = [this] { flame->alpha = 0; }}};
