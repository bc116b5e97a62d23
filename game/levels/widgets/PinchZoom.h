#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Events.h"
#include "engine/display/Display.h"
#include "levels/widgets/LevelHooks.h"

namespace game::widgets {

// A picture in a square clipping container that two fingers scale about the point midway
// between them where the pinch began, the scale held between a floor and a ceiling. One
// finger neither pans nor scales it; its moves only nudge the container back toward a
// window when the container lies wholly beyond one of the window's sides.
//
// The first finger down on the container takes the touch focus of every finger, so that
// all fingers' events come to it wherever they land, until the last tracked finger lifts.
// The handler acts only while play is active, except that the end of the last finger always
// lets the focus go. It never answers a touch as handled. The widget never wins or loses:
// its level reads scale() and the container's place where its puzzle needs them.
class PinchZoom {
public:
    enum class Lift {
        EndsPinch,    // a lifted finger ends the pinch; the others hold on and may pinch anew
        EndsGesture,  // any lifted finger ends the whole gesture
    };
    // The box a lone finger's moves keep the container near: a container wholly to the right
    // of right, below bottom, left of left or above top moves `step` back, once across and
    // once down per move.
    struct NudgeWindow {
        float left = 212, top = 76, right = 812, bottom = 676;
        float step = 100;
    };
    struct Settings {
        std::string picture;
        float x = 0, y = 0;  // the container's centre
        float size = 150;    // the container's side at scale 1; the picture fills it
        float minScale = 0.2f, maxScale = 2;
        Lift lift = Lift::EndsPinch;
        NudgeWindow nudge{};
    };
    enum class State { Idle, Held, Pinching };

    // Builds the container and its picture into parent (the level's `loadImage`); the
    // container listens through the level's hooks.
    PinchZoom(LevelHooks hooks, eng::Group* parent, Settings settings);

    // What the container's touch listener does.
    bool onTouch(const eng::TouchEvent& ev);

    const eng::ContainerPtr& container() const { return container_; }
    const std::shared_ptr<eng::Image>& picture() const { return picture_; }
    float scale() const { return container_->xScale; }
    State state() const;
    size_t trackedFingers() const { return tracked_.size(); }

private:
    struct Delta {
        float dx, dy;      // another tracked finger less this one
        float midX, midY;  // the two fingers' midpoint
        float offX, offY;  // the container's place less the midpoint
    };
    // Against the first tracked finger other than `ev` (callers make sure there is one).
    Delta calculateDelta(const eng::TouchEvent& ev) const;
    int fingerCount(const eng::TouchEvent& ev) const;
    void began(const eng::TouchEvent& ev);
    void moved(const eng::TouchEvent& ev);
    void ended(const eng::TouchEvent& ev);
    void anchorToCentre();
    void endGesture();

    LevelHooks hooks_;
    Settings s_;
    eng::ContainerPtr container_;
    std::shared_ptr<eng::Image> picture_;
    bool isFocus_ = false;
    std::map<int, eng::Vec2> tracked_;  // touch id -> its latest point
    std::optional<float> distance_;     // between the two fingers when the pinch began
    float xScaleOriginal_ = 1;          // the scale at the latest touch start
};

}  // namespace game::widgets

// Usage, in a level's buildPuzzle:
//     crate = std::make_unique<widgets::PinchZoom>(widgetHooks(), view(),
//         widgets::PinchZoom::Settings{.picture = "graphics/crate.png", .x = 320, .y = 600});
//     ... if (crate->scale() >= 1.5f) ...
