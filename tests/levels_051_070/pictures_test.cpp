// The pictures these levels draw themselves: nothing runs off a picture's edge, where the
// game would show it cut straight (the bucket's handle once lost its top that way).
#include <SDL2/SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace levels051 {
namespace {

// The largest alpha along each outer row and column of the picture.
struct Edges {
    Uint8 top = 0, bottom = 0, left = 0, right = 0;
};

Edges edgeAlpha(SDL_Surface* s) {
    Edges e;
    auto alpha = [s](int x, int y) {
        const Uint32 px = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
        Uint8 r, g, b, a;
        SDL_GetRGBA(px, s->format, &r, &g, &b, &a);
        return a;
    };
    for (int x = 0; x < s->w; ++x) {
        e.top = std::max(e.top, alpha(x, 0));
        e.bottom = std::max(e.bottom, alpha(x, s->h - 1));
    }
    for (int y = 0; y < s->h; ++y) {
        e.left = std::max(e.left, alpha(0, y));
        e.right = std::max(e.right, alpha(s->w - 1, y));
    }
    return e;
}

TEST(LevelPictures, NothingIsCutByThePicturesEdge) {
    const char* const drawn[] = {"bucket.png",  "cantra.png",  "circtra.png", "coin.png",    "piggybank.png",
                                 "markery.png", "markerp.png", "markerb.png", "markerg.png", "smile.png",
                                 "eyes01.png",  "dish.png",    "cats.png"};
    for (const char* name : drawn) {
        SCOPED_TRACE(name);
        const auto path = std::filesystem::path(TAVRELLO_ASSET_DIR) / "graphics" / name;
        SDL_Surface* loaded = IMG_Load(path.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(s, nullptr);
        const Edges e = edgeAlpha(s);
        SDL_FreeSurface(s);
        EXPECT_EQ(int(e.top), 0);
        EXPECT_EQ(int(e.bottom), 0);
        EXPECT_EQ(int(e.left), 0);
        EXPECT_EQ(int(e.right), 0);
    }
}

// Level 61 asks to count the stars, and its stars are the level select's tile: the tile must
// read as a star, open between its arms where a square tile would be filled.
TEST(LevelPictures, TheLevelTileThatLevel61CountsIsAStar) {
    const auto path = std::filesystem::path(TAVRELLO_ASSET_DIR) / "graphics" / "boxlevel.png";
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(s, nullptr);
    auto alphaAt = [s](float fx, float fy) {
        const int x = int(fx * float(s->w)), y = int(fy * float(s->h));
        const Uint32 px = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
        Uint8 r, g, b, a;
        SDL_GetRGBA(px, s->format, &r, &g, &b, &a);
        return int(a);
    };
    EXPECT_EQ(alphaAt(0.5f, 0.55f), 255) << "the body";
    EXPECT_EQ(alphaAt(0.2f, 0.2f), 0) << "between the top and the left arm";
    EXPECT_EQ(alphaAt(0.8f, 0.2f), 0) << "between the top and the right arm";
    EXPECT_EQ(alphaAt(0.5f, 0.97f), 0) << "between the two lower arms";
    SDL_FreeSurface(s);
}

}  // namespace
}  // namespace levels051
