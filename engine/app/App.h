#pragma once
#include <functional>
#include <memory>
#include <random>
#include <typeindex>
#include <vector>

#include "engine/app/Stage.h"
#include "engine/core/Events.h"
#include "engine/core/Listeners.h"
#include "engine/core/Trace.h"
#include "engine/display/Display.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/timer/Timer.h"
#include "engine/transition/Transition.h"

namespace eng {

// The one application object: the frame clock and everything that runs on it.
//
// One frame, in this order:
//   1. queued input: touch, key, orientation, motion and system events, in arrival order
//      (while suspended only this step runs: the clock stands still, so timers, transitions,
//      sprites, per-frame listeners and physics wait for the resume)
//   2. due timers
//   3. transitions, sprite animation and scene effects
//   4. per-frame listeners
//   5. physics step and its collision events
//   6. deferred removals (bodies and objects removed from callbacks, destroyed scenes)
//   7. render (by the backend, after step())
class App {
public:
    static constexpr double frameMs = 1000.0 / 60.0;
    static App& get();
    // Throws the application away and makes a fresh one (tests start from a clean slate).
    static void reset();

    double now() const { return now_; }
    int frameCount() const { return frame_; }
    // Between an applicationSuspend and the next applicationResume. Suspending cancels every
    // touch held at that moment, and touches that arrive meanwhile are dropped.
    bool suspended() const { return suspended_; }

    Stage stage;
    Input input;
    Timers timers;
    Transitions transitions;
    SceneManager scenes;
    Trace traceLog;

    ListenerList<FrameEvent> enterFrame;
    ListenerList<KeyEvent, bool> keys;  // an answer of true stops the system's own action
    ListenerList<OrientationEvent> orientation;
    ListenerList<MotionEvent> motion;
    ListenerList<SystemEvent> system;

    // Backends queue input here; it is delivered at the start of the next frame.
    void queueTouch(int id, TouchPhase phase, float x, float y, float pressure = 0);
    void queueKey(const std::string& name, const std::string& phase);
    void queueOrientation(const std::string& type);
    void queueMotion(const MotionEvent& ev);
    void queueSystem(const std::string& type);

    // Advances the clock by one frame and runs the frame.
    void step();

    // Extra work a service does at a fixed point of every frame.
    enum class Phase { Physics, Removals };
    void addPhaseHook(Phase phase, std::function<void(double now)> fn);

    // What the platform does with a key no listener took (volume keys change the volume).
    std::function<void(const KeyEvent&)> systemKeyAction;
    void requestExit();
    bool exitRequested() const { return exitRequested_; }

    // Rate of motion events, and the last one asked for (for tests).
    double motionIntervalMs = 1000.0 / 60.0;
    std::string lastOrientation = "portrait";

    // The one source of every random draw in the game and its libraries. It starts from the
    // clock; a seed given to it (--seed) makes a run repeatable, and a later seedFromClock
    // leaves that seed alone.
    std::mt19937& rng() { return rng_; }
    void seedRandom(unsigned seed) {
        rng_.seed(seed);
        seeded_ = true;
    }
    void seedFromClock();
    bool seeded() const { return seeded_; }
    // 1..n inclusive, or m..n inclusive.
    int random(int n) { return random(1, n); }
    int random(int m, int n);
    double random01();

    // Services owned by the app, made on first use and thrown away with it.
    template <typename T>
    T& service() {
        auto key = std::type_index(typeid(T));
        for (auto& s : services_)
            if (s.type == key) return *static_cast<T*>(s.ptr.get());
        auto p = std::make_shared<T>();
        services_.push_back({key, p});
        return *p;
    }

    ~App();

private:
    App();
    void advanceSprites(DisplayObject& obj);
    double now_ = 0;
    int frame_ = 0;
    long long clockFrames_ = 0;  // frames the clock has run (none while suspended)
    bool suspended_ = false;
    bool exitRequested_ = false;
    std::mt19937 rng_;
    bool seeded_ = false;
    std::vector<std::function<void()>> queue_;
    std::vector<std::function<void(double)>> physicsHooks_, removalHooks_;
    struct Service {
        std::type_index type;
        std::shared_ptr<void> ptr;
    };
    std::vector<Service> services_;
};

inline App& app() { return App::get(); }
// The app's trace log.
Trace& trace();

}  // namespace eng

// Usage:
//     eng::app().timers.performWithDelay(500, [] { eng::trace().emit("half a second"); });
//     auto ticking = eng::app().enterFrame.subscribe([](eng::FrameEvent& ev) { step(ev.time); });
//     int die = eng::app().random(6);  // 1..6, from the run's one seeded source
//     eng::app().step();               // one frame (the backends call this)
