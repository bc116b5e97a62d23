// The start-up floor: a plain SDL program that starts, loads the fonts and pictures of a
// screen's plan, draws it once into a 640 x 960 software surface and saves that as a PNG, as
// the game's harness does for its first frame of the title menu.
//     tavrello_floor_start PLAN OUT.png
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <fstream>

#include "floor/Floor.h"

namespace {
constexpr int kWidth = 640, kHeight = 960;
}

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PLAN OUT.png\n", argv[0]);
        return 2;
    }
    // A software surface needs no video device.
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0 || TTF_Init() != 0 ||
        (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        return 1;
    floorbench::FloorPlan plan;
    std::ifstream in(argv[1]);
    if (!in || !floorbench::readPlan(in, plan)) {
        std::fprintf(stderr, "cannot read the plan %s\n", argv[1]);
        return 1;
    }
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = screen ? SDL_CreateSoftwareRenderer(screen) : nullptr;
    if (!r) return 1;
    int rc = 0;
    {
        floorbench::Floor floor(r);
        floor.prepare(std::move(plan));
        floor.draw();
        SDL_Surface* opaque = SDL_ConvertSurfaceFormat(screen, SDL_PIXELFORMAT_RGB24, 0);
        if (!opaque || IMG_SavePNG(opaque, argv[2]) != 0) rc = 1;
        if (opaque) SDL_FreeSurface(opaque);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(screen);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return rc;
}
