/*
 * Gives each engine test its own app and data folder, and helpers that drive the app by whole
 * frames. Input is only queued by the app, so touch() steps once to deliver it, and a tap()
 * therefore moves the clock on by two frames.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/app/App.h"
#include "engine/backend/Run.h"

// A fresh app on the virtual clock, with the generated assets and an empty data folder.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::App::reset();
        // The process id and test name keep tests that run side by side out of each other's
        // folder.
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("tav-engine-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id may have left.
        std::filesystem::remove_all(dataDir_);
        eng::initHeadlessPlatform(TAVRELLO_ASSET_DIR, dataDir_.string());
    }
    void TearDown() override {
        eng::App::reset();
        std::filesystem::remove_all(dataDir_);
    }
    eng::App& app() { return eng::app(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) app().step();
    }
    void touch(int id, eng::TouchPhase p, float x, float y) {
        app().queueTouch(id, p, x, y);
        app().step();
    }
    void tap(float x, float y, int id = 1) {
        touch(id, eng::TouchPhase::Began, x, y);
        touch(id, eng::TouchPhase::Ended, x, y);
    }
    std::filesystem::path dataDir_;
};
