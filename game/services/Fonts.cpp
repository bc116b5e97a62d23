#include "services/Fonts.h"

#include "engine/display/Text.h"

namespace game::fonts {
namespace {
// The layouts were made for a narrower face: the game font's glyphs run about a sixth wider.
// Its lines keep their own spacing (a line skip of 45 at size 40); only task lines whose
// words carry touch areas are spaced wider (wordTargetSpacing).
const bool kGameFontMetrics = (eng::setWidthScale(game, 0.85f), true);
}  // namespace
}  // namespace game::fonts
