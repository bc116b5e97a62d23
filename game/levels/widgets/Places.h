#pragma once
#include "engine/display/Object.h"

// Places every level computes, named once.
namespace game::widgets {

// Half a line below a text's bottom edge (its centre plus its full height): under the task
// line, where most puzzles begin.
float halfLineBelow(const eng::DisplayObject& line);
// The centre y of an object of height h whose top edge stands `gap` below y.
inline float placeBelow(float y, float h, float gap) { return y + gap + h / 2; }

// Takes an object out of sight and out of reach of every touch, leaving it alive and
// listening (a level may bring it back).
void moveOffScreen(eng::DisplayObject& obj);

}  // namespace game::widgets
