// The last level. "What time will the clock show in 5 hours?" It is a picture: 12. Its win
// leads back to the title menu (the scaffold's navigation after the last level).
#include "levels/LevelScene.h"
#include "levels/widgets/NumberKeypad.h"

namespace game {
namespace {

class Level115 : public LevelScene {
    std::unique_ptr<widgets::NumberKeypad> keypad;

    void buildPuzzle() override {
        auto clock = eng::newImage(view(), "graphics/clock1200.png", midX(), belowTaskBottom(200, 10), 200, 200);
        keypad = std::make_unique<widgets::NumberKeypad>(
            widgetHooks(), view(), widgets::NumberKeypad::Settings{.anchor = clock.get(), .answer = "12"});
    }
};

static LevelRegistration reg(115, [] { return std::make_unique<Level115>(); });

}  // namespace
}  // namespace game
