#include "Fonts.h"

#include "engine/display/Text.h"

namespace game::fonts {
namespace {
// The levels' touch areas over words expect a line of about 60 units at size 40; the game
// font's own line skip is 45 there.
const bool kGameFontSpacing = (eng::setLineSpacing(game, 4.0f / 3.0f), true);
}  // namespace
}  // namespace game::fonts
