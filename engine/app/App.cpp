#include "engine/app/App.h"

#include <algorithm>
#include <ctime>

#include "engine/display/Image.h"

namespace eng {

namespace {
std::unique_ptr<App>& instance() {
    static std::unique_ptr<App> app;
    return app;
}

Group& overlayLayer() { return *App::get().stage.overlay(); }
// Objects made without a parent go on the overlay of the app's stage.
[[maybe_unused]] const bool defaultLayerSet = (setDefaultLayer(&overlayLayer), true);
}  // namespace

App& App::get() {
    auto& a = instance();
    if (!a) a.reset(new App());
    return *a;
}

void App::reset() { instance().reset(); }

App::App() : rng_(unsigned(std::time(nullptr))) {
    // During a scene change only the incoming scene takes touches.
    input.objectsUnder = [this](float x, float y, bool taps) {
        return stage.hitTest(x, y, taps, scenes.leavingView());
    };
    scenes.setLayer(stage.sceneLayer());
    traceLog.setClock([this] { return now_; });
    scenes.onEnter = [this](const std::string& name) { traceLog.emit("scene " + name); };
}

App::~App() {
    scenes.removeAll();
    // Services go in reverse order of making, as they may use the ones made before them.
    while (!services_.empty()) services_.pop_back();
}

Stage& stage() { return App::get().stage; }
Trace& trace() { return App::get().traceLog; }

void App::queueTouch(int id, TouchPhase phase, float x, float y, float pressure) {
    queue_.push_back([=, this] {
        if (!suspended_) input.touch(id, phase, x, y, now_, pressure);
    });
}

void App::queueKey(const std::string& name, const std::string& phase) {
    queue_.push_back([=, this] {
        KeyEvent ev{name, phase};
        bool handled = keys.dispatchAll(ev);
        if (!handled && systemKeyAction) systemKeyAction(ev);
    });
}

void App::queueOrientation(const std::string& type) {
    queue_.push_back([=, this] {
        lastOrientation = type;
        OrientationEvent ev{type};
        orientation.dispatch(ev);
    });
}

void App::queueMotion(const MotionEvent& m) {
    queue_.push_back([=, this] {
        MotionEvent ev = m;
        ev.time = now_;
        motion.dispatch(ev);
    });
}

void App::queueSystem(const std::string& type) {
    queue_.push_back([=, this] {
        if (type == "applicationSuspend" && !suspended_) {
            // What a finger held is lost with the screen: nothing it began may finish later.
            input.cancelAll(now_);
            suspended_ = true;
        } else if (type == "applicationResume") {
            suspended_ = false;
        }
        SystemEvent ev{type};
        system.dispatch(ev);
        if (type == "applicationExit") exitRequested_ = true;
    });
}

void App::requestExit() {
    if (exitRequested_) return;
    traceLog.emit("exit");
    SystemEvent ev{"applicationExit"};
    system.dispatch(ev);
    exitRequested_ = true;
}

void App::addPhaseHook(Phase phase, std::function<void(double)> fn) {
    (phase == Phase::Physics ? physicsHooks_ : removalHooks_).push_back(std::move(fn));
}

int App::random(int m, int n) {
    if (n < m) std::swap(m, n);
    return std::uniform_int_distribution<int>(m, n)(rng_);
}

void App::seedFromClock() {
    if (!seeded_) rng_.seed(unsigned(std::time(nullptr)));
}

double App::random01() { return std::uniform_real_distribution<double>(0, 1)(rng_); }

// A sprite's advance only moves its frame (it tells no one), so the tree holds still while
// it is walked where it stands.
void App::advanceSprites(DisplayObject& obj) {
    switch (obj.kind()) {
        case Kind::Sprite: static_cast<Sprite&>(obj).advance(now_); return;
        case Kind::Group:
        case Kind::Container:
            for (const auto& c : static_cast<Group&>(obj).children()) advanceSprites(*c);
            return;
        default: return;
    }
}

void App::step() {
    ++frame_;
    if (!suspended_) {
        ++clockFrames_;
        now_ = double(clockFrames_) * frameMs;
        timers.setNow(now_);
        transitions.setNow(now_);
    }

    auto q = std::move(queue_);
    queue_.clear();
    for (auto& fn : q) fn();
    if (suspended_) {
        scenes.collectGarbage();
        return;
    }

    timers.update(now_);

    transitions.update(now_);
    advanceSprites(stage.root());
    scenes.update(now_);

    FrameEvent fe{now_, frame_};
    enterFrame.dispatch(fe);

    for (auto& h : physicsHooks_) h(now_);

    for (auto& h : removalHooks_) h(now_);
    scenes.collectGarbage();
}

}  // namespace eng
