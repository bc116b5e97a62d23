// The pictures these levels' texts name by their colour, read back as the levels draw them.
#include "Levels.h"

namespace levels026 {
namespace {

using testsupport::Hue;

// The class adds nothing to Levels; it only gives the test a suite name of its own, since
// googletest takes the suite name from the fixture class.
class LevelPictures : public Levels {};

TEST_F(LevelPictures, ColoursTheTextsName) {
    // Each row ties one level's picture to the hue its text relies on, and the last string says
    // which rule would mislead the player if the hue were another. The same four pictures return
    // for 32, 42 and 47 because each of those texts makes its own claim about them; 49 speaks of
    // red alone, so it has a single row.
    const testsupport::NamedColour cases[] = {
        {32, "graphics/redbutton01.png", 0, 0.5f, 0.55f, Hue::Red, "the red button wins with the sounds off"},
        {32, "graphics/bluebutton01.png", 0, 0.5f, 0.55f, Hue::Blue, "the blue button only loses"},
        {32, "graphics/greenbutton01.png", 0, 0.5f, 0.55f, Hue::Green, "the green button only loses"},
        {32, "graphics/yellowbutton01.png", 0, 0.5f, 0.55f, Hue::Yellow, "the yellow button only loses"},
        {42, "graphics/redbutton01.png", 0, 0.5f, 0.55f, Hue::Red, "red lights first"},
        {42, "graphics/bluebutton01.png", 0, 0.5f, 0.55f, Hue::Blue, "blue lights second"},
        {42, "graphics/greenbutton01.png", 0, 0.5f, 0.55f, Hue::Green, "green lights third"},
        {42, "graphics/yellowbutton01.png", 0, 0.5f, 0.55f, Hue::Yellow, "yellow lights last"},
        {47, "graphics/redbutton01.png", 0, 0.5f, 0.55f, Hue::Red, "all the buttons except the red one"},
        {47, "graphics/bluebutton01.png", 0, 0.5f, 0.55f, Hue::Blue, "one of the three to touch"},
        {47, "graphics/greenbutton01.png", 0, 0.5f, 0.55f, Hue::Green, "one of the three to touch"},
        {47, "graphics/yellowbutton01.png", 0, 0.5f, 0.55f, Hue::Yellow, "one of the three to touch"},
        {49, "graphics/redbutton01.png", 0, 0.5f, 0.55f, Hue::Red, "the Morse is sent on the red button"},
    };
    expectNamedColours(cases);
}

}  // namespace
}  // namespace levels026
