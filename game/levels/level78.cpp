// Level 78: which colour dominates? Not one of the rectangles: the white of the background.
#include "levels/LevelScene.h"
#include "levels/widgets/WordKeypad.h"
#include "services/Palette.h"

namespace game {
namespace {

using widgets::WordKeypad;

const WordKeypad::LetterTable kLetters = {{
    {"Α", "W"},
    {"Λ", "E"},
    {"Σ", "H"},
    {"Ε", "U"},
    {"Μ", "B"},
    {"Ρ", "T"},
    {"Ζ", "L"},
    {"Ο", "O"},
    {"Π", "I"},
}};

class Level78 : public LevelScene {
    std::unique_ptr<WordKeypad> keypad;

    std::shared_ptr<eng::RectShape> rect(float x, float y, float w, float h, eng::Color fill) {
        auto r = eng::newRect(view(), x, y, w, h);
        r->fillColor = fill;
        return r;
    }

    void buildPuzzle() override {
        // The blue one covers the yellow one's right 80 over its middle 200; the pink lies on
        // the blue.
        auto yellow = rect(taskLine()->x - 170, belowTaskBottom(250, 10), 140, 250, palette::yellow);
        auto blue = rect(yellow->x + 190, yellow->y, 400, 200, palette::blue);
        rect(blue->x, blue->y, 160, 80, palette::deepPink);

        keypad = std::make_unique<WordKeypad>(widgetHooks(), view(), language,
                                              WordKeypad::Settings{.fieldY = yellow->y + 125 + 40 + 40,
                                                                   .letters = kLetters,
                                                                   .greekWords = {"ΑΣΠΡΟ"},
                                                                   .englishWords = {"WHITE"}});
    }
};

static LevelRegistration reg(78, [] { return std::make_unique<Level78>(); });

}  // namespace
}  // namespace game
