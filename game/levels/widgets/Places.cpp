#include "levels/widgets/Places.h"

#include "services/GameState.h"

namespace game::widgets {

float firstPlaceBelow(const eng::DisplayObject& taskLine) { return taskLine.y + taskLine.height(); }

// Four screen heights to the right: beyond any letterbox a window can show.
void moveOffScreen(eng::DisplayObject& obj) { obj.x = 4 * G().H; }

}  // namespace game::widgets
