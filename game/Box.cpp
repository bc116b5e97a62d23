#include "Box.h"

#include <algorithm>

namespace game {

namespace {
// Lives with the app, so a fresh app starts with no boxes.
struct OpenBoxes {
    std::vector<std::shared_ptr<Box>> boxes;
};
std::vector<std::shared_ptr<Box>>& openBoxes() { return eng::app().service<OpenBoxes>().boxes; }
}  // namespace

Box::Box() : group_(eng::newGroup(nullptr)) {}

Box::~Box() { close(); }

void Box::close() {
    if (!open_) return;
    open_ = false;
    eng::app().timers.cancelOwned(this);
    eng::app().transitions.cancelOwned(this);
    group_->removeSelf();
    sounds.releaseAll();
    // The caller may be one of the box's own buttons: keep the box alive until next frame.
    auto& v = openBoxes();
    for (auto& b : v)
        if (b.get() == this) eng::app().timers.performWithDelay(0, [keepAlive = b] {});
    std::erase_if(v, [this](const std::shared_ptr<Box>& b) { return b.get() == this; });
}

eng::TimerHandle Box::timer(double ms, std::function<void()> fn, int iterations) {
    if (!open_) return nullptr;
    return eng::app().timers.performWithDelay(ms, std::move(fn), iterations, this);
}

void boxes::keep(std::shared_ptr<Box> box) { openBoxes().push_back(std::move(box)); }

void boxes::closeAll() {
    auto v = openBoxes();
    for (auto& b : v) b->close();
}

size_t boxes::openCount() { return openBoxes().size(); }

}  // namespace game
