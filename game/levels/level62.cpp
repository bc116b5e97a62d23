// "What do you need?" A key: spelt on the word keypad, it opens the padlock.
#include "levels/level62.h"

#include "levels/LevelScene.h"
#include "levels/widgets/WordKeypad.h"

namespace game {

// Puts a shut padlock above a word keypad and, when the keypad reports the win, swaps in the open
// padlock and the key. Each row of the table pairs a Greek letter with a Latin one, so the same
// nine rows spell the answer in both languages. The table sits outside the unnamed namespace
// because the header declares it extern.
const widgets::WordKeypad::LetterTable level62::letters = {{
    {"Ι", "I"},
    {"Λ", "L"},
    {"Τ", "T"},
    {"Ε", "E"},
    {"Α", "A"},
    {"Υ", "Y"},
    {"Ο", "O"},
    {"Δ", "D"},
    {"Κ", "K"},
}};

namespace {

using widgets::WordKeypad;

class Level62 : public LevelScene {
    std::shared_ptr<eng::Image> closed, open, key;
    std::unique_ptr<WordKeypad> keypad;

    void buildPuzzle() override {
        const float y = belowHalfLineBelowTask(236);
        closed = eng::newImage(view(), "graphics/lockc.png", midX(), y, 169, 236);
        open = eng::newImage(view(), "graphics/locko.png", midX(), y, 200, 236);
        key = eng::newImage(view(), "graphics/key.png", midX() + 170, y, 100, 103);
        // Both padlocks share one centre and one height, so the win only has to change alphas.
        open->alpha = key->alpha = 0;

        // 118 is half the padlock's height of 236, which puts the field 80 below its bottom edge.
        keypad = std::make_unique<WordKeypad>(widgetHooks(), view(), language,
                                              WordKeypad::Settings{.fieldY = open->y + 118 + 80,
                                                                   .letters = level62::letters,
                                                                   .greekWords = {"ΚΛΕΙΔΙ"},
                                                                   .englishWords = {"KEY"},
                                                                   .winChange = [this] {
                                                                       closed->alpha = 0;
                                                                       open->alpha = key->alpha = 1;
                                                                   }});
    }
};

static LevelRegistration reg(62, [] { return std::make_unique<Level62>(); });

}  // namespace
}  // namespace game
