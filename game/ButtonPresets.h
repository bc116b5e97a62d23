#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/widget/Button.h"
#include "services/Fonts.h"
#include "services/Palette.h"

// The game's button looks, made in one place; a screen says only what differs.
namespace game::presets {

// The outlined button: a nearly transparent fill that still takes touches, a 4-wide stroke
// and the label in `colour`; pressed it fills with `colour` at 0.4, its stroke turns light
// blue and its label dark green. A label too long for the outline is set smaller, until it
// leaves a margin each side.
struct OutlineButton {
    std::string id;
    std::string label;
    float width = 100, height = 80;
    float labelSize = 50;
    std::string font = fonts::game;
    eng::Color colour = palette::red;
    std::optional<eng::Color> labelColour{};  // when the label is not in `colour`
    std::function<void()> onRelease{};
};
std::shared_ptr<eng::RoundedRectButton> newOutlineButton(eng::Group* parent, const OutlineButton& o);

// A label in white that dims to half while pressed, for buttons drawn as pictures.
eng::ButtonLabel whiteLabel(const std::string& text, float size, float yOffset = 0);

}  // namespace game::presets

// Usage:
//     presets::newOutlineButton(view, {.id = "english", .label = "ENGLISH", .width = 300, .height = 60,
//                                      .labelSize = 38, .onRelease = [this] { choose(2); }});
