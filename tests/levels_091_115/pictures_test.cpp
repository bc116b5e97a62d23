// The pictures these levels' texts name by their colour, read back as the levels draw them
// (level 98's symbols are read with its sums).
#include "Fixture.h"
#include "support/PicturePixels.h"

namespace levels091 {
namespace {

using testsupport::Hue;

class LevelPictures : public Fixture {};

// A point of a house's roof, clear of its chimney.
constexpr float kRoofX = 0.5f, kRoofY = 0.29f;

TEST_F(LevelPictures, ColoursTheTextsName) {
    const testsupport::NamedColour cases[] = {
        {96, "graphics/redballoon.png", 0, 0.5f, 0.5f, Hue::Red, "three red balloons in plain view"},
        {96, "graphics/crateballs.png", 0, 24 / 150.f, 34 / 150.f, Hue::Blue, "the crate's balloons are blue"},
        {105, "graphics/house3.png", 0, kRoofX, kRoofY, Hue::Red, "the legend's red house, as the hint says"},
        {105, "graphics/house3.png", 1, kRoofX, kRoofY, Hue::Red, "the red house to find"},
        {105, "graphics/pinkballoon.png", 0, 0.5f, 0.5f, Hue::Purple, "the hint's purple balloon"},
        {105, "graphics/redballoon.png", 0, 0.5f, 0.5f, Hue::Red, "the red balloon is a decoy"},
        {105, "graphics/blueballoon.png", 0, 0.5f, 0.5f, Hue::Blue, "the blue balloon is a decoy"},
    };
    expectNamedColours(cases);
}

// A player who buys the hint touches the red house: the decoy house's roof must be a colour
// that no level's text names, so that it is not a second red one.
TEST_F(LevelPictures, Level105TheDecoyHouseIsNoColourATextNames) {
    enter(105);
    const auto decoy = image("graphics/house1.png");
    ASSERT_TRUE(decoy);
    const testsupport::Rgba roof = drawnAt(*decoy, kRoofX, kRoofY);
    EXPECT_EQ(roof.a, 255);
    for (Hue h : {Hue::Red, Hue::Green, Hue::Blue, Hue::Yellow, Hue::Purple, Hue::Brown, Hue::Grey})
        EXPECT_FALSE(testsupport::reads(roof, h))
            << "reads " << testsupport::name(h) << ": (" << roof.r << ", " << roof.g << ", " << roof.b << ")";
}

}  // namespace
}  // namespace levels091
