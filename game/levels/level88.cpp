// Level 88: the answer cannot be typed (no key has its first letter), yet it already stands in
// the task line: a tap on that word wins.
#include "levels/LevelScene.h"
#include "levels/widgets/BackwardsKeypad.h"
#include "levels/widgets/HiddenHotspot.h"

namespace game {
namespace {

using widgets::WordKeypad;

// Over the first line's second word in both languages; it reaches into the top of the second.
constexpr widgets::HotspotPlace kAnswerWord{.dx = -60, .dy = -20};

class Level88 : public LevelScene {
public:
    Level88() { taskWordsTouched = true; }

private:
    std::unique_ptr<WordKeypad> keypad;

    void buildPuzzle() override {
        keypad = std::make_unique<WordKeypad>(widgetHooks(), view(), language,
                                              widgets::backwardsKeypad(taskBottom(), "ΕΖΤΑΡ", "RWHO"));
        auto word = widgets::newHiddenHotspot(view(), *taskLine(), 150, 80, kAnswerWord);
        onTap(word, [this] { winStep(); });
    }
};

static LevelRegistration reg(88, [] { return std::make_unique<Level88>(); });

}  // namespace
}  // namespace game
