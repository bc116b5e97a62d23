#pragma once
// How far a display tree drawn a part at a time has got (RenderContext::drawTreeUntil): kept
// by the caller from one part to the next, and started afresh when the tree changes.
#include <cstddef>

namespace eng {

struct TreePart {
    size_t drawn = 0;      // objects drawn so far
    bool done = false;     // all of them
    double drawnMs = 0;    // what drawing them took, their textures' making aside
    double expectMs = 0;   // what the next is expected to take: the dearest lately, halved each object
};

}  // namespace eng

// Usage:
//     eng::TreePart part;  // a new tree
//     while (!part.done) ctx.drawTreeUntil(tree, &area, SDL_GetPerformanceCounter() + budget, part);
