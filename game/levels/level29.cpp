// Level 29: three buttons add 5, 6 or 3 to a sum; a press of the 5 button that makes the sum
// exactly 40 wins. Past 35 without that press the level cannot be won until it is reset.
#include "levels/LevelScene.h"
#include "services/Fonts.h"
#include "services/Palette.h"

namespace game {
namespace {

constexpr int kTarget = 40;
constexpr float kDigitSize = 160;

struct AddButton {
    const char* picture;
    float dx;
    int adds;
};
constexpr AddButton kButtons[] = {
    {"graphics/bluebutton01.png", -210, 5},
    {"graphics/greenbutton01.png", 0, 6},
    {"graphics/yellowbutton01.png", 210, 3},
};
constexpr int kWinningAdd = 5;

class Level29 : public LevelScene {
    int sum = 0;
    std::shared_ptr<eng::Text> sumText;

    std::shared_ptr<eng::Text> redDigits(const std::string& s, float x, float y) {
        auto t = eng::newText(view(), s, x, y, fonts::game, kDigitSize);
        t->fillColor = palette::red;
        return t;
    }

    void buildPuzzle() override {
        sumText = redDigits("0", midX(), 0);
        sumText->y = belowTaskBottom(sumText->height(), 0);  // its top meets the task line's bottom
        const float rowY = sumText->y + sumText->height() / 2 + 100;
        std::vector<std::shared_ptr<eng::Image>> buttons;
        for (const auto& b : kButtons)
            buttons.push_back(eng::newImage(view(), b.picture, midX() + b.dx, rowY, 200, 200));
        // The digits have no listener: a touch on one reaches its button.
        for (size_t i = 0; i < buttons.size(); ++i) {
            redDigits(std::to_string(kButtons[i].adds), buttons[i]->x, buttons[i]->y);
            const int adds = kButtons[i].adds;
            onTap(buttons[i], [this, adds] { pressed(adds); });
        }
    }

    void pressed(int adds) {
        playRefusal();
        sum += adds;
        sumText->setText(std::to_string(sum));
        if (adds == kWinningAdd && sum == kTarget) winStep();
    }
};

static LevelRegistration reg(29, [] { return std::make_unique<Level29>(); });

}  // namespace
}  // namespace game
