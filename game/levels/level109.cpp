// "How many holes has the T-shirt?" Sleeves, neck and waist, and five holes that go through
// front and back: 14.
#include "levels/LevelScene.h"
#include "levels/widgets/NumberKeypad.h"

namespace game {
namespace {

class Level109 : public LevelScene {
    std::unique_ptr<widgets::NumberKeypad> keypad;

    void buildPuzzle() override {
        auto shirt = eng::newImage(view(), "graphics/tshirt.png", midX(), belowTaskBottom(250, 10), 247, 250);
        keypad = std::make_unique<widgets::NumberKeypad>(
            widgetHooks(), view(), widgets::NumberKeypad::Settings{.anchor = shirt.get(), .answer = "14"});
    }
};

static LevelRegistration reg(109, [] { return std::make_unique<Level109>(); });

}  // namespace
}  // namespace game
