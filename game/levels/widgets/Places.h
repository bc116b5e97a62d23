#pragma once
#include "engine/display/Object.h"

// Places every level computes, named once.
namespace game::widgets {

// The first place below the task line, where most puzzles begin: half the line's height
// below its bottom edge (its centre plus its height).
float firstPlaceBelow(const eng::DisplayObject& taskLine);

// Takes an object out of sight and out of reach of every touch, leaving it alive and
// listening (a level may bring it back).
void moveOffScreen(eng::DisplayObject& obj);

}  // namespace game::widgets
