#pragma once
// When the window draws: a frame is drawn and presented only when what it would show differs
// from what was presented last (an object moved, appeared, changed or went, a transition
// moved something, the background or the screen's fit changed), or when the window asks for
// its picture again (exposed, resized, restored). A still screen is drawn once and then left
// alone, however many frames the clock runs.
#include <SDL_rect.h>

#include <cstdint>

#include "engine/core/Types.h"

namespace eng {

class RedrawDecision {
public:
    // Whether the frame after this moment's steps is to be drawn; `windowAsks` when the window
    // lost or resized its picture. A true answer counts the frame as presented.
    bool needsDrawing(bool windowAsks = false);

private:
    bool drawnOnce_ = false;
    std::uint64_t look_ = 0;
    Color background_;
    SDL_Rect area_{};
    float scale_ = 0;
};

}  // namespace eng

// Usage:
//     eng::RedrawDecision redraw;
//     eng::app().step();
//     if (redraw.needsDrawing(exposed)) {
//         renderStage(ctx);
//         SDL_RenderPresent(renderer);
//     }
