#include "PicturePixels.h"

#include <SDL_image.h>

namespace testsupport {

PicturePixels::PicturePixels(const std::string& path) {
    SDL_Surface* loaded = IMG_Load((std::string(TAVRELLO_ASSET_DIR) + "/" + path).c_str());
    if (!loaded) return;
    s_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
}

PicturePixels::~PicturePixels() {
    if (s_) SDL_FreeSurface(s_);
}

Rgba PicturePixels::at(int x, int y) const {
    if (!s_ || x < 0 || y < 0 || x >= s_->w || y >= s_->h) return {};
    const Uint32 px = static_cast<const Uint32*>(s_->pixels)[y * (s_->pitch / 4) + x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(px, s_->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

Rgba PicturePixels::atFraction(float fx, float fy) const {
    return at(int(fx * float(width())), int(fy * float(height())));
}

}  // namespace testsupport
