#include "HeartsCounter.h"

#include <string>

#include "engine/display/Display.h"
#include "services/Fonts.h"
#include "services/GameState.h"
#include "services/Palette.h"

namespace game {

namespace {
constexpr float kSize = 50;
// The count is written in the help button's well, left of the heart on the picture; three
// digits fill it at full size, and a longer count is set smaller to keep clear of the heart.
constexpr float kWellWidth = 78;

std::shared_ptr<eng::Text> makeNumber(int hearts, float alpha) {
    auto& anchor = *G().positioncoins;
    auto t = eng::newText(nullptr, std::to_string(hearts), anchor.x - 35, anchor.y, fonts::game, kSize);
    t->shrinkToWidth(kWellWidth);
    t->fillColor = palette::white;
    t->alpha = alpha;
    return t;
}
}  // namespace

void buildHeartsCounter(float x, float y, float w, float h, int hearts) {
    auto anchor = eng::newRect(nullptr, x, y, w, h);
    anchor->alpha = 0;
    G().positioncoins = anchor;
    G().positioncoinsIsZero = false;
    G().screencoins = makeNumber(hearts, 0);
}

void showHeartsCounter() {
    if (G().screencoins) G().screencoins->alpha = 1;
}

void removeHeartsCounter() {
    if (G().positioncoins) G().positioncoins->removeSelf();
    if (G().screencoins) G().screencoins->removeSelf();
    G().positioncoins = nullptr;
    G().positioncoinsIsZero = false;
    G().screencoins = nullptr;
}

void redrawHeartsCounter() {
    if (!G().heartsCounterShown()) return;
    if (G().screencoins) G().screencoins->removeSelf();
    G().screencoins = makeNumber(G().coinsstackedG, 1);
}

}  // namespace game
