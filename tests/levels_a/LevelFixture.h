#pragma once
// One level entered by name on the shared game fixture, with what these levels' tests need:
// pictures by path and order, touches that begin and end at different places, sound counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameState.h"
#include "Values.h"
#include "engine/audio/Audio.h"
#include "infohelp/LevelText.h"
#include "levels/LevelScene.h"
#include "support/GameFixture.h"

namespace levels_a {

class LevelFixture : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        for (const auto& v : game::values::kAll) writeValue(v.name, v.defaultValue);
    }

    void enter(int level, int language = 2) {
        level_ = level;
        language_ = language;
        writeValue(game::values::playinglevel, level);
        writeValue(game::values::languagechosen, language);
        registerScenes();
        goTo(game::LevelScene::sceneName(level));
        ASSERT_EQ(scene(), game::LevelScene::sceneName(level));
        eng::audio().clearPlays();
    }

    // The scaffold's title and task line of the level entered.
    std::shared_ptr<eng::Text> title() const {
        return findByText((language_ == 1 ? "Πίστα: " : "Level: ") + std::to_string(level_));
    }
    std::shared_ptr<eng::Text> taskLine() const {
        return findByText(game::infohelp::taskLine(game::infohelp::infohelplvl(level_), language_));
    }
    float taskLineBottom() const { return taskLine()->contentBounds().yMax; }
    float taskLineHeight() const { return taskLine()->height(); }

    static std::vector<eng::ObjectPtr> objects() {
        return findAll([](eng::DisplayObject&) { return true; });
    }
    // The nth picture of that path, in drawing order.
    static eng::ObjectPtr pic(const std::string& path, size_t nth = 0) {
        auto all = findAll([&](eng::DisplayObject& d) {
            auto* i = dynamic_cast<eng::Image*>(&d);
            return i && i->path() == path;
        });
        if (nth < all.size()) return all[nth];
        ADD_FAILURE() << "no picture " << path << " #" << nth;
        return nullptr;
    }
    static size_t countPics(const std::string& path) {
        return findAll([&](eng::DisplayObject& d) {
                   auto* i = dynamic_cast<eng::Image*>(&d);
                   return i && i->path() == path;
               }).size();
    }

    // A touch that begins at a and ends at b, one frame apart.
    static void touch(eng::Vec2 a, eng::Vec2 b) {
        eng::app().queueTouch(1, eng::TouchPhase::Began, a.x, a.y);
        step();
        eng::app().queueTouch(1, eng::TouchPhase::Ended, b.x, b.y);
        step();
    }
    static void tapAt(eng::Vec2 p) { touch(p, p); }
    using GameFixture::tap;
    static void tap(const eng::ObjectPtr& o) { ASSERT_TRUE(tapObject(o)); }

    static int plays(const std::string& path) {
        const auto& p = eng::audio().plays();
        return int(std::count_if(p.begin(), p.end(), [&](const eng::PlayRecord& r) { return r.path == path; }));
    }
    static int wins() { return plays("audio/point.mp3"); }
    static int loses() { return plays("audio/loose.mp3"); }
    static int soundCount() { return int(eng::audio().plays().size()); }
    static bool active() { return game::G().gameActive; }

    int level_ = 0, language_ = 2;
};

}  // namespace levels_a
