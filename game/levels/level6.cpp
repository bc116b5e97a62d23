// Level 6: "Touch anywhere!" The one answer is the word "anywhere" itself.
#include "levels/LevelScene.h"
#include "levels/widgets/HiddenHotspot.h"

namespace game {
namespace {

class Level6 : public LevelScene {
public:
    Level6() { taskWordsTouched = true; }

private:
    void buildPuzzle() override {
        // Over the second word of the line; both languages put it at the same place.
        auto word = widgets::newHiddenHotspot(view(), *taskLine(), 250, 100, {100, 0});
        onTap(word, [this] { winStep(); });
    }
};

static LevelRegistration reg(6, [] { return std::make_unique<Level6>(); });

}  // namespace
}  // namespace game
