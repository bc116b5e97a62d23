/*
 * Draws the white ground and switches channel 1 for the screens that share them.
 */
#include "ShellParts.h"

#include "engine/app/App.h"
#include "engine/audio/Audio.h"
#include "services/GameState.h"
#include "services/Palette.h"

namespace game::shell {

std::shared_ptr<eng::RectShape> whiteBackground(eng::Group* view) {
    // Centred, so the extra 440 reaches 220 units past the content's top and bottom edges.
    auto r = eng::newRect(view, G().W / 2, G().H / 2, eng::stage().actualContentWidth(), G().H + 440);
    r->fillColor = palette::white;
    return r;
}

void applyMusicSetting(int m) {
    if (m == 0)
        eng::audio().resume(1);
    else
        eng::audio().pause(1);
}

}  // namespace game::shell
