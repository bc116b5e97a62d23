// The pictures these levels rely on for their look: level 74's cloud hides the whole sun
// wherever it wins.
#include <SDL2/SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "RangeFixture.h"

namespace l71 {
namespace {

// A picture's alpha, pixel by pixel, as the game loads it.
class Alpha {
public:
    explicit Alpha(const char* picture) {
        const auto path = std::filesystem::path(TAVRELLO_ASSET_DIR) / picture;
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) {
            ADD_FAILURE() << path << ": " << IMG_GetError();
            return;
        }
        s_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
        SDL_FreeSurface(loaded);
    }
    bool loaded() const { return s_ != nullptr; }
    int w() const { return s_->w; }
    int h() const { return s_->h; }
    // The alpha at a point of the picture's box, given as fractions of its width and height.
    Uint8 at(float u, float v) const {
        const int x = std::clamp(int(u * float(s_->w)), 0, s_->w - 1),
                  y = std::clamp(int(v * float(s_->h)), 0, s_->h - 1);
        const Uint32 px = static_cast<const Uint32*>(s_->pixels)[y * (s_->pitch / 4) + x];
        Uint8 r, g, b, a;
        SDL_GetRGBA(px, s_->format, &r, &g, &b, &a);
        return a;
    }

private:
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> s_;
};

// Under a cloud pixel less opaque than this, the sun shows through.
constexpr Uint8 kSeeThrough = 160;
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
    const Alpha cloudAlpha("graphics/cloud01.png"), sunAlpha("graphics/sun.png");
    ASSERT_TRUE(cloudAlpha.loaded() && sunAlpha.loaded());
    // The cloud wins once its box holds the sun's: its centre within these of the sun's.
    const float reachX = (cloud->width() - sun->width()) / 2, reachY = (cloud->height() - sun->height()) / 2;
    for (float fx : {-1.f, -2 / 3.f, -1 / 3.f, 0.f, 1 / 3.f, 2 / 3.f, 1.f})
        for (float fy : {-1.f, -0.5f, 0.f, 0.5f, 1.f}) {
            const float dx = fx * reachX, dy = fy * reachY;  // the sun's centre from the cloud's
            int drawn = 0, showing = 0;
            for (int y = 0; y < sunAlpha.h(); ++y)
                for (int x = 0; x < sunAlpha.w(); ++x) {
                    const float u = (float(x) + 0.5f) / float(sunAlpha.w()),
                                v = (float(y) + 0.5f) / float(sunAlpha.h());
                    if (!onTheSunsFace(u, v) || sunAlpha.at(u, v) < 128) continue;
                    ++drawn;
                    // The same point on the cloud's box.
                    const float px = dx + (u - 0.5f) * sun->width(), py = dy + (v - 0.5f) * sun->height();
                    showing += cloudAlpha.at(px / cloud->width() + 0.5f, py / cloud->height() + 0.5f) < kSeeThrough;
                }
            SCOPED_TRACE(testing::Message() << "the sun " << dx << ", " << dy << " from the cloud's centre");
            ASSERT_GT(drawn, 0);
            EXPECT_EQ(showing, 0) << showing << " of the " << drawn << " pixels of its face show";
        }
}

}  // namespace
}  // namespace l71
