#include "levels/widgets/TickCounter.h"

#include "GameState.h"
#include "engine/app/App.h"

namespace game::widgets {

TickCounter::TickCounter(const eng::ObjectPtr& pressed, Settings settings)
    : object_(pressed), s_(std::move(settings)) {}

TickCounter::~TickCounter() { eng::Timers::cancel(timer_); }

void TickCounter::stopTimer() {
    eng::Timers::cancel(timer_);
    timer_ = nullptr;
}

void TickCounter::endPress() {
    stopTimer();
    auto obj = object_.lock();
    auto& input = eng::app().input;
    if (obj) input.setFocus(nullptr, pressId_);
    pressId_ = -1;
}

bool TickCounter::onTouch(const eng::TouchEvent& ev) {
    switch (ev.phase) {
        case eng::TouchPhase::Began: {
            if (!G().gameActive) break;
            if (pressed()) {
                ignored_.insert(ev.id);
                break;
            }
            auto obj = object_.lock();
            if (!obj) break;
            pressId_ = ev.id;
            eng::app().input.setFocus(obj, ev.id);
            if (s_.onPress) s_.onPress();
            timer_ = eng::app().timers.performWithDelay(periodMs, [this] {
                ++ticks_;
                if (s_.onTick) s_.onTick(*this);
            }, 0, s_.owner);
            break;
        }
        case eng::TouchPhase::Moved:
            break;
        case eng::TouchPhase::Ended:
        case eng::TouchPhase::Cancelled:
            if (ignored_.erase(ev.id)) break;
            if (ev.id == pressId_) {
                endPress();
            } else if (pressed()) {
                break;  // another finger lifted over a held object: the press decides
            }
            if (G().gameActive && s_.onRelease) s_.onRelease(*this);
            break;
    }
    return false;
}

}  // namespace game::widgets
