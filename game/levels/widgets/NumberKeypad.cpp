/*
 * Builds a display box, its text and twelve keys under an anchor, then turns each key release into
 * an edit of the typed text or a verdict on it. The table kKeys drives both halves: an entry's
 * position sets the key's place in the grid, and its id picks the branch in pressed(). The typed
 * text lives in a TypedAnswer, which is given a callback that writes to the display.
 */
#include "levels/widgets/NumberKeypad.h"

#include "levels/widgets/KeyGrid.h"
#include "levels/widgets/Places.h"
#include "services/Fonts.h"
#include "services/Palette.h"

namespace game::widgets {

namespace {
constexpr float kDisplayWidth = 400, kDisplayHeight = 80;
constexpr float kDisplayGap = 30;      // anchor's bottom to the display's top
constexpr float kFirstRowBelow = 165;  // anchor's bottom to the first row's centre
constexpr float kRowStep = 95;
constexpr eng::Color kPressedFill{0.5f, 0.5f, 0.5f, 0.5f};  // grey, half see-through

struct Key {
    const char* label;
    const char* id;
    // Read only for keys with digitId, so the -1 never reaches the typed text.
    int tnumber;  // -1: no digit
    eng::Color colour;
};
// The order matters twice: it fills the rows of four, and key() relies on entry i describing
// keys_[i].
const Key kKeys[] = {
    {"1", NumberKeypad::digitId, 1, palette::blue},         {"2", NumberKeypad::digitId, 2, palette::blue},
    {"3", NumberKeypad::digitId, 3, palette::blue},         {"4", NumberKeypad::digitId, 4, palette::blue},
    {"5", NumberKeypad::digitId, 5, palette::blue},         {"6", NumberKeypad::digitId, 6, palette::blue},
    {"7", NumberKeypad::digitId, 7, palette::blue},         {"8", NumberKeypad::digitId, 8, palette::blue},
    {"9", NumberKeypad::digitId, 9, palette::blue},         {"0", NumberKeypad::digitId, 0, palette::blue},
    {"√", NumberKeypad::checkId, -1, palette::brightGreen}, {"X", NumberKeypad::cancelId, -1, palette::red},
};
}  // namespace

NumberKeypad::NumberKeypad(LevelHooks hooks, eng::Group* view, Settings settings)
    : settings_(std::move(settings)), hooks_(std::move(hooks)) {
    const float midX = contentMidX();
    const float anchorBottom = settings_.anchor->contentBounds().yMax;

    // The box's centre lies 30 + 40 = 70 below the anchor and its lower edge 110 below. The first
    // row's keys begin at 165 - 40 = 125, which leaves 15 between them before strokes.
    box_ = eng::newRoundedRect(view, midX, anchorBottom + kDisplayGap + kDisplayHeight / 2, kDisplayWidth,
                               kDisplayHeight, 10);
    box_->fillColor = palette::white;
    box_->strokeColor = palette::brightGreen;
    box_->strokeWidth = 8;
    // Called in the middle of construction: box_ exists, but display_ and typed_ are still null
    // and keys_ is empty, so the callback must not use them.
    if (settings_.afterDisplayBox) settings_.afterDisplayBox();

    display_ = eng::newText(view, "", box_->x, box_->y, fonts::game, keyLabelSize);
    display_->fillColor = palette::blue;
    // Centred on the box however long it grows, running past both edges.
    typed_ = std::make_unique<TypedAnswer>([text = display_](const std::string& s) { text->setText(s); });

    for (int i = 0; i < int(std::size(kKeys)); ++i) {
        const Key& k = kKeys[i];
        // The handler copies the id and digit but reaches the keypad through this, so the keypad
        // must stay at the same address for as long as its keys can be pressed.
        auto b = eng::newRoundedRectButton(
            view, {.id = k.id,
                   .width = keyWidth(),
                   .height = keyHeight,
                   .fill = palette::white,
                   .overFill = kPressedFill,
                   .stroke = palette::black,
                   .overStroke = palette::black,
                   .strokeWidth = 2,
                   .label = {.text = k.label,
                             .font = fonts::game,
                             .fontSize = keyLabelSize,
                             .color = k.colour,
                             .overColor = palette::faded(k.colour, 0.5f)},
                   .handlers = eng::whenReleased(
                       [this, id = std::string(k.id), tnumber = k.tnumber] { pressed(id, tnumber); })});
        b->x = keyColumnX(i);
        // For "√", index 10 gives row 2 and column 2, so its centre lies 165 + 2 * 95 = 355 below
        // the anchor.
        b->y = anchorBottom + kFirstRowBelow + float(keyRow(i)) * kRowStep;
        keys_.push_back(b);
    }
}

std::shared_ptr<eng::RoundedRectButton> NumberKeypad::key(const std::string& label) const {
    // Finds the label's index in the table and returns the button built from that entry. An
    // unknown label gives null, so callers have to check.
    for (size_t i = 0; i < keys_.size(); ++i)
        if (label == kKeys[i].label) return keys_[i];
    return nullptr;
}

void NumberKeypad::pressed(const std::string& id, int tnumber) {
    if (!hooks_.active()) return;
    hooks_.tap();
    // All ten digit keys share one id and differ only in tnumber. Whatever is neither a digit nor
    // cancel falls through to the answer check, so a new kind of key needs its own branch ahead of
    // that.
    if (id == digitId) {
        typed_->append(std::to_string(tnumber));
    } else if (id == cancelId) {
        typed_->clear();
    } else if (typed_->matches({settings_.answer})) {
        hooks_.win();
    } else {
        hooks_.lose();
    }
}

}  // namespace game::widgets
