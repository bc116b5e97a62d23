// Level 73: 6, 8, 9, 10, 11: the missing number is 7, and the right word is the number written
// out.
#include "levels/LevelScene.h"
#include "levels/widgets/WordKeypad.h"

namespace game {
namespace {

using widgets::WordKeypad;

// Two keys type the English "E".
const WordKeypad::LetterTable kLetters = {{
    {"Ι", "E"},
    {"Λ", "L"},
    {"Τ", "S"},
    {"Ε", "Q"},
    {"Α", "A"},
    {"Π", "E"},
    {"Φ", "O"},
    {"Δ", "N"},
    {"Κ", "V"},
}};

class Level73 : public LevelScene {
    std::unique_ptr<WordKeypad> keypad;

    void buildPuzzle() override {
        keypad = std::make_unique<WordKeypad>(widgetHooks(), view(), language,
                                              WordKeypad::Settings{.fieldY = taskBottom() + 80 + 100,
                                                                   .letters = kLetters,
                                                                   .greekWords = {"ΕΦΤΑ", "ΕΠΤΑ"},
                                                                   .englishWords = {"SEVEN"}});
    }
};

static LevelRegistration reg(73, [] { return std::make_unique<Level73>(); });

}  // namespace
}  // namespace game
