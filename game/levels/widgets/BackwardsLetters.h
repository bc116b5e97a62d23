#pragma once
// The keypad letters of the two levels that write words backwards (84 and 88): the letters of
// their task lines' words, in both alphabets, with others among them.
#include "levels/widgets/WordKeypad.h"

namespace game::widgets {

inline const WordKeypad::LetterTable kBackwardsLetters = {{
    {"Α", "W"}, {"Λ", "E"}, {"Σ", "H"}, {"Ε", "U"}, {"Μ", "B"}, {"Τ", "T"}, {"Ζ", "L"}, {"Ο", "O"}, {"Ω", "Z"},
}};

}  // namespace game::widgets
