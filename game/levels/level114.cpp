// "Make it correct!" Push "15 + 5 = 5" off the left edge until only "5 = 5" is in sight.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "levels/widgets/GameText.h"
#include "services/Palette.h"

namespace game {
namespace {

class Level114 : public LevelScene {
    static constexpr float margin = 40;
    // The screen's left edge in content units, read at module load (left of 0 on a screen
    // wider than the content).
    const float left = screenLeft();
    std::unique_ptr<widgets::DragHandler> drag;

    void buildPuzzle() override {
        auto sum = widgets::newGameText(view(), "15 + 5 = 5", 100, palette::red, midX());
        sum->y = belowTaskBottom(sum->height(), 20);
        drag = std::make_unique<widgets::DragHandler>(
            widgetHooks(), sum,
            widgets::DragHandler::Settings{.moveTest = [this](const eng::TouchEvent&, widgets::DragHandler& d) {
                if (d.object()->x - margin > left) return;
                d.release();
                winStep();
            }});
    }
};

static LevelRegistration reg(114, [] { return std::make_unique<Level114>(); });

}  // namespace
}  // namespace game
