#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Events.h"
#include "engine/display/Object.h"
#include "levels/widgets/LevelHooks.h"

namespace game::widgets {

// Makes one level object follow the finger while play is active. The object takes the touch
// focus of every finger at an accepted began and keeps it until the touch ends; every touch
// that reaches it is answered as handled, so nothing beneath a draggable object is ever
// touched.
class DragHandler {
public:
    enum class Axes { Both, XOnly, YOnly, None };
    struct Settings {
        Axes axes = Axes::Both;  // None: the object stays put; only the press and release count
        bool toFront = true;
        std::function<bool()> gate{};  // a level flag that must hold in every phase
        // A moved event moves the object only while this holds (it is not clamped).
        std::function<bool(const eng::TouchEvent&, const DragHandler&)> moveCondition{};
        std::vector<eng::ObjectPtr> companions{};  // keep their place relative to the object
        // Whether the end of a touch takes away the pressure outline the moves drew.
        bool clearOutline = true;
        std::function<void(const eng::TouchEvent&, DragHandler&)> onBegan{};   // after an accepted began
        std::function<void(const eng::TouchEvent&, DragHandler&)> moveTest{};  // after every applied move
        std::function<void(const eng::TouchEvent&, DragHandler&)> endTest{};   // ended or cancelled
    };

    // Listens to the object's touches through the level's hooks.
    DragHandler(LevelHooks hooks, const eng::ObjectPtr& object, Settings settings);

    // What the touch listener does.
    bool onTouch(eng::TouchEvent& ev);

    // Lets go of the drag: the focus is cleared and the object no longer held. A move test
    // that ends play calls this before its win actions.
    void release();

    eng::ObjectPtr object() const { return object_.lock(); }  // the object dragged
    bool isFocus() const { return isFocus_; }
    float x0() const { return x0_; }  // touch point minus the object's centre at the began
    float y0() const { return y0_; }

private:
    bool gateOpen() const { return !settings_.gate || settings_.gate(); }
    LevelHooks hooks_;
    std::weak_ptr<eng::DisplayObject> object_;
    Settings settings_;
    bool isFocus_ = false;
    bool pressureShown_ = false;
    float x0_ = 0, y0_ = 0;
    std::vector<eng::Vec2> companionOffsets_;
};

}  // namespace game::widgets

// Usage, in a level's buildPuzzle:
//     drag = std::make_unique<widgets::DragHandler>(widgetHooks(), crate,
//         widgets::DragHandler::Settings{.axes = widgets::DragHandler::Axes::YOnly,
//                                        .moveTest = [this](const eng::TouchEvent& ev, widgets::DragHandler& d) { ... }});
