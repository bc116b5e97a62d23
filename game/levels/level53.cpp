// "15 - 5 = 0": a second "1" hides under the first; carried to the "0" it makes "10".
#include "Fonts.h"
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "levels/widgets/HiddenHotspot.h"

namespace game {
namespace {

class Level53 : public LevelScene {
    std::vector<std::shared_ptr<eng::Text>> equation;
    std::shared_ptr<eng::Text> zero, ace;
    std::shared_ptr<eng::RectShape> handle;
    std::shared_ptr<DragHandler> drag;

    void buildPuzzle() override {
        const eng::Color red{1, 0, 0, 1}, darkRed{0.5f, 0, 0, 1}, darkGreen{0, 0.5f, 0, 1};
        struct Glyph {
            const char* text;
            float widths;  // from the middle, in widths of "1"
            eng::Color colour;
        };
        const Glyph row[] = {{"1", -3.75f, red},  {"5", -2.75f, red},       {"-", -1.25f, darkRed},
                             {"5", 0.25f, red},   {"=", 1.75f, darkGreen},  {"0", 3.75f, red}};
        float w1 = 0, y = 0;
        for (const auto& g : row) {
            auto t = eng::newText(view(), g.text, 0, 0, fonts::game, 100);
            t->fillColor = g.colour;
            if (equation.empty()) {
                w1 = t->width();
                y = taskLine()->y + taskLine()->height() + t->height() / 2;
            }
            t->x = G().W / 2 + g.widths * w1;
            t->y = y;
            equation.push_back(t);
        }
        zero = equation.back();
        handle = widgets::newHiddenHotspot(view(), *equation.front(), 140, 140);
        ace = eng::newText(view(), "1", equation.front()->x, y, fonts::game, 100);
        ace->fillColor = red;
        // The equation shows once the level is on screen.
        for (auto& t : equation) t->alpha = 0;
        ace->alpha = handle->alpha = 0;

        DragHandler::Settings s;
        s.toFront = false;
        s.companions = {ace};
        s.moveTest = [this](const eng::TouchEvent& ev, DragHandler& d) {
            // Around the finger, not the dragged "1": the "0" widened by 30 to the left.
            const float halfW = zero->width() / 2, halfH = zero->height() / 2;
            if (ev.x < zero->x - halfW - 30 || ev.x > zero->x + halfW) return;
            if (ev.y < zero->y - halfH || ev.y > zero->y + halfH) return;
            d.release();
            ace->alpha = 0;
            zero->setText("10");
            winStep(WinSound::Silent);
        };
        drag = std::make_shared<DragHandler>(handle, s);
        listen(handle, DragHandler::listener(drag));
    }

    void puzzleShown() override {
        for (auto& t : equation) t->alpha = 1;
        ace->alpha = 1;
        handle->alpha = widgets::hotspotAlpha;
    }
};

static LevelRegistration reg(53, [] { return std::make_unique<Level53>(); });

}  // namespace
}  // namespace game
