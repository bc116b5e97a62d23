// Save the balloon: it deflates through a hole in its middle; a finger kept on the hole for
// five seconds stops it.
#include "levels/LevelScene.h"
#include "levels/widgets/HiddenHotspot.h"
#include "services/Fonts.h"
#include "services/Palette.h"

namespace game {
namespace {

class Level23 : public LevelScene {
    std::shared_ptr<eng::Image> balloon;
    std::shared_ptr<eng::Circle> hole;
    std::shared_ptr<eng::Text> hiss;
    std::shared_ptr<eng::RectShape> holdArea;
    eng::TimerHandle deflate, hold;
    bool holding = false;

    void buildPuzzle() override {
        balloon = eng::newImage(view(), "graphics/redballoon.png", midX(), belowHalfLineBelowTask(200), 200, 200);
        hole = eng::newCircle(view(), balloon->x, balloon->y, 10);
        hole->fillColor = palette::white;
        hiss = eng::newText(view(), byLanguage("φσσσσσσσσσσσ", "fsssssssssssssss", "fsssssssssssssss"), 0, 0,
                            fonts::game, 20);
        hiss->fillColor = palette::black;
        hiss->x = hole->x + 10 + 5 + hiss->width() / 2;
        hiss->y = hole->y + hiss->height() / 2;
        holdArea = widgets::newHiddenHotspot(view(), *hole, 60, 60);

        // No focus: only an end over the hole stops a hold.
        listen(holdArea, widgets::hotspotHold(
                             [this] {
                                 // One hold timer at most: a second finger starts the five seconds over.
                                 eng::Timers::cancel(hold);
                                 hold = timer(5000, [this] { holdExpired(); });
                                 holding = true;
                             },
                             [this] { endHold(); }));
    }

    void puzzleShown() override {
        deflate = timer(
            50, [this](eng::TimerEvent&) { tick(); }, 0);
    }

    void endHold() {
        eng::Timers::cancel(hold);
        hold = nullptr;
        holding = false;
    }

    void tick() {
        if (balloon->height() <= 150) {
            lost();
        } else if (!holding && active()) {
            balloon->setSize(balloon->width() - 1, balloon->height() - 1);
        }
    }

    void holdExpired() {
        hold = nullptr;
        holding = false;
        // A hold that runs out while play is stopped (a box open, or the level already won
        // under another finger) must not win a second time.
        if (!active()) return;
        eng::Timers::cancel(deflate);
        winStep();
    }

    void lost() {
        eng::Timers::cancel(deflate);
        endHold();
        loseStep();
        for (eng::DisplayObject* o : {(eng::DisplayObject*)balloon.get(), (eng::DisplayObject*)hole.get(),
                                      (eng::DisplayObject*)hiss.get(), (eng::DisplayObject*)holdArea.get()})
            o->alpha = 0;
    }
};

static LevelRegistration reg(23, [] { return std::make_unique<Level23>(); });

}  // namespace
}  // namespace game
