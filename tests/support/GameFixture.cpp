/*
 * Sets up, drives and inspects one headless game for each test. SetUp clears the global state
 * before it attaches the platform to a new data folder, and TearDown clears it again before
 * deleting that folder. Input is queued and then taken in by stepping the app, so nothing happens
 * between calls. Lookups walk the display tree anew each time, and stored values go through the
 * game's own storage.
 */
#include "GameFixture.h"

#include <unistd.h>

#include "Start.h"
#include "engine/audio/Audio.h"
#include "engine/backend/Harness.h"
#include "engine/backend/Run.h"
#include "engine/display/Text.h"
#include "engine/storage/Storage.h"
#include "screens/ShellScenes.h"
#include "services/Fonts.h"
#include "services/GameState.h"
#include "services/Values.h"

namespace testsupport {

namespace fs = std::filesystem;

void GameFixture::SetUp() {
    eng::App::reset();
    game::resetGameState();
    game::values::forgetKept();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // The names of parameterised tests contain slashes, which would turn the folder name into a
    // nested path.
    for (char& c : name)
        if (c == '/') c = '_';
    // The process id keeps test processes that run at the same time out of each other's folders.
    dir_ = fs::temp_directory_path() / ("tav-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir_);
    eng::initHeadlessPlatform(TAVRELLO_ASSET_DIR, dir_.string());
    touched_ = false;
}

void GameFixture::afresh() {
    if (touched_) {
        // Both calls are virtual, so a derived fixture's own preparations are undone and repeated
        // along with these.
        TearDown();
        SetUp();
    }
    // A derived SetUp may store values, as LevelFixture's does, and that sets the flag again.
    // Cleared here, it records only what the test does from now on.
    touched_ = false;
}

void GameFixture::TearDown() {
    eng::App::reset();
    game::resetGameState();
    game::values::forgetKept();
    std::error_code ec;
    // The overload with an error code does not throw, so a folder that cannot be removed does not
    // fail the test.
    fs::remove_all(dir_, ec);
}

void GameFixture::launch() {
    touched_ = true;
    game::start();
    settle();
}

void GameFixture::registerScenes() {
    touched_ = true;
    game::registerScenes();
}

void GameFixture::goTo(const std::string& name) {
    touched_ = true;
    // On an unknown scene this returns from goTo() only; the caller goes on unless it checks for
    // the failure.
    ASSERT_TRUE(eng::app().scenes.gotoScene(name)) << name;
    settle();
}

std::string GameFixture::scene() { return eng::app().scenes.currentName(); }

void GameFixture::step(int frames) {
    touched_ = true;
    for (int i = 0; i < frames; ++i) eng::app().step();
}

void GameFixture::wait(double ms) { step(eng::ScriptRunner::framesFor(ms)); }

// With no change running this takes exactly two frames. It gives up silently after maxFrames, by
// default 600 frames or ten seconds of virtual time, so callers check scene() afterwards.
void GameFixture::settle(int maxFrames) {
    // Two quiet frames in a row: a scene that passes on in its show starts a new change.
    int quiet = 0;
    for (int i = 0; i < maxFrames && quiet < 2; ++i) {
        eng::app().step();
        quiet = eng::app().scenes.changing() ? 0 : quiet + 1;
    }
}

void GameFixture::tap(float x, float y, int id) {
    eng::app().queueTouch(id, eng::TouchPhase::Began, x, y);
    // The step between the two events puts them in different frames, so the app sees the finger
    // down before it is lifted.
    eng::app().step();
    eng::app().queueTouch(id, eng::TouchPhase::Ended, x, y);
    eng::app().step();
}

// True means that the object existed, not that it reacted. The touch goes to a point on the
// screen, and something lying above may receive it.
bool GameFixture::tapObject(const eng::ObjectPtr& obj) {
    if (!obj) return false;
    auto c = centre(obj);
    tap(c.x, c.y);
    return true;
}

bool GameFixture::tapObject(const std::function<bool(eng::DisplayObject&)>& pred) { return tapObject(find(pred)); }

void GameFixture::key(const std::string& name) {
    eng::app().queueKey(name, "down");
    eng::app().step();
    eng::app().queueKey(name, "up");
    eng::app().step();
}

namespace {
// Adds a parent before its children and goes through the children in their order, so results come
// in drawing order.
void collect(const eng::ObjectPtr& o, const std::function<bool(eng::DisplayObject&)>& pred,
             std::vector<eng::ObjectPtr>& out) {
    if (pred(*o)) out.push_back(o);
    if (auto g = std::dynamic_pointer_cast<eng::Group>(o))
        for (auto& c : g->children()) collect(c, pred, out);
}
}  // namespace

std::vector<eng::ObjectPtr> GameFixture::findAll(const std::function<bool(eng::DisplayObject&)>& pred) {
    std::vector<eng::ObjectPtr> out;
    for (auto& c : eng::stage().root().children()) collect(c, pred, out);
    return out;
}

// With several matches this is the one drawn first, hence the lowest, which need not be the one a
// touch would reach.
eng::ObjectPtr GameFixture::find(const std::function<bool(eng::DisplayObject&)>& pred) {
    auto v = findAll(pred);
    return v.empty() ? nullptr : v.front();
}

// The text must match as a whole, line breaks included. When nothing matches, the cast of a null
// pointer is null again.
std::shared_ptr<eng::Text> GameFixture::findByText(const std::string& text) {
    return std::dynamic_pointer_cast<eng::Text>(find([&](eng::DisplayObject& d) {
        auto* t = dynamic_cast<eng::Text*>(&d);
        return t && t->text() == text;
    }));
}

std::shared_ptr<eng::Image> GameFixture::findByImage(const std::string& path) {
    return std::dynamic_pointer_cast<eng::Image>(find([&](eng::DisplayObject& d) {
        auto* i = dynamic_cast<eng::Image*>(&d);
        return i && i->path() == path;
    }));
}

eng::ObjectPtr GameFixture::findById(const std::string& id) {
    return find([&](eng::DisplayObject& d) { return d.id == id; });
}

// Null counts as not visible, so the result of a lookup can be passed in unchecked.
bool GameFixture::visible(const eng::ObjectPtr& obj) {
    return obj && obj->onStage() && obj->effectivelyVisible() && obj->effectiveAlpha() > 0;
}

// Taken from the bounds on the screen and not from x and y, which are relative to the parent and
// depend on the anchor. Bounds from 100 to 300 give 200. The object must not be null.
eng::Vec2 GameFixture::centre(const eng::ObjectPtr& obj) {
    auto b = obj->contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

void GameFixture::writeValue(const std::string& file, int v) {
    touched_ = true;
    eng::storage::save(file, v);
}
void GameFixture::writeText(const std::string& file, const std::string& text) {
    touched_ = true;
    eng::storage::save(file, text);
}
std::string GameFixture::readText(const std::string& file) const { return eng::storage::load(file); }
int GameFixture::value(const std::string& file) const { return eng::storage::parseNumber(readText(file), -9999); }

// A mark is the number of sounds played so far. After two sounds it is 2, and sounds(2) starts
// with the third. It loses its meaning once the list of plays is cleared.
size_t GameFixture::soundMark() { return eng::audio().plays().size(); }

std::vector<std::string> GameFixture::sounds(size_t mark) {
    std::vector<std::string> out;
    const auto& p = eng::audio().plays();
    for (size_t i = mark; i < p.size(); ++i) out.push_back(p[i].path);
    return out;
}

size_t GameFixture::traceMark() { return eng::trace().mark(); }
std::vector<std::string> GameFixture::traceSince(size_t mark) { return eng::trace().since(mark); }

}  // namespace testsupport
