// "20 > 37" is wrong: dragging either number onto the other swaps them, and 37 > 20 wins.
#include <cmath>

#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "services/Fonts.h"
#include "services/Palette.h"

namespace game {
namespace {

using widgets::DragHandler;

class Level51 : public LevelScene {
    std::shared_ptr<eng::Text> twenty, thirtySeven;
    std::unique_ptr<DragHandler> drags[2];

    std::shared_ptr<eng::Text> number(const char* text, eng::Color colour) {
        auto t = eng::newText(view(), text, midX(), 0, fonts::game, 150);
        t->fillColor = colour;
        t->y = belowHalfLineBelowTask(t->height(), 0);
        return t;
    }

    // Only x counts: dropped with its centre within the other number's present extent, the
    // dragged number swaps the two onto their home places.
    std::unique_ptr<DragHandler> dragOnto(const std::shared_ptr<eng::Text>& self,
                                          const std::shared_ptr<eng::Text>& other, float leftHome, float rightHome) {
        return std::make_unique<DragHandler>(
            widgetHooks(), self,
            DragHandler::Settings{.axes = DragHandler::Axes::XOnly,
                                  .endTest = [=, this](const eng::TouchEvent&, DragHandler&) {
                                      if (std::abs(self->x - other->x) > other->width() / 2) return;
                                      twenty->x = rightHome;
                                      thirtySeven->x = leftHome;
                                      winStep();
                                  }});
    }

    void buildPuzzle() override {
        twenty = number("20", palette::red);
        number(">", palette::magenta);
        thirtySeven = number("37", palette::red);
        // Both home places follow from the width of "20".
        const float leftHome = midX() - twenty->width() / 2 - 80;
        const float rightHome = midX() + twenty->width() / 2 + 80;
        twenty->x = leftHome;
        thirtySeven->x = rightHome;
        drags[0] = dragOnto(twenty, thirtySeven, leftHome, rightHome);
        drags[1] = dragOnto(thirtySeven, twenty, leftHome, rightHome);
    }
};

static LevelRegistration reg(51, [] { return std::make_unique<Level51>(); });

}  // namespace
}  // namespace game
