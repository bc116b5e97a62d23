// Save the dinosaur: the comet falls from the moment the level is built; touch it first.
#include "levels/LevelScene.h"
#include "levels/widgets/ResetNotice.h"

namespace game {
namespace {

class Level14 : public LevelScene {
    std::shared_ptr<eng::Image> comet, dino;
    eng::TimerHandle fall;
    std::shared_ptr<eng::Text> failtxt;

    void buildPuzzle() override {
        comet = eng::newImage(view(), "graphics/comet.png", midX(), belowHalfLineBelowTask(179), 200, 179);
        comet->rotation = -45;
        dino = eng::newImage(view(), "graphics/dino1.png", midX(), comet->y + 2 * 214, 200, 214);

        // Started in create: the comet is already falling while the scene fades in. At most
        // one step a frame; nothing moves while a box holds play.
        fall = timer(
            10, [this](eng::TimerEvent&) { tick(); }, 0);

        onTap(comet, [this] { caught(); });
    }

    void tick() {
        if (!active()) return;
        comet->y += 1;
        // The unrotated half heights: the comet's 89.5 against the dinosaur's 107.
        if (comet->y + 179 / 2.0f >= dino->y - 214 / 2.0f) hit();
    }

    void hit() {
        loseStep();
        comet->alpha = 0;
        dino->alpha = 0;
        eng::Timers::cancel(fall);
        failtxt = widgets::showResetNotice(
            view(), language, {"Ουπς! Πάει ο δεινόσαυρος!", "Oops! The dinosaur is gone!"}, midX(), midY());
    }

    void caught() {
        eng::Timers::cancel(fall);
        comet->alpha = 0;
        winStep();
    }
};

static LevelRegistration reg(14, [] { return std::make_unique<Level14>(); });

}  // namespace
}  // namespace game
