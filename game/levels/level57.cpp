// "10, 20, ?, 40": the "?" sits on a white cover over the real number, 12, entered on the
// stepper.
#include "levels/LevelScene.h"
#include "levels/widgets/AnswerStepper.h"
#include "levels/widgets/DragHandler.h"
#include "services/Fonts.h"
#include "services/Palette.h"

namespace game {
namespace {

using widgets::DragHandler;

class Level57 : public LevelScene {
    std::vector<eng::ObjectPtr> shownLater;
    std::unique_ptr<DragHandler> drag;
    std::unique_ptr<widgets::AnswerStepper> stepper;

    std::shared_ptr<eng::Text> number(const char* text, eng::Color colour) {
        auto t = eng::newText(view(), text, 0, 0, fonts::game, 100);
        t->fillColor = colour;
        return t;
    }

    void buildPuzzle() override {
        auto ten = number("10", palette::red);
        auto twenty = number("20", palette::red);
        auto twelve = number("12", palette::darkRed);
        auto forty = number("40", palette::red);
        // 1.5 widths of "10" apart, about the middle of the screen.
        const float w = ten->width(), y = belowHalfLineBelowTask(ten->height(), 0);
        const float places[] = {-2.25f, -0.75f, 0.75f, 2.25f};
        int i = 0;
        for (auto& t : {ten, twenty, twelve, forty}) {
            t->x = midX() + places[i++] * w;
            t->y = y;
        }
        auto cover = eng::newRect(view(), twelve->x, twelve->y, 140, 140);
        cover->fillColor = palette::white;
        auto mark = number("?", palette::red);
        mark->x = cover->x;
        mark->y = cover->y;
        shownLater = {ten, twenty, twelve, forty, cover, mark};
        for (auto& o : shownLater) o->alpha = 0;

        // The "?" has no listener of its own: a touch on it takes the cover, and both go.
        drag = std::make_unique<DragHandler>(widgetHooks(), cover,
                                             DragHandler::Settings{.toFront = false, .companions = {mark}});
        stepper = std::make_unique<widgets::AnswerStepper>(
            widgetHooks(), view(), language,
            widgets::AnswerStepper::Options{.answer = 12, .anchor = forty.get(), .rowGap = 100});
    }

    void puzzleShown() override {
        for (auto& o : shownLater) o->alpha = 1;
    }
};

static LevelRegistration reg(57, [] { return std::make_unique<Level57>(); });

}  // namespace
}  // namespace game
