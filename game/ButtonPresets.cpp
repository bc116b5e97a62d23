/*
 * Fills the engine's rounded button options from the few values a screen gives, and builds the
 * white label for picture buttons.
 */
#include "ButtonPresets.h"

namespace game::presets {

namespace {
constexpr float kLabelMargin = 10;  // between a label's widest line and the outline, each side
}  // namespace

// The label takes the outline's colour unless labelColour is set, and without onRelease the button
// gets empty handlers.
std::shared_ptr<eng::RoundedRectButton> newOutlineButton(eng::Group* parent, const OutlineButton& o) {
    auto b = eng::newRoundedRectButton(
        parent, {.id = o.id,
                 .width = o.width,
                 .height = o.height,
                 .cornerRadius = 2,
                 // Red whatever the colour: it is there to take touches, not to be seen.
                 .fill = palette::faded(palette::red, palette::touchableAlpha),
                 .overFill = palette::faded(o.colour, 0.4f),
                 .stroke = o.colour,
                 .overStroke = palette::lightBlue,
                 .strokeWidth = 4,
                 .label = {.text = o.label,
                           .font = o.font,
                           .fontSize = o.labelSize,
                           .color = o.labelColour.value_or(o.colour),
                           .overColor = palette::darkGreen},
                 .handlers = o.onRelease ? eng::whenReleased(o.onRelease) : eng::ButtonHandlers{}});
    // Shrinking needs the built text, so it comes after creation; a button 300 wide leaves 300 - 2
    // * 10 = 280 units for its label.
    if (auto label = b->labelText()) label->shrinkToWidth(o.width - 2 * kLabelMargin);
    return b;
}

eng::ButtonLabel whiteLabel(const std::string& text, float size, float yOffset) {
    return {.text = text,
            .font = fonts::game,
            .fontSize = size,
            .color = palette::white,
            .overColor = palette::faded(palette::white, 0.5f),
            .yOffset = yOffset};
}

}  // namespace game::presets
