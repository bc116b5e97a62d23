// The pictures whose look these puzzles rest on, read back from the generated assets: the
// colours that task lines and hints name, and the arrows of level 20 pointing right as drawn.
// Several of them are shared with the shell and later levels, whose edits could undo them.
#include <gtest/gtest.h>

#include <string>

#include "support/PicturePixels.h"

namespace levels001 {
namespace {

using testsupport::Hue;
using testsupport::PicturePixels;
using testsupport::Rgba;

TEST(LevelPictures, ColoursTheTextsName) {
    struct Case {
        const char* picture;
        float fx, fy;  // a point of the body, clear of highlights
        Hue hue;
        const char* why;
    };
    const Case cases[] = {
        {"graphics/redbutton01.png", 0.5f, 0.55f, Hue::Red, "level 1 asks for the red button"},
        {"graphics/bluebutton01.png", 0.5f, 0.55f, Hue::Blue, "level 15's order"},
        {"graphics/greenbutton01.png", 0.5f, 0.55f, Hue::Green, "level 15's order"},
        {"graphics/yellowbutton01.png", 0.5f, 0.55f, Hue::Yellow, "level 15's order"},
        {"graphics/redballoon.png", 0.5f, 0.5f, Hue::Red, "level 3's hint: red first and last"},
        {"graphics/greenballoon.png", 0.5f, 0.5f, Hue::Green, "level 3's hint"},
        {"graphics/pinkballoon.png", 0.5f, 0.5f, Hue::Purple, "level 3's hint calls it purple"},
        {"graphics/blueballoon.png", 0.5f, 0.5f, Hue::Blue, "level 3's hint"},
        {"graphics/icecream03.png", 0.5f, 0.5f, Hue::Brown, "level 24's hint: the bottom scoop"},
        {"graphics/icecream05.png", 0.5f, 0.5f, Hue::Green, "level 24's hint: the second"},
        {"graphics/icecream02.png", 0.5f, 0.5f, Hue::Yellow, "level 24's hint: the third"},
        {"graphics/icecream04.png", 0.5f, 0.5f, Hue::Red, "level 24's hint: the top scoop"},
        {"graphics/arrow01.png", 0.3f, 0.5f, Hue::Blue, "level 20's hint: the blue arrow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        PicturePixels p(c.picture);
        ASSERT_TRUE(p.loaded());
        const Rgba at = p.atFraction(c.fx, c.fy);
        EXPECT_EQ(at.a, 255) << c.why;
        EXPECT_TRUE(testsupport::reads(at, c.hue))
            << c.why << ": not " << testsupport::name(c.hue) << " but (" << at.r << ", " << at.g << ", " << at.b << ")";
    }
}

// The opaque rows of one column of the picture.
int opaqueRows(const PicturePixels& p, float fx) {
    const int x = int(fx * float(p.width()));
    int rows = 0;
    for (int y = 0; y < p.height(); ++y)
        if (p.at(x, y).a > 128) ++rows;
    return rows;
}

// Level 20's odd one out is the one arrow drawn mirrored: that only shows if every arrow
// points right as drawn, its head (the tall part) on the right and its shaft on the left.
TEST(LevelPictures, Level20ArrowsPointRightAsDrawn) {
    for (const char* arrow : {"graphics/arrow01.png", "graphics/arrow02.png", "graphics/arrow03.png"}) {
        SCOPED_TRACE(arrow);
        PicturePixels p(arrow);
        ASSERT_TRUE(p.loaded());
        const int shaft = opaqueRows(p, 0.25f), head = opaqueRows(p, 0.65f);
        EXPECT_GT(shaft, 0);
        EXPECT_GT(head, shaft * 3 / 2);
    }
}

}  // namespace
}  // namespace levels001
