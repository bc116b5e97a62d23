// Help the cat to sleep: stroked to the right over and over, then back to the left, she
// falls asleep. The sun is a decoy: she does not care whether it is day or night.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "levels/widgets/SwipeDetector.h"

namespace game {
namespace {

using widgets::DragHandler;

constexpr int kStrokesBeforeSleep = 5;

class Level60 : public LevelScene {
    std::shared_ptr<eng::Image> awake, asleep;
    std::unique_ptr<DragHandler> sunDrag;
    std::unique_ptr<widgets::SwipeDetector> petting;
    int strokes = 0;

    void backToTheLeft() {
        if (strokes < kStrokesBeforeSleep || !active()) return;
        awake->alpha = 0;
        asleep->alpha = 1;
        winStep();
    }

    void buildPuzzle() override {
        awake = eng::newImage(view(), "graphics/cata.png", midX() - 125, belowHalfLineBelowTask(284, 300), 250, 284);
        auto sun = eng::newImage(view(), "graphics/sun.png", midX() + 150, belowTaskBottom(253, 10), 300, 253);
        asleep = eng::newImage(view(), "graphics/cats.png", awake->x, awake->y, 290, 268);
        asleep->alpha = 0;

        // Every move event over the cat is judged (she takes no focus, so only while the finger
        // is over her): moves to the right, and up, count; back to the left after enough of
        // them she sleeps. Counting goes on with a box open.
        petting = std::make_unique<widgets::SwipeDetector>(
            widgetHooks(), widgets::SwipeDetector::Settings{.on = awake,
                                                            .threshold = 35,
                                                            .judge = widgets::SwipeDetector::Judge::Moved,
                                                            .leftward = [this] { backToTheLeft(); },
                                                            .rightward = [this] { ++strokes; },
                                                            .upward = [this] { ++strokes; }});
        // A touch that ends on her starts the count over.
        listen(awake, [this](eng::TouchEvent& ev) {
            if (ev.phase == eng::TouchPhase::Ended || ev.phase == eng::TouchPhase::Cancelled) strokes = 0;
            return false;
        });
        // Dropped anywhere, the sun is wrong.
        sunDrag = std::make_unique<DragHandler>(
            widgetHooks(), sun,
            DragHandler::Settings{.endTest = [this](const eng::TouchEvent&, DragHandler&) { loseStep(); }});
    }
};

static LevelRegistration reg(60, [] { return std::make_unique<Level60>(); });

}  // namespace
}  // namespace game
