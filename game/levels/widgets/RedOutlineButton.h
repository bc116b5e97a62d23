#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ButtonPresets.h"
#include "engine/widget/Button.h"
#include "services/Fonts.h"
#include "services/Palette.h"

namespace game::widgets {

// The levels' outlined button (steppers, keypads): red, almost transparent fill, red stroke,
// red label; pressed it fills light red, its stroke turns light blue and its label dark
// green. It acts on the release over it, and only while play is active.
// The outline preset's settings; the colour is always red (a label may take another colour).
using RedOutlineButtonOptions = presets::OutlineButton;
std::shared_ptr<eng::RoundedRectButton> newRedOutlineButton(eng::Group* parent, RedOutlineButtonOptions o);

}  // namespace game::widgets

// Usage:
//     auto plus = widgets::newRedOutlineButton(view(), {.id = "plus", .label = "+", .labelSize = 100,
//                                                       .onRelease = [this] { add(1); }});
//     plus->x = 500;
