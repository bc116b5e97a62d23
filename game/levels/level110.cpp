// "Which [car] is moving slower?" The little car in the sentence does not move at all; the
// four that drive across the screen are decoys.
#include "Palette.h"
#include "levels/LevelScene.h"
#include "levels/widgets/HiddenHotspot.h"

namespace game {
namespace {

class Level110 : public LevelScene {
public:
    Level110() { taskWordsTouched = true; }

private:
    static constexpr double tickMs = 10;  // at most one tick a frame
    static constexpr float carW = 150, carH = 75;
    static constexpr float steps[] = {1, 1.1f, 0.9f, 1.3f};  // units per tick

    void buildPuzzle() override {
        // In the run of blanks after the question's first word.
        auto small = eng::newImage(view(), "graphics/cartop.png", byLanguage(200, 215), taskLine()->y, 70, 35);

        float top = taskBottom() + 90;
        for (float step : steps) {
            auto car = eng::newImage(view(), "graphics/cartop.png", 0, top + carH / 2, carW, carH);
            top += carH + 70;
            onTap(car, [this] { loseStep(); });
            // They never stop, never wrap, and go on while a box is open or after the win.
            std::weak_ptr<eng::Image> weak = car;
            timer(
                tickMs,
                [weak, step] {
                    if (auto c = weak.lock()) c->x += step;
                },
                0);
        }

        auto spot = widgets::newHiddenHotspot(view(), *small, carW, carH);
        spot->fillColor = palette::red;
        onTap(spot, [this] { winStep(); });
    }
};

static LevelRegistration reg(110, [] { return std::make_unique<Level110>(); });

}  // namespace
}  // namespace game
