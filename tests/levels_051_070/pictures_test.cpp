// The pictures these levels draw themselves: nothing runs off a picture's edge, where the
// game would show it cut straight (the bucket's handle once lost its top that way), and the
// pictures the texts name by their colour read as that colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/LevelFixture.h"
#include "support/PicturePixels.h"

namespace levels051 {
namespace {

using testsupport::PicturePixels;

// The largest alpha along each outer row and column of the picture.
struct Edges {
    int top = 0, bottom = 0, left = 0, right = 0;
};

Edges edgeAlpha(const PicturePixels& p) {
    Edges e;
    for (int x = 0; x < p.width(); ++x) {
        e.top = std::max(e.top, p.at(x, 0).a);
        e.bottom = std::max(e.bottom, p.at(x, p.height() - 1).a);
    }
    for (int y = 0; y < p.height(); ++y) {
        e.left = std::max(e.left, p.at(0, y).a);
        e.right = std::max(e.right, p.at(p.width() - 1, y).a);
    }
    return e;
}

TEST(LevelPictures, NothingIsCutByThePicturesEdge) {
    const char* const drawn[] = {"bucket.png",  "cantra.png",  "circtra.png", "coin.png",    "piggybank.png",
                                 "markery.png", "markerp.png", "markerb.png", "markerg.png", "smile.png",
                                 "eyes01.png",  "dish.png",    "cats.png"};
    for (const char* name : drawn) {
        SCOPED_TRACE(name);
        PicturePixels p(std::string("graphics/") + name);
        ASSERT_TRUE(p.loaded());
        const Edges e = edgeAlpha(p);
        EXPECT_EQ(e.top, 0);
        EXPECT_EQ(e.bottom, 0);
        EXPECT_EQ(e.left, 0);
        EXPECT_EQ(e.right, 0);
    }
}

// Level 61 asks to count the stars, and its stars are the level select's tile: the tile must
// read as a star, open between its arms where a square tile would be filled.
TEST(LevelPictures, TheLevelTileThatLevel61CountsIsAStar) {
    PicturePixels star("graphics/boxlevel.png");
    ASSERT_TRUE(star.loaded());
    EXPECT_EQ(star.atFraction(0.5f, 0.55f).a, 255) << "the body";
    EXPECT_EQ(star.atFraction(0.2f, 0.2f).a, 0) << "between the top and the left arm";
    EXPECT_EQ(star.atFraction(0.8f, 0.2f).a, 0) << "between the top and the right arm";
    EXPECT_EQ(star.atFraction(0.5f, 0.97f).a, 0) << "between the two lower arms";
}

class LevelColours : public testsupport::LevelFixture {};

TEST_F(LevelColours, ColoursTheTextsName) {
    using testsupport::Hue;
    const testsupport::NamedColour cases[] = {
        {52, "graphics/markery.png", 0, 0.5f, 0.2f, Hue::Yellow, "the yellow marker is dragged onto the blue one"},
        {52, "graphics/markerb.png", 0, 0.5f, 0.2f, Hue::Blue, "yellow and blue makes green"},
        {52, "graphics/markerg.png", 0, 0.5f, 0.2f, Hue::Green, "the green marker to touch"},
        {52, "graphics/markerp.png", 0, 0.5f, 0.2f, Hue::Purple, "the middle marker is no second green one"},
        {54, "graphics/redbutton01.png", 1, 0.5f, 0.55f, Hue::Red, "the tiny red button beside the title"},
        {67, "graphics/yellowbutton01.png", 0, 0.5f, 0.55f, Hue::Yellow, "the yellow button beside the orange"},
        {68, "graphics/bluebutton01.png", 0, 0.5f, 0.55f, Hue::Blue, "the yellow and then the blue button"},
    };
    expectNamedColours(cases);
}

}  // namespace
}  // namespace levels051
