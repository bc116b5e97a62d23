// Level 84: a word written backwards beside its forward form; the answer is the second word
// written backwards.
#include "levels/LevelScene.h"
#include "levels/widgets/BackwardsKeypad.h"

namespace game {
namespace {

using widgets::WordKeypad;

class Level84 : public LevelScene {
    std::unique_ptr<WordKeypad> keypad;

    void buildPuzzle() override {
        keypad = std::make_unique<WordKeypad>(widgetHooks(), view(), language,
                                              widgets::backwardsKeypad(taskBottom(), "ΣΑΤΕΩ", "LUTEZ"));
    }
};

static LevelRegistration reg(84, [] { return std::make_unique<Level84>(); });

}  // namespace
}  // namespace game
