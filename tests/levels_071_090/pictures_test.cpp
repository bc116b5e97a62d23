// The pictures these levels rely on for their look: level 74's cloud hides the sun wherever
// it wins, and the pictures the texts name by their colour read as that colour.
#include "RangeFixture.h"
#include "support/PicturePixels.h"

namespace levels071 {
namespace {

// Under a cloud pixel less opaque than this, the sun shows through.
constexpr int kSeeThrough = 160;
// The sun's face: the disc of radius 42 (43.5 with its outline) in the middle of its 150 x 127
// picture. Its rays may show round a cloud; the face may not.
constexpr float kSunW = 150, kSunH = 127, kFaceRadius = 43.5f;
bool onTheSunsFace(float u, float v) {
    const float x = (u - 0.5f) * kSunW, y = (v - 0.5f) * kSunH;
    return x * x + y * y <= kFaceRadius * kFaceRadius;
}

TEST_F(RangeFixture, Level74TheCloudHidesTheSunsFaceWhereverItWins) {
    enter(74);
    auto cloud = image("graphics/cloud01.png"), sun = image("graphics/sun.png");
    ASSERT_TRUE(cloud && sun);
    const testsupport::PicturePixels cloudPixels("graphics/cloud01.png"), sunPixels("graphics/sun.png");
    ASSERT_TRUE(cloudPixels.loaded() && sunPixels.loaded());
    // The cloud wins once its box holds the sun's: its centre within these of the sun's.
    const float reachX = (cloud->width() - sun->width()) / 2, reachY = (cloud->height() - sun->height()) / 2;
    for (float fx : {-1.f, -2 / 3.f, -1 / 3.f, 0.f, 1 / 3.f, 2 / 3.f, 1.f})
        for (float fy : {-1.f, -0.5f, 0.f, 0.5f, 1.f}) {
            const float dx = fx * reachX, dy = fy * reachY;  // the sun's centre from the cloud's
            int drawn = 0, showing = 0;
            for (int y = 0; y < sunPixels.height(); ++y)
                for (int x = 0; x < sunPixels.width(); ++x) {
                    const float u = (float(x) + 0.5f) / float(sunPixels.width()),
                                v = (float(y) + 0.5f) / float(sunPixels.height());
                    if (!onTheSunsFace(u, v) || sunPixels.at(x, y).a < 128) continue;
                    ++drawn;
                    // The same point on the cloud's box.
                    const float px = dx + (u - 0.5f) * sun->width(), py = dy + (v - 0.5f) * sun->height();
                    showing += cloudPixels.atFraction(px / cloud->width() + 0.5f, py / cloud->height() + 0.5f).a <
                               kSeeThrough;
                }
            SCOPED_TRACE(testing::Message() << "the sun " << dx << ", " << dy << " from the cloud's centre");
            ASSERT_GT(drawn, 0);
            EXPECT_EQ(showing, 0) << showing << " of the " << drawn << " pixels of its face show";
        }
}

TEST_F(RangeFixture, ColoursTheTextsName) {
    using testsupport::Hue;
    // Level 89's pieces are one white half-disc, each tinted to its colour.
    const testsupport::NamedColour cases[] = {
        {81, "graphics/greenbutton01.png", 0, 0.5f, 0.55f, Hue::Green, "the pointer rests on the green button"},
        {89, "graphics/halfcircle.png", 0, 0.5f, 0.5f, Hue::Red, "the red half"},
        {89, "graphics/halfcircle.png", 1, 0.5f, 0.5f, Hue::Blue, "the blue half, dragged next to the red"},
        {89, "graphics/halfcircle.png", 2, 0.5f, 0.5f, Hue::Green, "the green piece never wins"},
        {89, "graphics/halfcircle.png", 3, 0.5f, 0.5f, Hue::Grey, "the grey piece never wins"},
        {89, "graphics/halfcircle.png", 4, 0.5f, 0.5f, Hue::Purple, "the violet piece never wins"},
    };
    expectNamedColours(cases);
}

}  // namespace
}  // namespace levels071
