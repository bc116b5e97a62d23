// "Where is the rectangle?" Push the square half off the screen: what stays in sight is one.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"

namespace game {
namespace {

class Level107 : public LevelScene {
    static constexpr float margin = 10;
    // The screen's edges in content units, read at module load: beyond the 640 x 960 area
    // where the letterbox leaves room.
    const float left = screenLeft(), top = screenTop(), right = screenRight(), bottom = screenBottom();
    std::vector<std::unique_ptr<widgets::DragHandler>> drags;

    void buildPuzzle() override {
        auto circle = eng::newImage(view(), "graphics/circle01.png", midX(), belowTaskBottom(200, 20), 200, 200);
        auto square = eng::newImage(view(), "graphics/square01.png", midX(), circle->y + 100 + 20 + 100, 200, 200);
        auto triangle = eng::newImage(view(), "graphics/triangle01.png", midX(), square->y + 100 + 20 + 100, 231, 200);

        // Only the square is tested: within the margin of any edge, or beyond it.
        const std::function<void(const eng::TouchEvent&, widgets::DragHandler&)> edgeTest =
            [this](const eng::TouchEvent&, widgets::DragHandler& d) {
                const auto o = d.object();
                if (o->x + margin < right && o->x - margin > left && o->y + margin < bottom && o->y - margin > top)
                    return;
                d.release();
                winStep();
            };
        for (auto& shape : {circle, square, triangle})
            drags.push_back(std::make_unique<widgets::DragHandler>(
                widgetHooks(), shape,
                widgets::DragHandler::Settings{.moveTest = shape == square ? edgeTest : nullptr}));
    }
};

static LevelRegistration reg(107, [] { return std::make_unique<Level107>(); });

}  // namespace
}  // namespace game
