/*
 * Gives each test an empty directory of its own, points both library paths at it before the test
 * body runs, and deletes it afterwards. Small helpers then let tests plant and inspect raw bytes
 * there without going through the library.
 */
#pragma once
// A fresh folder per test, set as the library's documents and temporary folders.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "VantelLib/Paths.h"

namespace vanteldata {

class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        // The process id separates test programs running at once and the counter separates tests
        // within one, so process 812 uses vantellib-812-0, then vantellib-812-1.
        dir_ = std::filesystem::temp_directory_path() /
               ("vantellib-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so a killed run may have left a folder of this name.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        VantelLib::Paths::setDocuments(dir_);
        VantelLib::Paths::setTemporary(dir_);
    }
    void TearDown() override {
        // With an error code, a failed cleanup does not throw out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    std::filesystem::path file(const std::string& name) const { return dir_ / name; }

    void write(const std::string& name, const std::string& text) const {
        std::ofstream(file(name), std::ios::binary) << text;
    }

    std::string read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::filesystem::path dir_;
};

}  // namespace vanteldata
