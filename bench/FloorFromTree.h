#pragma once
// The floor's plan of the frame on stage now: every object the game draws, in drawing order,
// where and how large it lands on screen, its colour and its alpha. Hidden objects and groups
// give nothing; a clipping box clips what is inside it.
#include "floor/Floor.h"

namespace bench {

floorbench::FloorPlan planOfStage();

}  // namespace bench

// Usage:
//     floor.prepare(bench::planOfStage());
//     floor.draw();
