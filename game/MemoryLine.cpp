/*
 * Writes the memory in use on a text line one second after shown(), and puts the bare label back
 * on hidden(). The timer's function uses this object, so shown(), hidden() and the destructor each
 * cancel it.
 */
#include "MemoryLine.h"

#include <cstdio>

#include "engine/app/App.h"
#include "engine/device/Device.h"
#include "services/GameState.h"
#include "services/Palette.h"

namespace game {

namespace {
constexpr const char* kLabel = "MemUsage: ";
}

MemoryLine::MemoryLine(eng::Group* view) {
    auto& st = eng::stage();
    text_ = eng::newText(view, kLabel, G().W / 2, st.viewableContentHeight() - 20, eng::Paths::systemFont, 16);
    text_->fillColor = palette::red;
    text_->isVisible = G().memhide;
}

void MemoryLine::shown() {
    // A second shown() restarts the wait instead of leaving two timers pending.
    eng::Timers::cancel(timer_);
    timer_ = eng::app().timers.performWithDelay(1000, [this] {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s%.2gMB", kLabel, double(eng::device().memoryInUse()) / 1024.0 / 1000.0);
        text_->setText(buf);
        text_->x = G().W / 2;
    });
}

void MemoryLine::hidden() {
    eng::Timers::cancel(timer_);
    text_->setText(kLabel);
}

}  // namespace game
