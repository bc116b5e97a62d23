#pragma once
#include <memory>
#include <string>

#include "engine/display/Display.h"
#include "services/Fonts.h"

namespace game::widgets {

// A one-block text of a puzzle in the game font and one colour, centred at (x, y) in parent.
inline std::shared_ptr<eng::Text> newGameText(eng::Group* parent, const std::string& text, float size,
                                              eng::Color colour, float x = 0, float y = 0) {
    auto t = eng::newText(parent, text, x, y, fonts::game, size);
    t->fillColor = colour;
    return t;
}

}  // namespace game::widgets

// Usage:
//     auto three = widgets::newGameText(view(), "3", 50, palette::black, scale->x, scale->y - 70);
