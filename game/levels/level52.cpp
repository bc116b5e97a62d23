// Yellow and blue make green: the yellow marker dragged onto the blue one brings out the
// green marker, which wins when touched.
#include <cmath>

#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "levels/widgets/TapHandler.h"

namespace game {
namespace {

constexpr float kMarkerW = 115, kMarkerH = 180;

class Level52 : public LevelScene {
    std::shared_ptr<eng::Image> yellow, blue, green;
    std::shared_ptr<DragHandler> drag;

    void buildPuzzle() override {
        const float midX = G().W / 2, offScreen = 4 * G().H;
        const float y = taskLine()->y + taskLine()->height() + kMarkerH / 2;
        auto marker = [&](const char* picture, float x) {
            return eng::newImage(view(), picture, x, y, kMarkerW, kMarkerH);
        };
        yellow = marker("graphics/markery.png", midX - 165);
        marker("graphics/markerp.png", midX);
        blue = marker("graphics/markerb.png", midX + 165);
        // Built after the blue marker, so it covers it once it stands there.
        green = marker("graphics/markerg.png", offScreen);

        DragHandler::Settings s;
        s.axes = DragHandler::Axes::XOnly;
        s.endTest = [this, offScreen](const eng::TouchEvent&, DragHandler&) {
            if (std::abs(yellow->x - blue->x) > blue->width() / 2) return;
            yellow->x = offScreen;
            green->x = blue->x;
        };
        drag = std::make_shared<DragHandler>(yellow, s);
        listen(yellow, DragHandler::listener(drag));
        listen(green, widgets::tapHandler([this] { winStep(); }));
    }
};

static LevelRegistration reg(52, [] { return std::make_unique<Level52>(); });

}  // namespace
}  // namespace game
