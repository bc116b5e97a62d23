// What isn't edible? The dish: the four foods dragged off it, the dish itself wins.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"

namespace game {
namespace {

using widgets::DragHandler;

constexpr int kFoods = 4;

class Level69 : public LevelScene {
    std::vector<std::unique_ptr<DragHandler>> drags;
    int offDish = 0;

    void buildPuzzle() override {
        auto dish = eng::newImage(view(), "graphics/dish.png", midX(), belowHalfLineBelowTask(193, 100), 400, 193);
        const float y = dish->y - 60;  // the orange's bottom on the dish's centre line
        struct Food {
            const char* picture;
            float w, h, x, y;
        };
        const Food foods[] = {{"graphics/orange.png", 120, 120, midX() - 140, y},
                              {"graphics/apple02.png", 100, 113, midX() - 30, y + 50},
                              {"graphics/icecream01.png", 100, 172, midX() + 50, y},
                              {"graphics/tomato01.png", 150, 140, midX() + 100, y}};
        for (const auto& f : foods) {
            auto food = eng::newImage(view(), f.picture, f.x, f.y, f.w, f.h);
            drags.push_back(std::make_unique<DragHandler>(
                widgetHooks(), food,
                DragHandler::Settings{.moveTest = [this, food, dish](const eng::TouchEvent&, DragHandler& d) {
                    // Off once the two boxes no longer overlap; touching edges count as off.
                    const eng::Rect2 a = food->contentBounds(), b = dish->contentBounds();
                    if (a.xMin < b.xMax && a.yMin < b.yMax && a.xMax > b.xMin && a.yMax > b.yMin) return;
                    food->alpha = 0;
                    ++offDish;
                    d.release();
                }}));
        }
        onTap(dish, [this] {
            if (offDish == kFoods) winStep();
        });
    }
};

static LevelRegistration reg(69, [] { return std::make_unique<Level69>(); });

}  // namespace
}  // namespace game
