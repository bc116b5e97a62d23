/*
 * Isolates the service tests from each other by rebuilding the global app and its folder around
 * each one. Touches and waiting both work by stepping frames, so a test decides exactly how far
 * the app has run before it looks at the outcome. The fake record stores its numbers through the
 * library's attribute functions, so saving can be checked by its counter or in the file.
 */
#pragma once
// A fresh app on the virtual clock per test, with the generated assets, an empty data folder
// that is also the library's documents and temporary folder, and the assets as its resources.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "VantelLib/Helper.h"
#include "VantelLib/Paths.h"
#include "engine/app/App.h"
#include "engine/backend/Run.h"

namespace vantelservices {

// The mini-game's record as far as the entry sees it; counts its saves.
struct FakeRecord : VantelLib::SettingsRecord {
    eng::Color defaultColor() const override { return eng::Color::rgb255(250, 248, 239); }
    void load() override {
        // The member starts at 0 but a missing key loads as 1, so a volume of 1 shows that load
        // has run.
        volume = VantelLib::loadAttribute("M.volume", 1).get<double>();
        score = VantelLib::loadAttribute("M.score", 0).get<double>();
        bestScore = VantelLib::loadAttribute("M.bestScore", 0).get<double>();
    }
    void save() override {
        ++saves;
        VantelLib::saveAttribute("M.volume", volume);
        VantelLib::saveAttribute("M.score", score);
        VantelLib::saveAttribute("M.bestScore", bestScore);
    }
    bool soundOn() const override { return sound; }
    double volume = 0, score = 0, bestScore = 0;
    bool sound = true;
    int saves = 0;
};

class LibTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel test runs apart and the counter keeps the tests of one
        // process apart.
        static std::atomic<int> counter{0};
        eng::App::reset();
        dir_ = std::filesystem::temp_directory_path() /
               ("vantellib-services-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Clears what an aborted run with the same process id may have left.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        eng::initHeadlessPlatform(TAVRELLO_ASSET_DIR, dir_.string());
        VantelLib::Paths::setDocuments(dir_);
        VantelLib::Paths::setTemporary(dir_);
        VantelLib::Paths::setResource(TAVRELLO_ASSET_DIR);
    }
    void TearDown() override {
        eng::App::reset();
        // With an error code, a failed delete cannot throw out of the teardown.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    eng::App& app() { return eng::app(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) app().step();
    }
    // The division is cut to whole frames and one is added, so the wait is never short. With
    // frames of 20 ms, 50 ms would give 2 + 1 = 3 frames, 60 ms.
    void waitMs(double ms) { frames(static_cast<int>(ms / eng::App::frameMs) + 1); }
    // Each touch costs one frame, so it is handled before the next one is queued.
    void touch(eng::TouchPhase p, float x, float y, int id = 1) {
        app().queueTouch(id, p, x, y);
        app().step();
    }
    void drag(float x1, float y1, float x2, float y2) {
        touch(eng::TouchPhase::Began, x1, y1);
        touch(eng::TouchPhase::Moved, x2, y2);
        touch(eng::TouchPhase::Ended, x2, y2);
    }
    void tap(float x, float y) {
        touch(eng::TouchPhase::Began, x, y);
        touch(eng::TouchPhase::Ended, x, y);
    }
    void write(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of this statement, so the file is complete for
        // the next line. Binary mode keeps the bytes as given.
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    // A file that cannot be opened reads as an empty string; use exists to tell the two apart.
    std::string read(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }

    std::filesystem::path dir_;
};

}  // namespace vantelservices
