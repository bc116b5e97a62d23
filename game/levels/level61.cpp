// Count the stars: six big ones stacked on one place, eight small ones under the stepper's
// count box, which can be dragged away. 6 + 8 = 14.
#include "levels/LevelScene.h"
#include "levels/widgets/AnswerStepper.h"
#include "levels/widgets/DragHandler.h"

namespace game {
namespace {

using widgets::DragHandler;

constexpr const char* kStar = "graphics/boxlevel.png";

class Level61 : public LevelScene {
    std::vector<std::shared_ptr<eng::Image>> big, small;
    std::vector<std::unique_ptr<DragHandler>> drags;
    std::unique_ptr<widgets::AnswerStepper> stepper;

    void buildPuzzle() override {
        const float S = belowHalfLineBelowTask(200);
        for (int i = 0; i < 6; ++i) big.push_back(eng::newImage(view(), kStar, midX(), S, 200, 200));
        stepper = std::make_unique<widgets::AnswerStepper>(
            widgetHooks(), view(), language,
            widgets::AnswerStepper::Options{.answer = 14, .anchor = big.front().get()});

        // Between the stepper's buttons and its count box, so the box hides them.
        const auto& box = *stepper->countBox();
        for (float dy : {-20.f, 20.f})
            for (float dx : {-80.f, -42.5f, 42.5f, 80.f})
                small.push_back(eng::newImage(view(), kStar, box.x + dx, box.y + dy, 30, 30));
        stepper->countBox()->toFront();
        stepper->countText()->toFront();

        for (size_t i = 1; i < big.size(); ++i) big[i]->alpha = 0;
        for (auto& s : small) s->alpha = 0;
        // The top star of the stack never moves; the count stays where it is drawn.
        for (size_t i = 0; i + 1 < big.size(); ++i)
            drags.push_back(std::make_unique<DragHandler>(widgetHooks(), big[i], DragHandler::Settings{}));
        drags.push_back(std::make_unique<DragHandler>(widgetHooks(), stepper->countBox(), DragHandler::Settings{}));
    }

    void puzzleShown() override {
        for (auto& b : big) b->alpha = 1;
        for (auto& s : small) s->alpha = 1;
    }
    void puzzleLeaving() override {
        for (auto& s : small) s->alpha = 0;
    }
};

static LevelRegistration reg(61, [] { return std::make_unique<Level61>(); });

}  // namespace
}  // namespace game
