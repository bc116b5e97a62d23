#pragma once
// GameFixture: a fresh game for every test, driven headless on the virtual clock.
//
// SetUp: eng::App::reset(), game::resetGameState(), an empty temp data folder of the test's
// own, the assets at TAVRELLO_ASSET_DIR, and the game font's line spacing as the game sets
// it. Nothing of the game runs until the test asks:
//   launch()            the real start-up (value files, SDKs, every scene), then settle()
//   registerScenes()    only the scenes, for a test that enters one screen directly with goTo()
//   afresh()            a table's next case from a fresh game, as a test of its own starts
// Driving:
//   step(n), wait(ms)   frames of 1000/60 ms; wait advances at least one frame
//   settle()            steps until no scene change is running (pass-through scenes included)
//   tap(x, y), tapObject(obj), tapObject(pred)  began, then ended a frame later, at the centre
//   key(name)           "back", "menu", "volumeUp", "volumeDown": down then up
// Finding (the display tree, drawing order, overlay and system panels included; objects at
// alpha 0 are found too, use visible() to tell):
//   findAll(pred), find(pred), findByText(t), findByImage(path), findById(id)
// Stored state:
//   writeValue(file, n), writeText(file, s), readText(file) ("empty" when missing), value(file)
// Records: sounds(mark) / soundMark(), traceSince(mark) / traceMark(), scene() current name.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/display/Display.h"

namespace testsupport {

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // ---- the game ----
    void launch();
    void registerScenes();
    // Starts the next case of a table as a test of its own would: when the test has driven or
    // stored anything through the fixture since SetUp, the fixture (a derived one's SetUp and
    // TearDown included) is torn down and set up anew; a fixture untouched is kept as it is.
    void afresh();
    // Goes to a scene (no effect) and settles; fails the test when the scene is unknown.
    void goTo(const std::string& scene);
    static std::string scene();

    // ---- the clock and input ----
    static void step(int frames = 1);
    static void wait(double ms);
    static void settle(int maxFrames = 600);
    static void tap(float x, float y, int id = 1);
    // True when the object was found and tapped.
    static bool tapObject(const eng::ObjectPtr& obj);
    static bool tapObject(const std::function<bool(eng::DisplayObject&)>& pred);
    static void key(const std::string& name);

    // ---- the display tree ----
    static std::vector<eng::ObjectPtr> findAll(const std::function<bool(eng::DisplayObject&)>& pred);
    static eng::ObjectPtr find(const std::function<bool(eng::DisplayObject&)>& pred);
    static std::shared_ptr<eng::Text> findByText(const std::string& text);
    static std::shared_ptr<eng::Image> findByImage(const std::string& path);
    static eng::ObjectPtr findById(const std::string& id);
    // On stage, shown and at an alpha above 0 (as a touch would find it).
    static bool visible(const eng::ObjectPtr& obj);
    static eng::Vec2 centre(const eng::ObjectPtr& obj);

    // ---- stored state ----
    void writeValue(const std::string& file, int value);
    void writeText(const std::string& file, const std::string& text);
    std::string readText(const std::string& file) const;
    int value(const std::string& file) const;  // the stored number; -9999 when not one
    const std::filesystem::path& dataDir() const { return dir_; }

    // ---- records ----
    static size_t soundMark();
    static std::vector<std::string> sounds(size_t mark = 0);
    static size_t traceMark();
    static std::vector<std::string> traceSince(size_t mark);

private:
    std::filesystem::path dir_;
    static inline bool touched_ = false;  // driven or stored since SetUp
};

}  // namespace testsupport
