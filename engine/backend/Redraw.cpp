/*
 * Compares the display tree's look, the background and the screen's fit with the values stored at
 * the last true answer.
 */
#include "engine/backend/Redraw.h"

#include "engine/app/App.h"
#include "engine/display/Look.h"

namespace eng {

bool RedrawDecision::needsDrawing(bool windowAsks) {
    Stage& s = stage();
    const std::uint64_t look = lookOf(s.root());
    const SDL_Rect area = s.areaPixels();
    const bool same = drawnOnce_ && look == look_ && s.background == background_ && s.scale() == scale_ &&
                      SDL_RectEquals(&area, &area_);
    if (same && !windowAsks) return false;
    // Stored on a forced redraw too, so the next unchanged frame answers false.
    drawnOnce_ = true;
    look_ = look;
    background_ = s.background;
    area_ = area;
    scale_ = s.scale();
    return true;
}

}  // namespace eng
