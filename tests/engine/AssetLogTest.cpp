// A missing picture or font says so in the log, once per name.
#include "EngineFixture.h"
#include "engine/display/AssetLog.h"
#include "engine/display/Display.h"
#include "engine/display/Text.h"
#include "support/LogCapture.h"

namespace {

class AssetLogTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Names already reported must not carry over from an earlier test, or the counts of 1
        // below would find 0.
        eng::resetAssetLog();
    }
    int count(const std::string& line) const { return log_.count(line); }
    testsupport::LogCapture log_;
};

TEST_F(AssetLogTest, MissingPicturesAndFontsAreLoggedOnceByName) {
    for (int i = 0; i < 3; ++i) {
        eng::newImage(nullptr, "graphics/nothere.png", 100, 100, 50, 50);  // sized: never decoded
        eng::newImage(nullptr, "graphics/alsogone.png", 100, 100);
        // The passes use sizes 20, 30 and 40; a record kept per name and size would log three
        // lines.
        auto t = eng::newText(nullptr, "hi", 100, 100, "fonts/nofont.ttf", 20 + float(i) * 10);
        t->width();
    }
    frames(2);
    EXPECT_EQ(count("picture not found: graphics/nothere.png"), 1);
    EXPECT_EQ(count("picture not found: graphics/alsogone.png"), 1);
    EXPECT_EQ(count("font not found: fonts/nofont.ttf"), 1) << "one line for every size";

    // The counter-example: a picture expected to exist, sized like the first one. Searching every
    // captured line for its name catches a message of any wording.
    eng::newImage(nullptr, "graphics/redbutton01.png", 100, 100, 50, 50);
    for (const auto& l : log_.lines()) EXPECT_EQ(l.find("redbutton01"), std::string::npos) << l;
}

}  // namespace
