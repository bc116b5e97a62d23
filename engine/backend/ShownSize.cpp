#include "engine/backend/ShownSize.h"

// Last: the X headers define names (None, Bool, Status) that nothing after them may meet.
#include <SDL_syswm.h>

namespace eng {

SDL_Point shownSize(SDL_Window* window, SDL_Renderer* renderer) {
    SDL_Point size{0, 0};
    SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
#if defined(TAVRELLO_X11) && defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        ::Window root = 0;
        int x = 0, y = 0;
        unsigned int w = 0, h = 0, border = 0, depth = 0;
        // X windows have no scale of their own: their size is in pixels.
        if (XGetGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &w, &h, &border, &depth) &&
            w > 0 && h > 0)
            size = {int(w), int(h)};
    }
#else
    (void)window;
#endif
    return size;
}

}  // namespace eng
