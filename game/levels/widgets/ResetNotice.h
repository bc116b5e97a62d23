#pragma once
#include <memory>

#include "engine/display/Display.h"

namespace game::widgets {

// What a level lost for good shows: its own first line, then the instruction to press the
// top bar's reset button, red, centred on the content's width. The notice leaves
// `gameActive` alone so the top bar stays usable.
struct ResetNoticeLine {
    const char* greek;
    const char* english;
};

// Adds the notice to the level's view, centred at (x, y); the caller may move it. Languages
// without a notice (Romanian) get nothing and null back.
std::shared_ptr<eng::Text> showResetNotice(eng::Group* view, int language, const ResetNoticeLine& first, float x,
                                           float y);

}  // namespace game::widgets
