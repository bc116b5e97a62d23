#pragma once
// A small harness for driving one level headless: fresh app, fresh data folder, the level's
// value files written, then the level's scene entered and shown.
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
#include "engine/backend/Run.h"
#include "engine/core/App.h"
#include "engine/display/Display.h"
#include "levels/LevelScene.h"

namespace lb {

namespace fs = std::filesystem;

// A blank scene to leave a level for and come back from (a fresh build of the level).
class Blank : public eng::Scene {};

class LevelFixture : public ::testing::Test {
protected:
    void enter(int level, int language = 2) {
        eng::App::reset();
        game::resetGameState();
        dir = fs::temp_directory_path() /
              ("tav-lb-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(level));
        fs::remove_all(dir);
        eng::initHeadlessPlatform(TAVRELLO_ASSET_DIR, dir.string());
        eng::setLineSpacing(game::fonts::game, 4.0f / 3);
        for (const auto& v : game::values::kAll) game::values::write(v.name, v.defaultValue);
        game::values::write(game::values::playinglevel, level);
        game::values::write(game::values::languagechosen, language);
        game::registerLevelScenes();
        eng::app().scenes.registerScene("blank", [] { return std::make_unique<Blank>(); });
        this->level = level;
        go(game::LevelScene::sceneName(level));
    }
    void TearDown() override {
        eng::App::reset();
        if (!dir.empty()) fs::remove_all(dir);
    }

    void go(const std::string& scene) {
        ASSERT_TRUE(eng::app().scenes.gotoScene(scene));
        for (int i = 0; i < 3; ++i) step();
    }
    // Leaves the level and builds it again, as a reset does.
    void reenter() {
        go("blank");
        // Every road into a level stores its number first (the win box has stored N + 1).
        game::values::write(game::values::playinglevel, level);
        go(game::LevelScene::sceneName(level));
    }

    static void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) eng::app().step();
    }
    static void stepMs(double ms) {
        const double until = eng::app().now() + ms;
        while (eng::app().now() + 1e-6 < until) eng::app().step();
    }
    static void touch(eng::TouchPhase p, float x, float y, int id = 1, float pressure = 0) {
        eng::app().queueTouch(id, p, x, y, pressure);
        eng::app().step();
    }
    static void tap(float x, float y, int id = 1) {
        touch(eng::TouchPhase::Began, x, y, id);
        touch(eng::TouchPhase::Ended, x, y, id);
    }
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
    static eng::Vec2 centre(const eng::ObjectPtr& o) {
        auto b = o->contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }

    // Display-tree search, drawing order.
    static void collect(const eng::ObjectPtr& o, const std::function<bool(eng::DisplayObject&)>& pred,
                        std::vector<eng::ObjectPtr>& out) {
        if (pred(*o)) out.push_back(o);
        if (auto g = std::dynamic_pointer_cast<eng::Group>(o))
            for (auto& c : g->children()) collect(c, pred, out);
    }
    static std::vector<eng::ObjectPtr> all(const std::function<bool(eng::DisplayObject&)>& pred) {
        std::vector<eng::ObjectPtr> out;
        for (auto& c : eng::stage().root().children()) collect(c, pred, out);
        return out;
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
    static std::shared_ptr<eng::Text> text(const std::string& t) {
        auto v = all([&](eng::DisplayObject& d) {
            auto* x = dynamic_cast<eng::Text*>(&d);
            return x && x->text() == t;
        });
        return v.empty() ? nullptr : std::static_pointer_cast<eng::Text>(v.front());
    }
    static eng::ObjectPtr byId(const std::string& id) {
        auto v = all([&](eng::DisplayObject& d) { return d.id == id; });
        return v.empty() ? nullptr : v.front();
    }
    game::LevelScene* scene() const { return dynamic_cast<game::LevelScene*>(eng::app().scenes.current()); }

    // Sounds played from here on.
    void markSounds() { soundMark = eng::audio().plays().size(); }
    std::vector<std::string> sounds() const {
        std::vector<std::string> out;
        const auto& p = eng::audio().plays();
        for (size_t i = soundMark; i < p.size(); ++i) out.push_back(p[i].path);
        return out;
    }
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
        EXPECT_EQ(game::values::read(game::values::playinglevel), level) << "win box too early";
        step(2);
        EXPECT_EQ(game::values::read(game::values::playinglevel), level + 1) << "no win box";
    }

    static constexpr const char* tapS = "audio/touch1.mp3";
    static constexpr const char* winS = "audio/point.mp3";
    static constexpr const char* loseS = "audio/loose.mp3";
    using V = std::vector<std::string>;

    fs::path dir;
    int level = 0;
    size_t soundMark = 0;
};

}  // namespace lb
