// Yellow and blue make green: the yellow marker dragged onto the blue one brings out the
// green marker, which wins when touched.
#include <cmath>

#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "levels/widgets/Places.h"

namespace game {
namespace {

using widgets::DragHandler;

constexpr float kMarkerW = 115, kMarkerH = 180;

class Level52 : public LevelScene {
    std::shared_ptr<eng::Image> yellow, blue, green;
    std::unique_ptr<DragHandler> drag;

    void buildPuzzle() override {
        const float y = belowHalfLineBelowTask(kMarkerH, 0);
        struct Marker {
            const char* picture;
            float dx;
        };
        const Marker row[] = {{"graphics/markery.png", -165},
                              {"graphics/markerp.png", 0},
                              {"graphics/markerb.png", 165},
                              {"graphics/markerg.png", 0}};
        std::vector<std::shared_ptr<eng::Image>> made;
        for (const auto& m : row)
            made.push_back(eng::newImage(view(), m.picture, midX() + m.dx, y, kMarkerW, kMarkerH));
        yellow = made[0];
        blue = made[2];
        // Built after the blue marker, so it covers it once it stands there.
        green = made[3];
        widgets::moveOffScreen(*green);

        drag = std::make_unique<DragHandler>(
            widgetHooks(), yellow,
            DragHandler::Settings{.axes = DragHandler::Axes::XOnly,
                                  .endTest = [this](const eng::TouchEvent&, DragHandler&) {
                                      if (std::abs(yellow->x - blue->x) > blue->width() / 2) return;
                                      widgets::moveOffScreen(*yellow);
                                      green->x = blue->x;
                                  }});
        onTap(green, [this] { winStep(); });
    }
};

static LevelRegistration reg(52, [] { return std::make_unique<Level52>(); });

}  // namespace
}  // namespace game
