#pragma once
// One level driven headless on the shared game fixture, the way its roads enter it: the value
// files written (every file at its default, then the level in progress and the language),
// then the level's scene entered and settled. For every level test folder.
//
// Usage:
//     class Level30 : public testsupport::LevelFixture {};
//     TEST_F(Level30, TheRedButtonWins) {
//         enter(30);
//         tap(image("graphics/redbutton01.png"));
//         EXPECT_EQ(sounds(), (V{winS}));
//         expectWinBoxAfterASecond(now());
//     }
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "boxes/Box.h"
#include "engine/app/App.h"
#include "engine/audio/Audio.h"
#include "engine/display/Display.h"
#include "infohelp/LevelText.h"
#include "levels/LevelScene.h"
#include "services/GameState.h"
#include "services/Values.h"
#include "support/GameFixture.h"
#include "support/PicturePixels.h"

namespace testsupport {

// A picture that a level's texts name by its colour, as that level draws it.
struct NamedColour {
    int level;
    const char* picture;
    size_t nth;    // which picture of that file, in drawing order
    float fx, fy;  // a point of its body, clear of highlights and outlines
    Hue hue;
    const char* why;
};

class LevelFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        entered_ = false;
        for (const auto& v : game::values::kAll) writeValue(v.name, v.defaultValue);
    }

    // Enters the level with the app's random source seeded; a second call in one test starts
    // afresh (a new app and data folder), for tables of cases.
    void enter(int n, int lang = 2, unsigned seed = 1) {
        if (entered_) {
            // This fixture's own, not a test's override that may enter a level itself.
            GameFixture::TearDown();
            LevelFixture::SetUp();
        }
        entered_ = true;
        level = n;
        language = lang;
        writeValue(game::values::playinglevel, n);
        writeValue(game::values::languagechosen, lang);
        registerScenes();
        eng::app().seedRandom(seed);
        builtAt = eng::app().now();  // the scene's create runs inside the scene change
        goTo(game::LevelScene::sceneName(n));
        ASSERT_EQ(scene(), game::LevelScene::sceneName(n));
        eng::audio().clearPlays();
        soundMark_ = 0;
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

    // ---- the frame around the puzzle ----
    std::shared_ptr<eng::Text> title() const {
        return findByText((language == 1 ? "Πίστα: " : "Level: ") + std::to_string(level));
    }
    std::shared_ptr<eng::Text> taskLine() const {
        return findByText(game::infohelp::taskLine(game::infohelp::infohelplvl(level), language));
    }
    float taskLineBottom() const { return taskLine()->contentBounds().yMax; }
    float taskLineHeight() const { return taskLine()->height(); }
    // Empty when no shown object covers part of the task line's box, else where the first does.
    std::string whatCoversTheTaskLine() const {
        const auto over = objectsOverTheTaskLine();
        if (over.empty()) return "";
        const eng::Rect2 b = over.front()->contentBounds();
        return std::to_string(over.size()) + " object(s), the first at x " + std::to_string(b.xMin) + ".." +
               std::to_string(b.xMax) + ", y " + std::to_string(b.yMin) + ".." + std::to_string(b.yMax) +
               " over a line ending at y " + std::to_string(taskLineBottom());
    }
    // The shown objects that cover part of the task line's box: puzzles start below it. Hidden
    // hotspots (alpha 0.01), groups and the white background under everything are left out.
    std::vector<eng::ObjectPtr> objectsOverTheTaskLine() const {
        const auto task = taskLine();
        const eng::Rect2 line = task->contentBounds();
        return all([&](eng::DisplayObject& d) {
            if (&d == task.get() || d.kind() == eng::Kind::Group || d.kind() == eng::Kind::Container) return false;
            for (const eng::DisplayObject* o = &d; o; o = o->parent())
                if (!o->isVisible || o->alpha < 0.05f) return false;
            const eng::Rect2 b = d.contentBounds();
            if (b.width() >= game::G().W && b.height() >= game::G().H) return false;
            return b.xMin < line.xMax && b.xMax > line.xMin && b.yMin < line.yMax - 0.5f && b.yMax > line.yMin + 0.5f;
        });
    }

    // ---- finding things ----
    static std::vector<eng::ObjectPtr> objects() {
        return findAll([](eng::DisplayObject&) { return true; });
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
    // The nth picture of that path in drawing order, or null.
    static std::shared_ptr<eng::Image> image(const std::string& path, size_t n = 0) {
        auto v = images(path);
        return n < v.size() ? v[n] : nullptr;
    }
    // The same, as a test failure when there is none.
    static eng::ObjectPtr pic(const std::string& path, size_t nth = 0) {
        if (auto i = image(path, nth)) return i;
        ADD_FAILURE() << "no picture " << path << " #" << nth;
        return nullptr;
    }
    static size_t countPics(const std::string& path) { return images(path).size(); }
    static std::shared_ptr<eng::Text> text(const std::string& t) { return findByText(t); }
    static eng::ObjectPtr byId(const std::string& id) { return findById(id); }

    // ---- colours ----
    // The picture's pixel at a fraction of its size, times the tint the level gives it.
    static Rgba drawnAt(const eng::Image& img, float fx, float fy) {
        const PicturePixels p(img.path());
        EXPECT_TRUE(p.loaded()) << img.path();
        const Rgba at = p.atFraction(fx, fy);
        const auto tint = [](int channel, float by) { return int(float(channel) * by + 0.5f); };
        return {tint(at.r, img.fillColor.r), tint(at.g, img.fillColor.g), tint(at.b, img.fillColor.b), at.a};
    }
    // Enters each case's level (once for a run of cases of one level) and reads its picture.
    void expectNamedColours(std::span<const NamedColour> cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.picture << " #" << c.nth);
            if (!entered_ || level != c.level) enter(c.level);
            const auto img = image(c.picture, c.nth);
            ASSERT_TRUE(img) << "the level does not draw it";
            const Rgba at = drawnAt(*img, c.fx, c.fy);
            EXPECT_EQ(at.a, 255) << c.why;
            EXPECT_TRUE(reads(at, c.hue))
                << c.why << ": not " << name(c.hue) << " but (" << at.r << ", " << at.g << ", " << at.b << ")";
        }
    }

    // ---- touching ----
    // One raw touch event, then a frame.
    static void touch(eng::TouchPhase p, float x, float y, int id = 1, float pressure = 0) {
        eng::app().queueTouch(id, p, x, y, pressure);
        eng::app().step();
    }
    // A touch that begins at a and ends at b, one frame apart.
    static void touch(eng::Vec2 a, eng::Vec2 b) {
        touch(eng::TouchPhase::Began, a.x, a.y);
        touch(eng::TouchPhase::Ended, b.x, b.y);
    }
    static void tapAt(eng::Vec2 p) { touch(p, p); }
    using GameFixture::tap;
    static void tap(const eng::ObjectPtr& o) { ASSERT_TRUE(tapObject(o)); }
    static void drag(float x1, float y1, float x2, float y2, int steps = 10) {
        touch(eng::TouchPhase::Began, x1, y1);
        for (int i = 1; i <= steps; ++i)
            touch(eng::TouchPhase::Moved, x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
        touch(eng::TouchPhase::Ended, x2, y2);
    }
    static void stepMs(double ms) {
        const double until = eng::app().now() + ms;
        while (eng::app().now() + 1e-6 < until) eng::app().step();
    }
    static double now() { return eng::app().now(); }

    // ---- what was heard ----
    // Sounds played since entering, or since markSounds().
    void markSounds() { soundMark_ = GameFixture::soundMark(); }
    std::vector<std::string> sounds() const { return GameFixture::sounds(soundMark_); }
    static int plays(const std::string& path) {
        const auto& p = eng::audio().plays();
        return int(std::count_if(p.begin(), p.end(), [&](const eng::PlayRecord& r) { return r.path == path; }));
    }
    static int wins() { return plays(winS); }
    static int loses() { return plays(loseS); }
    static int soundCount() { return int(eng::audio().plays().size()); }
    static constexpr const char* tapS = "audio/touch1.mp3";
    static constexpr const char* winS = "audio/point.mp3";
    static constexpr const char* loseS = "audio/loose.mp3";
    static constexpr const char* refusalS = "audio/twotone.mp3";  // two flat falling beeps
    using V = std::vector<std::string>;

    // ---- play and its boxes ----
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

    int level = 0, language = 2;
    double builtAt = 0;  // the clock when the level's scene was built

private:
    size_t soundMark_ = 0;
    bool entered_ = false;
};

}  // namespace testsupport
