// "How many apples are on the table?" Four apples and a 3, but no table: 0.
#include "levels/LevelScene.h"
#include "levels/widgets/GameText.h"
#include "levels/widgets/NumberKeypad.h"
#include "services/Palette.h"

namespace game {
namespace {

class Level111 : public LevelScene {
    std::shared_ptr<eng::Image> scale;
    std::unique_ptr<widgets::NumberKeypad> keypad;

    // The number and the apples lie on the scale, drawn over the keypad's display box.
    void fruitOnTheScale() {
        widgets::newGameText(view(), "3", 50, palette::black, scale->x, scale->y - 70);
        const eng::Vec2 apples[] = {{-50, -20}, {50, 10}, {0, 50}, {-60, 60}};
        for (auto a : apples) eng::newImage(view(), "graphics/apple02.png", scale->x + a.x, scale->y + a.y, 50, 56);
    }

    void buildPuzzle() override {
        scale = eng::newImage(view(), "graphics/escale.png", midX(), belowTaskBottom(201, 10), 200, 201);
        keypad = std::make_unique<widgets::NumberKeypad>(
            widgetHooks(), view(),
            widgets::NumberKeypad::Settings{
                .anchor = scale.get(), .answer = "0", .afterDisplayBox = [this] { fruitOnTheScale(); }});
    }
};

static LevelRegistration reg(111, [] { return std::make_unique<Level111>(); });

}  // namespace
}  // namespace game
