// Level 47: do what the buttons say: read clockwise, "Touch all the buttons except the red".
// Blue, green and yellow win; red, once touched, leaves the level unwinnable without a sign.
#include "levels/LevelScene.h"
#include "levels/widgets/DiamondLayout.h"
#include "services/Fonts.h"
#include "services/Palette.h"

namespace game {
namespace {

constexpr float kSize = 250;
constexpr float kCloser = 80;  // the side buttons stand this much nearer the middle
constexpr int kToWin = 3;

struct Words {
    const char* greek;
    const char* english;
};
// Top, left, right, bottom.
constexpr Words kWords[4] = {{"Πάτησε", "Touch"},
                             {"το\nκόκκινο", "the\nred"},
                             {"όλα τα\nκουμπιά", "all the\nbuttons"},
                             {"εκτός\nαπό", "except"}};

class Level47 : public LevelScene {
    int counter = 0;

    void buildPuzzle() override {
        auto pieces = widgets::colouredButtons();
        for (auto& p : pieces) p.width = p.height = kSize;
        pieces[1].dx = kCloser;
        pieces[2].dx = -kCloser;
        auto d = widgets::newDiamond(view(), *taskLine(), pieces);
        const auto buttons = d.all();
        std::shared_ptr<eng::Text> words[4];
        for (size_t i = 0; i < 4; ++i) {
            words[i] = eng::newText(view(), byLanguage(kWords[i].greek, kWords[i].english), buttons[i]->x,
                                    buttons[i]->y, fonts::game, 45, 0, eng::TextAlign::Center);
            words[i]->fillColor = palette::black;
        }
        // A touch where two squares overlap reaches both, the one drawn later first.
        for (size_t i = 0; i < 4; ++i) {
            const int adds = i == 0 ? -1 : 1;
            onTap(buttons[i], [this, adds, b = buttons[i].get(), w = words[i].get()] {
                playTap();
                counter += adds;
                b->alpha = 0;
                w->alpha = 0;
                if (adds > 0 && counter == kToWin) winStep();
            });
        }
    }
};

static LevelRegistration reg(47, [] { return std::make_unique<Level47>(); });

}  // namespace
}  // namespace game
