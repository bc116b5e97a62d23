#pragma once
// One level driven headless on the shared game fixture: the level's value files written, then
// its scene entered and shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Box.h"
#include "Fonts.h"
#include "GameState.h"
#include "Values.h"
#include "engine/audio/Audio.h"
#include "engine/app/App.h"
#include "engine/display/Display.h"
#include "levels/LevelScene.h"
#include "support/GameFixture.h"

namespace lb {

// The shared game fixture, plus the means of entering one level as its roads do: the value
// files written (the level in progress, the language), then the level's scene.
class LevelFixture : public testsupport::GameFixture {
protected:
    void enter(int level, int language = 2) {
        // A table of cases enters afresh each time: a new app, a new data folder.
        if (entered_) {
            GameFixture::TearDown();
            GameFixture::SetUp();
        }
        entered_ = true;
        soundMark_ = 0;
        for (const auto& v : game::values::kAll) writeValue(v.name, v.defaultValue);
        writeValue(game::values::playinglevel, level);
        writeValue(game::values::languagechosen, language);
        registerScenes();
        this->level = level;
        builtAt = eng::app().now();  // the scene's create runs inside the scene change
        goTo(game::LevelScene::sceneName(level));
    }
    // The reset road: the blank re-entry scene builds the level in progress afresh.
    void reenter() {
        writeValue(game::values::playinglevel, level);  // the win box may have stored N + 1
        ASSERT_TRUE(eng::app().scenes.gotoScene("helpreload"));
        // The level is current from the frame that builds it.
        for (int i = 0; i < 120 && scene() != game::LevelScene::sceneName(level); ++i) step();
        builtAt = eng::app().now();
        settle();
        ASSERT_EQ(scene(), game::LevelScene::sceneName(level));
    }

    static void stepMs(double ms) {
        const double until = eng::app().now() + ms;
        while (eng::app().now() + 1e-6 < until) eng::app().step();
    }
    static void touch(eng::TouchPhase p, float x, float y, int id = 1, float pressure = 0) {
        eng::app().queueTouch(id, p, x, y, pressure);
        eng::app().step();
    }
    using GameFixture::tap;
    static void tap(const eng::ObjectPtr& o) {
        auto c = centre(o);
        tap(c.x, c.y);
    }
    static void drag(float x1, float y1, float x2, float y2, int steps = 10) {
        touch(eng::TouchPhase::Began, x1, y1);
        for (int i = 1; i <= steps; ++i)
            touch(eng::TouchPhase::Moved, x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
        touch(eng::TouchPhase::Ended, x2, y2);
    }

    static std::vector<eng::ObjectPtr> all(const std::function<bool(eng::DisplayObject&)>& pred) {
        return findAll(pred);
    }
    static std::vector<std::shared_ptr<eng::Image>> images(const std::string& path) {
        std::vector<std::shared_ptr<eng::Image>> out;
        for (auto& o : all([&](eng::DisplayObject& d) {
                 auto* i = dynamic_cast<eng::Image*>(&d);
                 return i && i->path() == path;
             }))
            out.push_back(std::static_pointer_cast<eng::Image>(o));
        return out;
    }
    static std::shared_ptr<eng::Image> image(const std::string& path, size_t n = 0) {
        auto v = images(path);
        return n < v.size() ? v[n] : nullptr;
    }
    static std::shared_ptr<eng::Text> text(const std::string& t) { return findByText(t); }
    static eng::ObjectPtr byId(const std::string& id) { return findById(id); }

    // Sounds played from here on.
    void markSounds() { soundMark_ = GameFixture::soundMark(); }
    std::vector<std::string> sounds() const { return GameFixture::sounds(soundMark_); }
    static bool active() { return game::G().gameActive; }

    // A real box from the top bar (the settings box); closing gives play back.
    void openBox() {
        tap(image("graphics/settings.png"));
        ASSERT_FALSE(active());
        ASSERT_GT(game::boxes::openCount(), 0u);
    }
    static void closeBox() {
        game::boxes::closeAll();
        game::G().gameActive = true;
    }
    // The win box opens 1000 ms after the win step (it stores N + 1 as it opens).
    void expectWinBoxAfterASecond(double wonAt) {
        stepMs(wonAt + 1000 - eng::App::frameMs - eng::app().now());
        EXPECT_EQ(value(game::values::playinglevel), level) << "win box too early";
        step(2);
        EXPECT_EQ(value(game::values::playinglevel), level + 1) << "no win box";
    }

    static constexpr const char* tapS = "audio/touch1.mp3";
    static constexpr const char* winS = "audio/point.mp3";
    static constexpr const char* loseS = "audio/loose.mp3";
    using V = std::vector<std::string>;

    int level = 0;
    double builtAt = 0;
    size_t soundMark_ = 0;
    bool entered_ = false;
};

}  // namespace lb
