// Level 39: next picture! A swipe from right to left anywhere on the screen turns to it, as
// in a gallery; touching the cat is wrong.
#include "levels/LevelScene.h"
#include "levels/widgets/SwipeDetector.h"

namespace game {
namespace {

constexpr float kThreshold = 50;

class Level39 : public LevelScene {
    // Screen-wide: every touch no object takes.
    widgets::SwipeDetector swipe{
        widgetHooks(), {.threshold = kThreshold, .judge = widgets::SwipeDetector::Judge::Ended, .leftward = [this] {
                            if (active()) winStep();
                        }}};

    void buildPuzzle() override {
        auto cat = eng::newImage(view(), "graphics/cat1.png", midX(), belowHalfLineBelowTask(250), 166, 250);
        // Runs before the screen-wide detector, which the same touch reaches next.
        onTap(cat, [this] { loseStep(); });
    }
};

static LevelRegistration reg(39, [] { return std::make_unique<Level39>(); });

}  // namespace
}  // namespace game
