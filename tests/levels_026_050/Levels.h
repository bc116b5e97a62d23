#pragma once
// The shared level fixture, with what these levels' tests add: presses held for a number of
// frames, turns and shakes, the win seen as the win box will see it.
#include "boxes/Box.h"
#include "engine/audio/Audio.h"
#include "support/LevelFixture.h"

namespace levels026 {

class Levels : public testsupport::LevelFixture {
protected:
    static bool won() { return game::boxes::levelWon(); }
    static eng::Vec2 at(const eng::ObjectPtr& o) { return centre(o); }
    // Began, then ended where it began, `frames` frames later.
    static void hold(eng::Vec2 p, int frames, int id = 1) {
        touch(eng::TouchPhase::Began, p.x, p.y, id);
        step(frames - 1);
        touch(eng::TouchPhase::Ended, p.x, p.y, id);
    }
    // A drag in steps, the finger left down at the end unless `lift`.
    static void dragTo(eng::Vec2 from, eng::Vec2 to, bool lift = true, int steps = 10) {
        touch(eng::TouchPhase::Began, from.x, from.y);
        for (int i = 1; i <= steps; ++i)
            touch(eng::TouchPhase::Moved, from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
        if (lift) touch(eng::TouchPhase::Ended, to.x, to.y);
    }
    static void turn(const char* orientation) {
        eng::app().queueOrientation(orientation);
        step();
    }
    static void turnOver() {
        turn("portraitUpsideDown");
        turn("portrait");
    }
    static void shake() {
        eng::MotionEvent ev;
        ev.isShake = true;
        eng::app().queueMotion(ev);
        step();
    }
    // The effective volumes of the plays since the mark.
    std::vector<float> volumes() const {
        std::vector<float> out;
        const auto& p = eng::audio().plays();
        for (size_t i = p.size() - sounds().size(); i < p.size(); ++i) out.push_back(p[i].volume);
        return out;
    }
};

}  // namespace levels026
