#include "levels/widgets/DigitPad.h"

#include "Fonts.h"
#include "GameState.h"
#include "levels/widgets/KeyGrid.h"

namespace game::widgets {

namespace {
constexpr int kKeyCount = 10;
constexpr float kFirstRowBelow = 70;  // anchor's bottom to the first row's centre
constexpr float kRowStep = 85;
}  // namespace

DigitPad::DigitPad(eng::Group* view, Settings settings, Actions actions)
    : settings_(std::move(settings)), actions_(std::move(actions)) {
    const float anchorBottom = settings_.anchor->contentBounds().yMax;
    for (int i = 0; i < kKeyCount; ++i) {
        const int n = i + 1;  // the key 0 comes last and carries the id "10"
        eng::ImageButtonOptions o;
        o.id = std::to_string(n);
        o.defaultFile = "graphics/square01.png";
        o.width = keyWidth();
        o.height = keyHeight;
        o.label.text = std::to_string(n % 10);
        o.label.font = fonts::game;
        o.label.fontSize = keyLabelSize;
        o.label.color = {1, 1, 1, 1};
        o.label.overColor = {1, 1, 1, 0.5f};
        const std::string id = o.id;
        o.handlers.onRelease = [this, id](eng::ButtonEvent&) { pressed(id); };
        auto b = eng::newImageButton(view, o);
        b->x = keyColumnX(i);
        b->y = anchorBottom + kFirstRowBelow + float(keyRow(i)) * kRowStep;
        keys_.push_back(b);
    }
}

void DigitPad::pressed(const std::string& id) {
    if (!G().gameActive) return;
    actions_.tap();
    if (id == settings_.winningId)
        actions_.win();
    else
        actions_.lose();
}

}  // namespace game::widgets
