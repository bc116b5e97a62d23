#pragma once
#include <array>

namespace game::arcade {

// The gap flyer of level 100 as a plain model: a bird that falls and flaps through three
// pipes scrolling left, advanced by a fixed step per tick whatever time has passed. It draws
// and plays nothing; tick() and tap() say what happened, and the level shows and sounds it.
//
//   GapFlyer game(actualContentHeight);
//   if (game.tap() == GapFlyer::Tap::Flap) playFlap();
//   GapFlyer::Events e = game.tick();   // every 25 ms while play is not held
//   if (e.passed) ...; if (e.crashed) ...; if (e.fell) ...
class GapFlyer {
public:
    enum class State { Ready, Flying, Crashed, Down };
    enum class Tap { None, Flap, Reset };

    static constexpr double step = 0.025;        // seconds a tick
    static constexpr float speed = 200;          // units a second, leftwards
    static constexpr float gravity = 800;        // units a second squared
    static constexpr float flapVelocity = -320;  // units a second, upwards
    static constexpr float birdX = 70, startY = 430, builtX = 270;
    static constexpr float passOffset = 10;  // the pass line lies this far left of the bird
    static constexpr float pipeY = 480, halfOpening = 50, halfPipe = 40;
    static constexpr float firstPipeX = 800, pipeGap = 320;
    static constexpr float wrapBelow = -60, wrapBy = 990;
    static constexpr float stripStart = 320, stripWrap = 640;
    static constexpr float abovefloor = 10;
    static constexpr int passesToWin = 10, fallsToSkip = 10;

    struct Events {
        int passed = 0;          // pipes passed in this tick
        bool won = false;        // this tick brought the pass count to 10
        bool crashed = false;    // the bird met a pipe
        bool fell = false;       // the bird reached the floor
        bool skipShown = false;  // this fall was the 10th
        bool moved = false;      // the bird moved (the prompt goes)
    };

    // The floor line lies at 0.8 of the whole screen's height.
    explicit GapFlyer(float actualHeight);

    // Pipes to their start, the bird to its place; counts, strip and velocity stay.
    void reset();
    Tap tap();
    Events tick();

    State state() const { return state_; }
    float y() const { return y_; }
    float velocity() const { return velocity_; }
    float rotation() const;  // degrees, clockwise
    int passes() const { return passes_; }
    int falls() const { return falls_; }
    float strip() const { return strip_; }
    float floorLine() const { return floor_; }
    const std::array<float, 3>& pipes() const { return pipes_; }

private:
    void fall(Events& e);
    float floor_;
    State state_ = State::Ready;
    float y_ = startY, velocity_ = 0, strip_ = stripStart;
    int passes_ = 0, falls_ = 0;
    std::array<float, 3> pipes_{};
};

}  // namespace game::arcade
