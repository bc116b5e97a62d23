// "20 > 37" is wrong: dragging either number onto the other swaps them, and 37 > 20 wins.
#include <cmath>

#include "Fonts.h"
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"

namespace game {
namespace {

class Level51 : public LevelScene {
    std::shared_ptr<eng::Text> twenty, thirtySeven;
    std::shared_ptr<DragHandler> drags[2];

    std::shared_ptr<eng::Text> number(const char* text, eng::Color colour) {
        auto t = eng::newText(view(), text, G().W / 2, 0, fonts::game, 150);
        t->fillColor = colour;
        t->y = taskLine()->y + taskLine()->height() + t->height() / 2;
        return t;
    }

    void buildPuzzle() override {
        const eng::Color red{1, 0, 0, 1}, magenta{1, 0, 1, 1};
        twenty = number("20", red);
        number(">", magenta);
        thirtySeven = number("37", red);
        // Both home places follow from the width of "20".
        const float leftHome = G().W / 2 - twenty->width() / 2 - 80;
        const float rightHome = G().W / 2 + twenty->width() / 2 + 80;
        twenty->x = leftHome;
        thirtySeven->x = rightHome;

        auto dragOnto = [&](const std::shared_ptr<eng::Text>& self, const std::shared_ptr<eng::Text>& other) {
            DragHandler::Settings s;
            s.axes = DragHandler::Axes::XOnly;
            s.endTest = [this, self, other, leftHome, rightHome](const eng::TouchEvent&, DragHandler&) {
                // Only x counts: the centre within the other number's present extent.
                if (std::abs(self->x - other->x) > other->width() / 2) return;
                twenty->x = rightHome;
                thirtySeven->x = leftHome;
                winStep();
            };
            auto h = std::make_shared<DragHandler>(self, s);
            listen(self, DragHandler::listener(h));
            return h;
        };
        drags[0] = dragOnto(twenty, thirtySeven);
        drags[1] = dragOnto(thirtySeven, twenty);
    }
};

static LevelRegistration reg(51, [] { return std::make_unique<Level51>(); });

}  // namespace
}  // namespace game
