/*
 * Steps a bird through four states: a tap takes Ready to Flying, a pipe makes it Crashed, the
 * floor makes it Down, and a tap there returns it to Ready. tick() does the scrolling, pass
 * counting and falling, and reports through Events.
 */
#include "levels/arcade/GapFlyer.h"

#include <cmath>

namespace game::arcade {

GapFlyer::GapFlyer(float actualHeight) : floor_(0.8f * actualHeight) { reset(); }

void GapFlyer::reset() {
    for (size_t i = 0; i < pipes_.size(); ++i) pipes_[i] = firstPipeX + float(i) * pipeGap;
    y_ = startY;
}

GapFlyer::Tap GapFlyer::tap() {
    switch (state_) {
        case State::Ready: state_ = State::Flying; [[fallthrough]];
        case State::Flying: velocity_ = flapVelocity; return Tap::Flap;
        case State::Crashed: return Tap::None;
        case State::Down:
            state_ = State::Ready;
            reset();
            return Tap::Reset;
    }
    return Tap::None;
}

float GapFlyer::rotation() const {
    // The arctangent keeps the angle within about 47 degrees either way; a flap's -320 gives about
    // -30.
    if (state_ == State::Flying) return 30 * std::atan(velocity_ / 200);
    return velocity_ / 8;
}

GapFlyer::Events GapFlyer::tick() {
    Events e;
    const float dx = float(speed * step);
    if (state_ == State::Flying) {
        strip_ -= dx;
        if (strip_ < 0) strip_ += stripWrap;
        const float passLine = birdX - passOffset;
        for (auto& x : pipes_) {
            float nx = x - dx;
            if (nx < wrapBelow) nx += wrapBy;
            // Pipes move 5 units a tick and the line is at 60, so the step from 65 to 60 counts
            // once.
            if (x > passLine && nx <= passLine) {
                ++e.passed;
                if (++passes_ == passesToWin) e.won = true;
            }
            x = nx;
            // No upper bound: a bird above the screen still meets the pipe.
            if (std::fabs(birdX - x) < halfPipe && std::fabs(y_ - pipeY) > halfOpening) {
                e.crashed = true;
                state_ = State::Crashed;
            }
        }
    }
    if (state_ == State::Flying || state_ == State::Crashed) {
        e.moved = true;
        // Velocity changes before y: the first tick after a flap at 430 gives -320 + 20 = -300,
        // then 430 - 7.5 = 422.5.
        velocity_ += float(gravity * step);
        y_ += float(step * velocity_);
        if (y_ > floor_ - abovefloor) {
            y_ = floor_ - abovefloor;
            fall(e);
        }
    }
    return e;
}

void GapFlyer::fall(Events& e) {
    e.fell = true;
    passes_ = 0;
    state_ = State::Down;
    // reset() leaves falls_ alone, so this marks the tenth fall and no later one.
    if (++falls_ == fallsToSkip) e.skipShown = true;
}

}  // namespace game::arcade
