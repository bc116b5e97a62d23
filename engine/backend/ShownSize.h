#pragma once
// What a window really shows, in pixels. SDL's own figure (the renderer's output size) is what
// it asked for: without a window manager a switch to full screen never happens, yet SDL takes
// the desktop's size for the window's. Where the window is an X window, X is asked; elsewhere
// SDL's figure stands.
#include <SDL.h>

namespace eng {

SDL_Point shownSize(SDL_Window* window, SDL_Renderer* renderer);

}  // namespace eng

// Usage:
//     const SDL_Point shown = eng::shownSize(window, renderer);
//     eng::stage().fitScreen(shown.x, shown.y);
