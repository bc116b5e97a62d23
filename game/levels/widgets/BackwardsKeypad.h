#pragma once
// The word keypad of the two levels that write words backwards (84 and 88): the same letters,
// in both alphabets, and the answer field 100 below the task line; only the accepted words
// differ.
#include <string>

#include "levels/widgets/WordKeypad.h"

namespace game::widgets {

inline const WordKeypad::LetterTable kBackwardsLetters = {{
    {"Α", "W"},
    {"Λ", "E"},
    {"Σ", "H"},
    {"Ε", "U"},
    {"Μ", "B"},
    {"Τ", "T"},
    {"Ζ", "L"},
    {"Ο", "O"},
    {"Ω", "Z"},
}};

inline WordKeypad::Settings backwardsKeypad(float taskBottom, std::string greekWord, std::string englishWord) {
    return {.fieldY = taskBottom + 100 + WordKeypad::fieldHeight / 2,
            .letters = kBackwardsLetters,
            .greekWords = {std::move(greekWord)},
            .englishWords = {std::move(englishWord)}};
}

}  // namespace game::widgets

// Usage, in a level's buildPuzzle:
//     keypad = std::make_unique<widgets::WordKeypad>(widgetHooks(), view(), language,
//                                                    widgets::backwardsKeypad(taskBottom(), "ΣΑΤΕΩ", "LUTEZ"));
