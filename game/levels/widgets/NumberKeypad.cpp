#include "levels/widgets/NumberKeypad.h"

#include "Fonts.h"
#include "GameState.h"
#include "levels/widgets/KeyGrid.h"

namespace game::widgets {

namespace {
constexpr float kDisplayWidth = 400, kDisplayHeight = 80;
constexpr float kDisplayGap = 30;       // anchor's bottom to the display's top
constexpr float kFirstRowBelow = 165;   // anchor's bottom to the first row's centre
constexpr float kRowStep = 95;
constexpr eng::Color kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1};

struct Key {
    const char* label;
    const char* id;
    int tnumber;  // -1: no digit
    eng::Color colour;
};
const Key kKeys[] = {
    {"1", NumberKeypad::digitId, 1, kBlue}, {"2", NumberKeypad::digitId, 2, kBlue},
    {"3", NumberKeypad::digitId, 3, kBlue}, {"4", NumberKeypad::digitId, 4, kBlue},
    {"5", NumberKeypad::digitId, 5, kBlue}, {"6", NumberKeypad::digitId, 6, kBlue},
    {"7", NumberKeypad::digitId, 7, kBlue}, {"8", NumberKeypad::digitId, 8, kBlue},
    {"9", NumberKeypad::digitId, 9, kBlue}, {"0", NumberKeypad::digitId, 0, kBlue},
    {"√", NumberKeypad::checkId, -1, kGreen},  {"X", NumberKeypad::cancelId, -1, kRed},
};
}  // namespace

NumberKeypad::NumberKeypad(eng::Group* view, Settings settings, Actions actions)
    : settings_(std::move(settings)), actions_(std::move(actions)) {
    const float midX = G().W / 2;
    const float anchorBottom = settings_.anchor->contentBounds().yMax;

    box_ = eng::newRoundedRect(view, midX, anchorBottom + kDisplayGap + kDisplayHeight / 2, kDisplayWidth,
                               kDisplayHeight, 10);
    box_->setFill(1, 1, 1);
    box_->setStroke(0, 1, 0);
    box_->strokeWidth = 8;
    if (settings_.afterDisplayBox) settings_.afterDisplayBox();

    auto text = eng::newText(view, "", box_->x, box_->y, fonts::game, keyLabelSize);
    text->setFill(0, 0, 1);
    typed_ = std::make_unique<TypedAnswer>(text);

    for (int i = 0; i < int(std::size(kKeys)); ++i) {
        const Key& k = kKeys[i];
        eng::RoundedButtonOptions o;
        o.id = k.id;
        o.width = keyWidth();
        o.height = keyHeight;
        o.fill = {1, 1, 1, 1};
        o.overFill = {0.5f, 0.5f, 0.5f, 0.5f};
        o.stroke = o.overStroke = {0, 0, 0, 1};
        o.strokeWidth = 2;
        o.label.text = k.label;
        o.label.font = fonts::game;
        o.label.fontSize = keyLabelSize;
        o.label.color = k.colour;
        o.label.overColor = {k.colour.r, k.colour.g, k.colour.b, 0.5f};
        const std::string id = k.id;
        const int tnumber = k.tnumber;
        o.handlers.onRelease = [this, id, tnumber](eng::ButtonEvent&) { pressed(id, tnumber); };
        auto b = eng::newRoundedRectButton(view, o);
        b->x = keyColumnX(i);
        b->y = anchorBottom + kFirstRowBelow + float(keyRow(i)) * kRowStep;
        keys_.push_back(b);
    }
}

std::shared_ptr<eng::RoundedRectButton> NumberKeypad::key(const std::string& label) const {
    for (size_t i = 0; i < keys_.size(); ++i)
        if (label == kKeys[i].label) return keys_[i];
    return nullptr;
}

void NumberKeypad::pressed(const std::string& id, int tnumber) {
    if (!G().gameActive) return;
    actions_.tap();
    if (id == digitId) {
        typed_->append(std::to_string(tnumber));
    } else if (id == cancelId) {
        typed_->clear();
    } else if (typed_->matches({settings_.answer})) {
        actions_.win();
    } else {
        actions_.lose();
    }
}

}  // namespace game::widgets
