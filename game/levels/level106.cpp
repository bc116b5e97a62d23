// "Which number is on the card?" The heart in its corner is upside down, so the card is too:
// the red 6 is a 9.
#include "levels/LevelScene.h"
#include "levels/widgets/DigitPad.h"
#include "levels/widgets/GameText.h"
#include "services/Palette.h"

namespace game {
namespace {

class Level106 : public LevelScene {
    std::unique_ptr<widgets::DigitPad> pad;

    void buildPuzzle() override {
        constexpr float cardW = 250, cardH = 350, inset = 20;
        auto card = eng::newRoundedRect(view(), midX(), belowTaskBottom(cardH, 10), cardW, cardH, 10);
        card->fillColor = palette::white;
        card->strokeColor = palette::red;
        card->strokeWidth = 8;
        widgets::newGameText(view(), "6", 200, palette::red, card->x, card->y);
        constexpr float heartW = 50, heartH = 46;
        auto heart = eng::newImage(view(), "graphics/heart01.png", card->x + cardW / 2 - inset - heartW / 2,
                                   card->y + cardH / 2 - inset - heartH / 2, heartW, heartH);
        heart->yScale = -1;

        pad = std::make_unique<widgets::DigitPad>(widgetHooks(), view(),
                                                  widgets::DigitPad::Settings{.anchor = card.get(), .winningId = "9"});
    }
};

static LevelRegistration reg(106, [] { return std::make_unique<Level106>(); });

}  // namespace
}  // namespace game
