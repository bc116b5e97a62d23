// "Which [car] is moving slower?" The little car in the sentence does not move at all; the
// four that drive across the screen are decoys.
#include "levels/LevelScene.h"
#include "levels/widgets/HiddenHotspot.h"
#include "levels/widgets/Places.h"
#include "services/Palette.h"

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
        // In the middle of the run of blanks after the question's first word (a placeholder
        // text has none: then 120 left of the middle).
        const auto run = widgets::blankRunIn(*taskLine());
        auto small = eng::newImage(view(), "graphics/cartop.png", run ? run->middle() : midX() - 120, taskLine()->y,
                                   70, 35);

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
