#include "Fonts.h"

#include "engine/display/Text.h"

namespace game::fonts {
namespace {
// The layouts were made for a narrower face whose line at size 40 measures about 60 units:
// the game font's own line skip is 45 there, and its glyphs run about a sixth wider.
const bool kGameFontMetrics =
    (eng::setLineSpacing(game, 4.0f / 3.0f), eng::setWidthScale(game, 0.85f), true);
}  // namespace
}  // namespace game::fonts
