#pragma once
// Level 62's keypad letters, on which "ΚΛΕΙΔΙ" and "KEY" are spelt: the word keypad's own tests
// type on them too, so the level's table stays the one copy.
#include "levels/widgets/WordKeypad.h"

namespace game::level62 {

extern const widgets::WordKeypad::LetterTable letters;

}  // namespace game::level62
