#pragma once
// A generated picture read back from the asset folder, for tests that check what a picture
// shows (a star and not a tile, a red square, nothing cut by the picture's edge).
//
// Usage:
//     testsupport::PicturePixels star("graphics/boxlevel.png");
//     ASSERT_TRUE(star.loaded());
//     EXPECT_EQ(star.atFraction(0.2f, 0.2f).a, 0);  // open between two arms
//     EXPECT_TRUE(testsupport::reads(star.atFraction(0.5f, 0.55f), testsupport::Hue::Yellow));
#include <SDL2/SDL.h>

#include <string>

namespace testsupport {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

// What a player would call a colour, coarsely.
enum class Hue { Red, Green, Blue, Yellow, Purple, Brown, Grey };
bool reads(const Rgba& c, Hue h);
const char* name(Hue h);

class PicturePixels {
public:
    explicit PicturePixels(const std::string& path);  // relative to the asset folder
    ~PicturePixels();
    PicturePixels(const PicturePixels&) = delete;
    PicturePixels& operator=(const PicturePixels&) = delete;

    bool loaded() const { return s_ != nullptr; }
    int width() const { return s_ ? s_->w : 0; }
    int height() const { return s_ ? s_->h : 0; }
    // A pixel; outside the picture, fully transparent.
    Rgba at(int x, int y) const;
    // The pixel at a fraction of the width and the height, 0 to 1 from the top left.
    Rgba atFraction(float fx, float fy) const;

private:
    SDL_Surface* s_ = nullptr;
};

}  // namespace testsupport
