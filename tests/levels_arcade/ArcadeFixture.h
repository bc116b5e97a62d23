#pragma once
// One arcade level driven headless on the shared game fixture, its random draws seeded.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Box.h"
#include "GameState.h"
#include "Values.h"
#include "engine/app/App.h"
#include "levels/LevelScene.h"
#include "support/GameFixture.h"

namespace arcade {

class ArcadeFixture : public testsupport::GameFixture {
protected:
    // The value files a player of this level has, the random source seeded, then the level.
    void enter(int level, int language = 2, unsigned seed = 1) {
        for (const auto& v : game::values::kAll) writeValue(v.name, v.defaultValue);
        writeValue(game::values::playinglevel, level);
        writeValue(game::values::languagechosen, language);
        registerScenes();
        eng::app().seedRandom(seed);
        this->level = level;
        builtAt = eng::app().now();
        goTo(game::LevelScene::sceneName(level));
    }

    static void stepMs(double ms) {
        const double until = eng::app().now() + ms;
        while (eng::app().now() + 1e-6 < until) eng::app().step();
    }
    static void touch(eng::TouchPhase p, float x, float y, int id = 1) {
        eng::app().queueTouch(id, p, x, y);
        eng::app().step();
    }
    using GameFixture::tap;
    static void tap(const eng::ObjectPtr& o) {
        auto c = centre(o);
        tap(c.x, c.y);
    }
    static bool active() { return game::G().gameActive; }

    void markSounds() { mark_ = soundMark(); }
    std::vector<std::string> heard() const { return sounds(mark_); }
    long heardCount(const std::string& s) const {
        auto v = heard();
        return std::count(v.begin(), v.end(), s);
    }

    // A real box from the top bar; closing it gives play back.
    void openBox() {
        tapObject(findByImage("graphics/settings.png"));
        ASSERT_FALSE(active());
    }
    static void closeBox() {
        game::boxes::closeAll();
        game::G().gameActive = true;
    }
    // Leaves through the top bar's reset: the level is hidden and built afresh.
    void leaveByReset() {
        game::G().resetthelevel = true;
        step();
    }
    bool winBoxOpened() const { return value(game::values::playinglevel) == level + 1; }

    static constexpr const char* tapS = "audio/touch1.mp3";
    static constexpr const char* refusalS = "audio/twotone.mp3";
    static constexpr const char* winS = "audio/point.mp3";
    static constexpr const char* loseS = "audio/loose.mp3";
    using V = std::vector<std::string>;

    int level = 0;
    double builtAt = 0;
    size_t mark_ = 0;
};

}  // namespace arcade
