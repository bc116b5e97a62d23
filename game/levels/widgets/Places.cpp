#include "levels/widgets/Places.h"

#include "GameState.h"

namespace game::widgets {

float halfLineBelow(const eng::DisplayObject& line) { return line.y + line.height(); }

// Four screen heights to the right: beyond any letterbox a window can show.
void moveOffScreen(eng::DisplayObject& obj) { obj.x = 4 * G().H; }

}  // namespace game::widgets
