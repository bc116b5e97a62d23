#pragma once
#include <functional>
#include <memory>
#include <set>

#include "engine/core/Events.h"
#include "engine/display/Object.h"
#include "engine/timer/Timer.h"
#include "levels/widgets/LevelHooks.h"

namespace game::widgets {

// Measures how long a finger is held on one object, in frames: while a press lasts, a
// repeating timer adds one tick a frame. The object holds the press's touch, so its end
// arrives wherever the finger is lifted; that end always stops the timer and frees the
// touch, but it is judged only while play is active. A touch that began elsewhere and ends
// over the object while no press is held is judged too, with the count it finds. At most one
// tick timer runs, whatever the fingers do: a second finger on a held object neither starts
// one nor is judged. The press begins with the level's tap sound.
class TickCounter {
public:
    struct Settings {
        std::function<void(TickCounter&)> onTick{};     // after each tick; runs whatever play says
        std::function<void(TickCounter&)> onRelease{};  // the judgement at the end of a touch
    };

    TickCounter(LevelHooks hooks, const eng::ObjectPtr& pressed, Settings settings);
    ~TickCounter();
    TickCounter(const TickCounter&) = delete;
    TickCounter& operator=(const TickCounter&) = delete;

    // What the pressed object's touch listener does; never answers the touch as handled.
    bool onTouch(const eng::TouchEvent& ev);

    int ticks() const { return ticks_; }
    void setTicks(int n) { ticks_ = n; }
    bool pressed() const { return pressId_ >= 0; }
    bool timing() const { return timer_ != nullptr; }
    // Stops the tick timer; the press itself goes on until its touch ends.
    void stopTimer();

    // A timer shorter than a frame fires once a frame: the ticks count frames.
    static constexpr double periodMs = 1;

private:
    void endPress();
    LevelHooks hooks_;
    std::weak_ptr<eng::DisplayObject> object_;
    Settings s_;
    int ticks_ = 0;
    int pressId_ = -1;
    std::set<int> ignored_;  // fingers that began on the object while it was held
    eng::TimerHandle timer_;
};

}  // namespace game::widgets

// Usage, in a level's buildPuzzle:
//     press = std::make_unique<widgets::TickCounter>(widgetHooks(), button,
//         widgets::TickCounter::Settings{.onRelease = [this](widgets::TickCounter& t) { judge(t.ticks()); }});
