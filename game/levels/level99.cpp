// "Touch in this order: 33, 200, 80, 99, 70." No number on the screen shows 99: it is the
// level's own number in the title. Any wrong touch starts the order over.
#include "levels/LevelScene.h"
#include "levels/widgets/GameText.h"
#include "levels/widgets/HiddenHotspot.h"
#include "levels/widgets/TapSequence.h"
#include "services/Palette.h"

namespace game {
namespace {

// Scatters the numbers around the big 33 and passes them to a TapSequence, which judges the
// touches. The build order matters: the 33 comes first because its edges place most of the others,
// then the 97 takes its column from the 98, and the 99.5 and 99.1 are offset from the 97. The
// sequence comes last, since it needs all of the objects.
class Level99 : public LevelScene {
    std::unique_ptr<widgets::TapSequence> order;

    void buildPuzzle() override {
        auto n33 = widgets::newGameText(view(), "33", 250, palette::red);
        n33->x = midX() - 20;
        // A full height is added, not half, so the top edge ends up 250 plus half a height below
        // the task: a height of 200 puts the centre at 450 and the top at 350.
        n33->y = taskBottom() + n33->height() + 250;
        const float top33 = n33->y - n33->height() / 2;
        const float left33 = n33->x - n33->width() / 2, right33 = n33->x + n33->width() / 2;

        auto n200 = widgets::newGameText(view(), "200", 180, palette::red);
        n200->x = midX() - n200->width() / 2;
        n200->y = top33 - 170 - n200->height() / 2;

        auto n80 = widgets::newGameText(view(), "80", 180, palette::blue);
        // Three quarters of the width leaves the left edge a quarter width right of the middle,
        // clear of the 200, whose right edge is on the middle.
        n80->x = midX() + 0.75f * n80->width();
        n80->y = top33 - 190 - n80->height() / 2;

        // The 99 at the end of the title.
        auto title99 = widgets::newHiddenHotspot(view(), *title(), 100, 100, {100, 0});
        title99->fillColor = palette::yellow;

        // Over the top-left corner of the 33.
        auto n70 = widgets::newGameText(view(), "70", 180, palette::red);
        // A quarter of the width and of the height reaches into the 33's box; the rest stays
        // outside.
        n70->x = left33 - n70->width() / 4;
        n70->y = top33 - n70->height() / 4;

        auto n98 = widgets::newGameText(view(), "98", 180, palette::blue);
        n98->x = right33 + 30 + n98->width() / 2;
        n98->y = n33->y;
        auto n97 = widgets::newGameText(view(), "97", 140, palette::red);
        n97->x = n98->x;
        n97->y = n33->y - 60 - n97->height() / 2;
        auto n995 = widgets::newGameText(view(), "99.5", 140, palette::blue);
        n995->x = n97->x - 210;
        n995->y = n97->y - 40;
        auto n991 = widgets::newGameText(view(), "99.1", 140, palette::darkGreen);
        n991->x = n97->x - 150;
        n991->y = n97->y - 150;

        // The winning order is the order of this list, not that of creation or of position on
        // screen.
        order = std::make_unique<widgets::TapSequence>(
            widgetHooks(), widgets::TapSequence::Settings{.order = {n33, n200, n80, title99, n70},
                                                          .decoys = {n98, n97, n995, n991},
                                                          .wrongTap = widgets::TapSequence::Rule::Restart,
                                                          .decoy = widgets::TapSequence::Rule::Restart,
                                                          .counted = widgets::TapSequence::Counted::Stays});
    }
};

static LevelRegistration reg(99, [] { return std::make_unique<Level99>(); });

}  // namespace
}  // namespace game
