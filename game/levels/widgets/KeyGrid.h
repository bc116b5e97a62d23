#pragma once
#include "levels/widgets/Places.h"

namespace game::widgets {

// The four columns of the number keypad and the digit pad: keys fill rows of four in
// building order, the first column's centre a sixth of the width in, the others
// _W / 4.5 apart.
inline float keyColumnX(int index) { return contentWidth() / 6 + float(index % 4) * contentWidth() / 4.5f; }
inline int keyRow(int index) { return index / 4; }
// Both pads' keys are _W / 5.5 wide and 80 high.
inline float keyWidth() { return contentWidth() / 5.5f; }
inline constexpr float keyHeight = 80;
inline constexpr float keyLabelSize = 60;

}  // namespace game::widgets
