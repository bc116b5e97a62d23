// Level 4: four shapes, one instruction at a time; each right touch rewrites the task line.
#include "levels/LevelScene.h"
#include "levels/widgets/DiamondLayout.h"
#include "levels/widgets/TapSequence.h"
#include "services/Fonts.h"
#include "services/Palette.h"

namespace game {
namespace {

// A tap sequence takes the shapes in the order top, left, right, bottom and reports each right
// touch, with its step number, to nextInstruction. That method removes the line on screen and,
// while shapes remain, puts up the next one. line_ first refers to the level's own task line and
// later to texts made here.
class Level4 : public LevelScene {
    std::unique_ptr<widgets::TapSequence> shapes_;
    std::shared_ptr<eng::Text> line_;  // the task line now on screen

    void buildPuzzle() override {
        widgets::DiamondPieces pieces{{
            {"graphics/square01.png"},
            {"graphics/triangle01.png"},
            {"graphics/circle01.png"},
            {"graphics/trapezio01.png", 200, 200, 30},
        }};
        auto d = widgets::newDiamond(view(), *taskLine(), pieces);
        line_ = taskLine();

        using widgets::TapSequence;
        // This order and the texts in nextInstruction must be changed together: after the top
        // shape, step 1 asks for the triangle, so d.left has to be the triangle.
        shapes_ = std::make_unique<TapSequence>(
            widgetHooks(),
            TapSequence::Settings{.order = {d.top, d.left, d.right, d.bottom},
                                  .wrongTap = TapSequence::Rule::Keep,
                                  .counted = TapSequence::Counted::Hidden,
                                  .onCounted = [this](int step, const eng::ObjectPtr&) { nextInstruction(step); }});
    }

    // The shapes stay where the first task line put them.
    void nextInstruction(int step) {
        static const char* const greek[] = {"Ωραία! Πάτησε τώρα το τρίγωνο!", "Ωραία! Πάτησε τώρα τον κύκλο!",
                                            "Ωραία! Πάτησε τώρα το τραπέζιο!"};
        static const char* const english[] = {"Sweet! Now touch the triangle!", "Sweet! Now touch the circle!",
                                              "Sweet! Now touch the trapezoid!"};
        line_->removeSelf();
        line_.reset();
        // Steps count from 1 and the tables hold three texts: step 1 reads index 0, step 3 index
        // 2. Step 4 is the last shape, and index 3 would be past the end.
        if (step > 3) return;
        const std::string t = byLanguage(greek[step - 1], english[step - 1], text().romanianinfo);
        line_ = eng::newText(view(), t, midX(), 0, fonts::game, 40);
        line_->fillColor = palette::blue;
        // y is the text's centre, so half its height is added to keep its top 12 below the title.
        line_->y = title()->contentBounds().yMax + 12 + line_->height() / 2;
    }
};

static LevelRegistration reg(4, [] { return std::make_unique<Level4>(); });

}  // namespace
}  // namespace game
