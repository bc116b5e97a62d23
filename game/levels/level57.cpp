// "10, 20, ?, 40": the "?" sits on a white cover over the real number, 12, entered on the
// stepper.
#include "Fonts.h"
#include "levels/LevelScene.h"
#include "levels/widgets/AnswerStepper.h"
#include "levels/widgets/DragHandler.h"

namespace game {
namespace {

class Level57 : public LevelScene {
    std::vector<eng::ObjectPtr> shownLater;
    std::shared_ptr<DragHandler> drag;
    std::unique_ptr<AnswerStepper> stepper;

    std::shared_ptr<eng::Text> number(const char* text, eng::Color colour) {
        auto t = eng::newText(view(), text, 0, 0, fonts::game, 100);
        t->fillColor = colour;
        return t;
    }

    void buildPuzzle() override {
        const eng::Color red{1, 0, 0, 1}, darkRed{0.5f, 0, 0, 1};
        auto ten = number("10", red);
        auto twenty = number("20", red);
        auto twelve = number("12", darkRed);
        auto forty = number("40", red);
        // 1.5 widths of "10" apart, about the middle of the screen.
        const float w = ten->width(), y = taskLine()->y + taskLine()->height() + ten->height() / 2;
        const float midX = G().W / 2;
        const float places[] = {-2.25f, -0.75f, 0.75f, 2.25f};
        int i = 0;
        for (auto& t : {ten, twenty, twelve, forty}) {
            t->x = midX + places[i++] * w;
            t->y = y;
        }
        auto cover = eng::newRect(view(), twelve->x, twelve->y, 140, 140);
        cover->setFill(1, 1, 1);
        auto mark = number("?", red);
        mark->x = cover->x;
        mark->y = cover->y;
        shownLater = {ten, twenty, twelve, forty, cover, mark};
        for (auto& o : shownLater) o->alpha = 0;

        DragHandler::Settings s;
        s.toFront = false;
        s.companions = {mark};
        drag = std::make_shared<DragHandler>(cover, s);
        listen(cover, DragHandler::listener(drag));

        stepper = std::make_unique<AnswerStepper>(
            view(), language, AnswerStepper::Options{12, 0, forty.get(), 100},
            AnswerStepper::Actions{[this] { playTap(); }, [this] { winStep(); }, [this] { loseStep(); }});
    }

    void puzzleShown() override {
        for (auto& o : shownLater) o->alpha = 1;
    }
};

static LevelRegistration reg(57, [] { return std::make_unique<Level57>(); });

}  // namespace
}  // namespace game
