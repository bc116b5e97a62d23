// Placeholder openings until the boxes land.
#include "Box.h"

namespace game {
void helpbox() {}
void nlbox() {}
void tomenubox() {}
void tolevelsbox() {}
void toresetbox() {}
void setbox() {}
}  // namespace game
