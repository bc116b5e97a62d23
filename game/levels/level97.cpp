// "Where is the polygon with five sides?" Make one: the triangle on top of the square is a
// house with five sides. The other pictures are wrong answers.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"

namespace game {
namespace {

class Level97 : public LevelScene {
    static constexpr float triangleHalfH = 73.5f;
    static constexpr float fit = 20;  // how far the triangle's bottom may miss the square's top
    std::unique_ptr<widgets::DragHandler> drag;
    bool draggable = true;

    void buildPuzzle() override {
        const float circleY = belowTaskBottom(200, 250);
        auto circle = eng::newImage(view(), "graphics/circle01.png", midX() - 110, circleY, 200, 200);
        auto triangle = eng::newImage(view(), "graphics/triangle01.png", midX() - 85,
                                      circleY + 100 + 50 + triangleHalfH, 170, 2 * triangleHalfH);
        auto square = eng::newImage(view(), "graphics/square01.png", midX() + 105, circleY - 92.5f, 170, 170);
        auto trapezoid = eng::newImage(view(), "graphics/trapezio01.png", midX() - 125, circleY - 100 - 50 - 55.5f, 220,
                                       111);
        auto dish = eng::newImage(view(), "graphics/dish.png", midX() + 105, circleY + 100 + 53, 220, 106);

        for (auto& decoy : {circle, square, trapezoid, dish}) onTap(decoy, [this] { loseStep(); });

        const float squareTop = square->y - 85;
        // Right of the square's centre (no bound to the right), the triangle's bottom near its top.
        drag = std::make_unique<widgets::DragHandler>(
            widgetHooks(), triangle,
            widgets::DragHandler::Settings{
                .gate = [this] { return draggable; },
                .moveTest =
                    [this, triangle, square, squareTop](const eng::TouchEvent& ev, widgets::DragHandler& d) {
                        if (ev.x < square->x || std::abs(ev.y + triangleHalfH - squareTop) > fit) return;
                        draggable = false;
                        d.release();
                        triangle->x = square->x;
                        triangle->y = squareTop - triangleHalfH;
                        winStep();
                    }});
    }
};

static LevelRegistration reg(97, [] { return std::make_unique<Level97>(); });

}  // namespace
}  // namespace game
