#pragma once
// Plays one level headless: fresh app, game state and data folder, the level entered by name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Fonts.h"
#include "GameState.h"
#include "Values.h"
#include "engine/audio/Audio.h"
#include "engine/backend/Run.h"
#include "engine/core/App.h"
#include "levels/LevelScene.h"

namespace levels_a {

class LevelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        dir_ = std::filesystem::temp_directory_path() /
               ("tavrello-levels-a-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dir_);
        eng::App::reset();
        game::resetGameState();
        eng::initHeadlessPlatform(TAVRELLO_ASSET_DIR, dir_.string());
        eng::setLineSpacing(game::fonts::game, 4.0f / 3);
        for (const auto& v : game::values::kAll) game::values::write(v.name, v.defaultValue);
    }
    void TearDown() override {
        eng::App::reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    void enter(int level, int language = 2) {
        level_ = level;
        language_ = language;
        game::values::write(game::values::playinglevel, level);
        game::values::write(game::values::languagechosen, language);
        game::registerLevelScenes();
        ASSERT_TRUE(eng::app().scenes.gotoScene(game::LevelScene::sceneName(level)));
        frames(3);
        ASSERT_EQ(eng::app().scenes.currentName(), game::LevelScene::sceneName(level));
        eng::audio().clearPlays();
    }

    // The scaffold's title and task line of the level entered.
    std::shared_ptr<eng::Text> title() const {
        return textObj((language_ == 1 ? "Πίστα: " : "Level: ") + std::to_string(level_));
    }
    std::shared_ptr<eng::Text> taskLine() const {
        return textObj(game::infohelp::taskLine(game::infohelp::infohelplvl(level_), language_));
    }
    float taskLineBottom() const { return taskLine()->contentBounds().yMax; }
    float taskLineHeight() const { return taskLine()->height(); }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) eng::app().step();
    }

    // Every object of the level's view, in drawing order.
    static std::vector<eng::ObjectPtr> objects() {
        std::vector<eng::ObjectPtr> out;
        std::function<void(const eng::ObjectPtr&)> walk = [&](const eng::ObjectPtr& o) {
            out.push_back(o);
            if (auto g = std::dynamic_pointer_cast<eng::Group>(o))
                for (auto& c : g->children()) walk(c);
        };
        walk(eng::stage().sceneLayer());
        return out;
    }
    // The nth picture of that path, in drawing order.
    static eng::ObjectPtr pic(const std::string& path, size_t nth = 0) {
        size_t seen = 0;
        for (auto& o : objects())
            if (auto img = std::dynamic_pointer_cast<eng::Image>(o); img && img->path() == path && seen++ == nth) return o;
        ADD_FAILURE() << "no picture " << path << " #" << nth;
        return nullptr;
    }
    static size_t countPics(const std::string& path) {
        size_t n = 0;
        for (auto& o : objects())
            if (auto img = std::dynamic_pointer_cast<eng::Image>(o); img && img->path() == path) ++n;
        return n;
    }
    static std::shared_ptr<eng::Text> textObj(const std::string& text) {
        for (auto& o : objects())
            if (auto t = std::dynamic_pointer_cast<eng::Text>(o); t && t->text() == text) return t;
        return nullptr;
    }
    static eng::Vec2 centre(const eng::ObjectPtr& o) {
        auto b = o->contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }

    // A touch that begins at a and ends at b, one frame apart.
    static void touch(eng::Vec2 a, eng::Vec2 b) {
        eng::app().queueTouch(1, eng::TouchPhase::Began, a.x, a.y);
        frames(1);
        eng::app().queueTouch(1, eng::TouchPhase::Ended, b.x, b.y);
        frames(1);
    }
    static void tapAt(eng::Vec2 p) { touch(p, p); }
    static void tap(const eng::ObjectPtr& o) {
        ASSERT_TRUE(o);
        tapAt(centre(o));
    }

    static int plays(const std::string& path) {
        const auto& p = eng::audio().plays();
        return int(std::count_if(p.begin(), p.end(), [&](const eng::PlayRecord& r) { return r.path == path; }));
    }
    static int wins() { return plays("audio/point.mp3"); }
    static int loses() { return plays("audio/loose.mp3"); }
    static int sounds() { return int(eng::audio().plays().size()); }
    static bool active() { return game::G().gameActive; }

    std::filesystem::path dir_;
    int level_ = 0, language_ = 2;
};

}  // namespace levels_a
