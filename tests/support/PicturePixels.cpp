/*
 * Loads an asset picture into one fixed 32-bit pixel layout and sorts the colours read from it
 * into coarse hues.
 */
#include "PicturePixels.h"

#include <SDL_image.h>

#include <algorithm>

namespace testsupport {

PicturePixels::PicturePixels(const std::string& path) {
    SDL_Surface* loaded = IMG_Load((std::string(TAVRELLO_ASSET_DIR) + "/" + path).c_str());
    if (!loaded) return;
    // at() relies on four bytes per pixel. A failed conversion leaves s_ null just as a failed
    // load does, so loaded() covers both.
    s_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
}

PicturePixels::~PicturePixels() {
    if (s_) SDL_FreeSurface(s_);
}

Rgba PicturePixels::at(int x, int y) const {
    if (!s_ || x < 0 || y < 0 || x >= s_->w || y >= s_->h) return {};
    // pitch is a row's length in bytes and may include padding, so the row step in Uint32 units
    // comes from it, not from w.
    const Uint32 px = static_cast<const Uint32*>(s_->pixels)[y * (s_->pitch / 4) + x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(px, s_->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

// The ranges overlap, so one colour can read as two hues: {190, 160, 100} passes both Yellow and
// Brown.
bool reads(const Rgba& c, Hue h) {
    switch (h) {
        case Hue::Red: return c.r > 150 && c.g < 110 && c.b < 110;
        case Hue::Green: return c.g > c.r + 40 && c.g > c.b + 40;
        case Hue::Blue: return c.b > c.r + 40 && c.b > c.g + 20;
        case Hue::Yellow: return c.r > 180 && c.g > 150 && c.b < 110;
        case Hue::Purple: return c.r > c.g + 40 && c.b > c.g + 40;
        case Hue::Brown: return c.r > c.g && c.g > c.b && c.r < 200 && c.r - c.b > 40;
        case Hue::Grey: {
            const int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
            return hi - lo < 25 && lo > 60 && hi < 200;
        }
    }
    return false;
}

const char* name(Hue h) {
    switch (h) {
        case Hue::Red: return "red";
        case Hue::Green: return "green";
        case Hue::Blue: return "blue";
        case Hue::Yellow: return "yellow";
        case Hue::Purple: return "purple";
        case Hue::Brown: return "brown";
        case Hue::Grey: return "grey";
    }
    return "?";
}

// The product is cut to a whole pixel. At width 100, 0.5 reads column 50, while 1.0 gives 100,
// just outside, and so a transparent pixel.
Rgba PicturePixels::atFraction(float fx, float fy) const {
    return at(int(fx * float(width())), int(fy * float(height())));
}

}  // namespace testsupport
