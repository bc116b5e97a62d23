/*
 * Keeps the open boxes in a per-app list and ties their life to it: boxes::open adds a box, and
 * close() takes it out again. Timers started through Box::timer carry the box as their owner,
 * which is how close() finds and cancels them. A closing box hands play back through
 * giveBackActive, which does nothing once the level is won. ConfirmBox builds on the small panel
 * and answers by setting one GameState flag.
 */
#include "boxes/Box.h"

#include <algorithm>

#include "services/Fonts.h"
#include "services/Palette.h"
#include "services/Values.h"

namespace game {

namespace {
// Lives with the app, so a fresh app starts with no boxes.
struct OpenBoxes {
    std::vector<std::shared_ptr<Box>> boxes;
    bool levelWon = false;
};
OpenBoxes& state() { return eng::app().service<OpenBoxes>(); }

}  // namespace

Box::Box() : group_(eng::newGroup(nullptr)) {}

Box::~Box() { close(); }

void Box::close() {
    if (!open_) return;
    // Cleared before the rest, so that a second call, such as the destructor's after an ordinary
    // close, returns at once.
    open_ = false;
    eng::app().timers.cancelOwned(this);
    eng::app().transitions.cancelOwned(this);
    group_->removeSelf();
    sounds.letGo();
    // The caller may be one of the box's own buttons: keep the box alive until next frame.
    auto& v = state().boxes;
    // This timer is started after cancelOwned and without an owner, so the cancelling above cannot
    // take it. Its callback does nothing but hold the reference.
    for (auto& b : v)
        if (b.get() == this) eng::app().timers.performWithDelay(0, [keepAlive = b] {});
    std::erase_if(v, [this](const std::shared_ptr<Box>& b) { return b.get() == this; });
}

// Gives null once the box is closed, so no new timer can start after close() has cancelled the
// others.
eng::TimerHandle Box::timer(double ms, std::function<void()> fn, int iterations) {
    if (!open_) return nullptr;
    return eng::app().timers.performWithDelay(ms, std::move(fn), iterations, this);
}

eng::TimerHandle Box::timer(double ms, std::function<void(eng::TimerEvent&)> fn, int iterations) {
    if (!open_) return nullptr;
    return eng::app().timers.performWithDelay(ms, std::move(fn), iterations, this);
}

std::shared_ptr<eng::Text> Box::text(const std::string& s, float x, float y, float size, eng::Color c) {
    auto t = eng::newText(group(), s, x, y, fonts::game, size);
    t->fillColor = c;
    return t;
}

std::shared_ptr<eng::ImageButton> Box::smallButton(const char* image, const char* pressed, float x, float y,
                                                   std::function<void()> fn) {
    auto b = eng::newImageButton(group(), {.defaultFile = image,
                                           .overFile = pressed,
                                           .width = 70,
                                           .height = 76,
                                           .handlers = eng::whenReleased(std::move(fn))});
    b->x = x;
    b->y = y;
    return b;
}

void boxes::keep(std::shared_ptr<Box> box) { state().boxes.push_back(std::move(box)); }

void boxes::closeAll() {
    // A copy, because close() erases from the list and would upset a loop running over it.
    auto v = state().boxes;
    for (auto& b : v) b->close();
}

size_t boxes::openCount() { return state().boxes.size(); }

void boxes::setLevelWon(bool won) { state().levelWon = won; }
bool boxes::levelWon() { return state().levelWon; }

void boxes::giveBackActive() {
    if (!state().levelWon) G().gameActive = true;
}

float Box::smallPanel(float width, const std::string& line) {
    const float midX = G().W / 2;
    const float cy = eng::stage().safeScreenOriginY() + 200;
    auto box = eng::newRoundedRect(group(), midX, cy, width, 150, 10);
    box->fillColor = palette::white;
    box->strokeColor = palette::red;
    box->strokeWidth = 6;
    auto t = text(line, midX, 0, 40, palette::red);
    t->y = cy - 75 + 10 + t->height() / 2;
    return cy;
}

// ---- the confirm boxes ----

ConfirmBox::ConfirmBox(const Form& form) : form_(form) {
    sounds.load(sounds::tap);
    language = values::read(values::languagechosen);
    const float midX = G().W / 2;
    const float cy = smallPanel(400, language == 1 ? form.greek : language == 2 ? form.english : form.romanian);
    smallButton("graphics/close.png", "graphics/closef.png", midX - 65, cy + 25, [this] { removemenuboxg(); });
    smallButton("graphics/apply.png", "graphics/applyf.png", midX + 65, cy + 25, [this] { removemenuboxm(); });
}

void ConfirmBox::removemenuboxg() {
    sounds.play(sounds::tap);
    close();
    // form_ is still read after close() has dropped the list's reference; the reference held by
    // the zero-delay timer covers this.
    G().*form_.flag = false;
    boxes::giveBackActive();
}

void ConfirmBox::removemenuboxm() {
    sounds.play(sounds::tap);
    close();
    G().*form_.flag = true;
    if (form_.yesGivesActive) boxes::giveBackActive();
}

}  // namespace game
