#pragma once
// The shared level fixture, with what these levels' tests add: presses held for a number of
// frames, turns and shakes, the win seen as the win box will see it.
#include "Box.h"
#include "infohelp/LevelText.h"
#include "engine/audio/Audio.h"
#include "levels_b/LevelFixture.h"

namespace lc {

class Levels : public lb::LevelFixture {
protected:
    static bool won() { return game::boxes::levelWon(); }
    // The scaffold's title and task line of the level entered.
    std::shared_ptr<eng::Text> title() const {
        return text((language_ == 1 ? "Πίστα: " : "Level: ") + std::to_string(level));
    }
    std::shared_ptr<eng::Text> taskLine() const {
        return text(game::infohelp::taskLine(game::infohelp::infohelplvl(level), language_));
    }
    float taskBottom() const {
        auto t = taskLine();
        return t->y + t->height() / 2;
    }
    void enter(int n, int language = 2) {
        language_ = language;
        LevelFixture::enter(n, language);
    }
    static eng::Vec2 at(const eng::ObjectPtr& o) { return centre(o); }
    static void tapAt(eng::Vec2 p) { tap(p.x, p.y); }
    // Began, then the frames the press lasts, then ended at (x2, y2) (where it began when
    // not given).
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
        for (size_t i = soundMark_; i < p.size(); ++i) out.push_back(p[i].volume);
        return out;
    }

private:
    int language_ = 2;
};

}  // namespace lc
