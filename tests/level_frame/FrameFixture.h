#pragma once
// The level frame headless: a fresh app, game state and data folder; a small test level
// registered under every level name; stub screens for the menu, the level select and the
// re-entry scene; the advertising and survey stand-ins started with the game's reward handlers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "HeartsCounter.h"
#include "Rewards.h"
#include "boxes/Box.h"
#include "engine/app/App.h"
#include "engine/audio/Audio.h"
#include "engine/backend/Run.h"
#include "engine/sdk/Sdk.h"
#include "levels/LevelScene.h"
#include "services/GameState.h"
#include "services/Values.h"

namespace frame {

// What the next test level does beyond the scaffold.
struct TestLevelSetup {
    // Copied by the level's constructor, so a change made while a level is open reaches only the
    // next one.
    double winBoxDelayMs = 1000;
    // Read at each tap on the win picture, so a test may change it while the level is open.
    bool silentWin = false;
    game::TopButton takenButton = game::TopButton::Help;
    // Gates takenButton: while this is false, topBarPressed declines every button, whatever
    // takenButton holds.
    bool takesButton = false;
    bool listensToOrientation = false;
};
// One instance shared by the test and the levels it enters; SetUp assigns {} so that no test
// inherits another's choices.
inline TestLevelSetup& setup() {
    static TestLevelSetup s;
    return s;
}
// Adds up over all the levels a test enters; SetUp sets it back to zero.
inline int& orientationReports() {
    static int n = 0;
    return n;
}

// "win" and "lose" pictures tapped through the scaffold's listeners; "livewin" is a button
// made in create that carries its handler from then on (as a level's stepper does) and wins
// whatever `gameActive` says (as the upside-down switch does).
class TestLevel : public game::LevelScene {
public:
    TestLevel() {
        winBoxDelayMs = setup().winBoxDelayMs;
        if (setup().listensToOrientation)
            whileShown([] {
                return eng::app().orientation.subscribe([](eng::OrientationEvent&) { ++orientationReports(); });
            });
    }
    // Counts taps that get through to the win picture's listener. The livewin button and a taken
    // top bar button win without raising it, so an unchanged count shows that the puzzle itself
    // heard nothing.
    int taps = 0;

protected:
    void buildPuzzle() override {
        auto win = eng::newImage(view(), "graphics/alien.png", 160, 600, 120, 120);
        onTap(win, [this] {
            ++taps;
            winStep(setup().silentWin ? WinSound::Silent : WinSound::Play);
        });
        auto lose = eng::newImage(view(), "graphics/earth.png", 480, 600, 120, 120);
        onTap(lose, [this] { loseStep(); });
        eng::ImageButtonOptions o;
        o.id = "livewin";
        o.defaultFile = "graphics/yellowbutton01.png";
        o.width = o.height = 100;
        o.handlers.onRelease = [this](eng::ButtonEvent&) { winStep(); };
        auto b = eng::newImageButton(view(), o);
        b->x = 320;
        b->y = 470;
    }
    // True means that the level has used the press. With takesButton set and takenButton at Help,
    // a Help press wins and returns true, while another button returns false and changes nothing.
    bool topBarPressed(game::TopButton b) override {
        if (!setup().takesButton || b != setup().takenButton) return false;
        winStep();
        return true;
    }
};

// Stands in for a shell screen: the title menu and the level select clear their flag in
// create; the re-entry scene goes straight back into the level in progress.
class StubScene : public eng::Scene {
public:
    explicit StubScene(std::string what) : what_(std::move(what)) {}
    void create() override {
        if (what_ == "menu") game::G().backtoMenu = false;
        if (what_ == "levels") game::G().backtoLevels = false;
    }
    void show(eng::ScenePhase p) override {
        if (p != eng::ScenePhase::Did || what_ != "helpreload") return;
        // The number is read from storage at this moment, so whatever the level left there decides
        // the destination: a stored 8 leads to the name of level 8.
        int n = game::values::read(game::values::playinglevel);
        eng::app().scenes.gotoScene(game::LevelScene::sceneName(n), eng::Effect::fade(50));
        eng::app().scenes.removeScene("helpreload");
    }
    void hide(eng::ScenePhase p) override {
        // The re-entry stub is left out because its show has already asked for its own removal.
        if (p == eng::ScenePhase::Did && what_ != "helpreload") eng::app().scenes.removeScene(name());
    }

private:
    std::string what_;
};

// A derived fixture with its own SetUp must call FrameTest::SetUp first, since its own steps need
// the running app.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        // The process id keeps parallel test processes apart and the counter keeps tests within
        // one process apart. remove_all then clears whatever an earlier process with the same id
        // left behind.
        dir_ = std::filesystem::temp_directory_path() /
               ("tavrello-frame-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dir_);
        eng::App::reset();
        game::resetGameState();
        eng::initHeadlessPlatform(TAVRELLO_ASSET_DIR, dir_.string());
        // Keeps channel 1 for music, so that effects are given channels from 2 on; the settings
        // tests rely on that split.
        eng::audio().reserveChannels(1);
        game::values::createMissing();
        // Language 2 selects the English texts that most lookups expect; the tests use 1 for Greek
        // and 3 for Romanian.
        game::values::write(game::values::languagechosen, 2);
        setup() = {};
        orientationReports() = 0;
        auto& scenes = eng::app().scenes;
        for (int n = 1; n <= 115; ++n)
            scenes.registerScene(
                game::LevelScene::sceneName(n), [] { return std::make_unique<TestLevel>(); },
                eng::SceneManager::Revisit::Afresh);
        // Capturing s by value copies a pointer to a string literal, which stays valid long after
        // this loop has ended.
        for (const char* s : {"menu", "levels", "helpreload"})
            scenes.registerScene(s, [s] { return std::make_unique<StubScene>(s); });
        startSdks();
    }
    // The app goes first, so nothing is still running on the folder when it is deleted. The
    // error_code form keeps a failed deletion from throwing.
    void TearDown() override {
        eng::App::reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // A reward as the game's SDK handlers pay it.
    static void pay(int hearts) {
        // The payment comes before the redraw, so that the counter shows the new amount.
        game::payHearts(hearts);
        game::redrawHeartsCounter();
    }
    static void startSdks() {
        eng::sdk::ads().init("key", {}, game::adListener);
        eng::sdk::survey().init("key", false, game::surveyListener);
        eng::sdk::survey().load();
        frames(1);
    }

    static int read(const char* file) { return game::values::read(file); }
    static void write(const char* file, int v) { game::values::write(file, v); }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) eng::app().step();
    }
    // Rounds up to whole frames. The 1e-9 absorbs floating-point noise: a quotient a hair above 60
    // still gives 60 frames, not 61.
    static void waitMs(double ms) { frames(int(std::ceil(ms / eng::App::frameMs - 1e-9))); }
    static std::string current() { return eng::app().scenes.currentName(); }
    // Steps at least one frame even when nothing is changing. A scene change that begins in that
    // last frame is not waited for, which is why tests that pass through the re-entry scene settle
    // twice.
    static void settle() {
        while (eng::app().scenes.changing()) frames(1);
        frames(1);
    }
    // The level in progress is stored first, as on every road into a level.
    static void enter(int n, const std::string& scene = "") {
        write(game::values::playinglevel, n);
        // An empty scene name stands for level n's own. A failed ASSERT here returns from enter
        // alone; the calling test carries on.
        ASSERT_TRUE(eng::app().scenes.gotoScene(scene.empty() ? game::LevelScene::sceneName(n) : scene));
        settle();
        eng::audio().clearPlays();
    }
    // Null when the current scene is not a TestLevel, for instance once the menu or the level
    // select has become current.
    static TestLevel* level() { return dynamic_cast<TestLevel*>(eng::app().scenes.current()); }

    // ---- the display tree ----
    static void walk(const eng::ObjectPtr& o, std::vector<eng::ObjectPtr>& out) {
        // Parents come before their children and siblings keep their order, so the finders below
        // return the first match in that order.
        out.push_back(o);
        if (auto g = std::dynamic_pointer_cast<eng::Group>(o))
            for (auto& c : g->children()) walk(c, out);
    }
    static std::vector<eng::ObjectPtr> all(const eng::GroupPtr& root) {
        std::vector<eng::ObjectPtr> out;
        walk(root, out);
        return out;
    }
    static std::vector<eng::ObjectPtr> everything() {
        std::vector<eng::ObjectPtr> out;
        auto& st = eng::stage();
        // The scene layer is walked first, so a picture shown both in a level and in a box is
        // found in the level unless the search is given overlay() as its root.
        for (auto* layer : {&st.sceneLayer(), &st.overlay(), &st.systemLayer()}) walk(*layer, out);
        return out;
    }
    static const eng::GroupPtr& overlay() { return eng::stage().overlay(); }
    // Matches the whole string, line breaks included. A null root searches all three layers, and a
    // null result means that the text is not displayed.
    static std::shared_ptr<eng::Text> text(const std::string& s, const eng::GroupPtr& root = nullptr) {
        for (auto& o : root ? all(root) : everything())
            if (auto t = std::dynamic_pointer_cast<eng::Text>(o); t && t->text() == s) return t;
        return nullptr;
    }
    static std::shared_ptr<eng::Image> image(const std::string& path, const eng::GroupPtr& root = nullptr) {
        for (auto& o : root ? all(root) : everything())
            if (auto i = std::dynamic_pointer_cast<eng::Image>(o); i && i->path() == path) return i;
        return nullptr;
    }
    static size_t countImages(const std::string& path) {
        size_t n = 0;
        for (auto& o : everything())
            if (auto i = std::dynamic_pointer_cast<eng::Image>(o); i && i->path() == path) ++n;
        return n;
    }
    static eng::ObjectPtr byId(const std::string& id) {
        for (auto& o : everything())
            if (o->id == id) return o;
        return nullptr;
    }
    // The button that holds a picture (or the object itself when it is none).
    static eng::ObjectPtr buttonOf(const eng::ObjectPtr& o) {
        // The search starts at the parent and stops at the nearest button. A null object comes
        // back as null, which tap then reports as a failure.
        for (auto* p = o ? o->parent() : nullptr; p; p = p->parent())
            if (auto* b = dynamic_cast<eng::Button*>(p)) return b->shared_from_this();
        return o;
    }
    static eng::Vec2 centre(const eng::ObjectPtr& o) {
        auto b = o->contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
    static void touch(eng::TouchPhase phase, eng::Vec2 p) {
        // Both phases use touch id 1, so the Ended belongs to the same finger as the Began before
        // it.
        eng::app().queueTouch(1, phase, p.x, p.y);
        frames(1);
    }
    static void tap(const eng::ObjectPtr& o) {
        ASSERT_TRUE(o);
        // Taken once, before the press, so the release lands on the same spot even if the press
        // moves or removes the object.
        auto p = centre(o);
        touch(eng::TouchPhase::Began, p);
        touch(eng::TouchPhase::Ended, p);
    }
    static eng::ObjectPtr topBar(const char* picture) { return buttonOf(image(picture)); }

    static int plays(const std::string& path) {
        const auto& p = eng::audio().plays();
        // Counts since the last clearPlays, so tests clear the record just before the action they
        // measure.
        return int(std::count_if(p.begin(), p.end(), [&](const eng::PlayRecord& r) { return r.path == path; }));
    }
    static bool traced(const std::string& line) { return eng::trace().contains(line); }
    static int tracedCount(const std::string& line) {
        const auto& l = eng::trace().lines();
        return int(std::count(l.begin(), l.end(), line));
    }
    static std::string coinsShown() { return game::G().screencoins ? game::G().screencoins->text() : "<none>"; }

    std::filesystem::path dir_;
};

}  // namespace frame
