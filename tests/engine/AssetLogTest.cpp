// A missing picture or font says so in the log, once per name.
#include <SDL_log.h>

#include <algorithm>

#include "EngineFixture.h"
#include "engine/display/AssetLog.h"
#include "engine/display/Display.h"
#include "engine/display/Text.h"

namespace {

std::vector<std::string>* gLines = nullptr;
void capture(void*, int, SDL_LogPriority, const char* message) {
    if (gLines) gLines->push_back(message);
}

class AssetLogTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::resetAssetLog();
        SDL_LogGetOutputFunction(&oldFn_, &oldData_);
        gLines = &lines_;
        SDL_LogSetOutputFunction(capture, nullptr);
    }
    void TearDown() override {
        SDL_LogSetOutputFunction(oldFn_, oldData_);
        gLines = nullptr;
        EngineTest::TearDown();
    }
    int count(const std::string& line) const { return int(std::count(lines_.begin(), lines_.end(), line)); }
    std::vector<std::string> lines_;
    SDL_LogOutputFunction oldFn_ = nullptr;
    void* oldData_ = nullptr;
};

TEST_F(AssetLogTest, MissingPicturesAndFontsAreLoggedOnceByName) {
    for (int i = 0; i < 3; ++i) {
        eng::newImage(nullptr, "graphics/nothere.png", 100, 100, 50, 50);  // sized: never decoded
        eng::newImage(nullptr, "graphics/alsogone.png", 100, 100);
        auto t = eng::newText(nullptr, "hi", 100, 100, "fonts/nofont.ttf", 20 + float(i) * 10);
        t->width();
    }
    frames(2);
    EXPECT_EQ(count("picture not found: graphics/nothere.png"), 1);
    EXPECT_EQ(count("picture not found: graphics/alsogone.png"), 1);
    EXPECT_EQ(count("font not found: fonts/nofont.ttf"), 1) << "one line for every size";

    eng::newImage(nullptr, "graphics/redbutton01.png", 100, 100, 50, 50);
    for (const auto& l : lines_) EXPECT_EQ(l.find("redbutton01"), std::string::npos) << l;
}

}  // namespace
