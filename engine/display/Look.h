#pragma once
// One number for what a display tree looks like: every field that decides its pixels (the
// place, turn, scale, anchor, alpha and colours of each object, a shape's outline, a
// picture's file and size, a sprite's frame, a text's lines and font) in drawing order.
// Two walks that give the same number draw the same pixels, so a screen whose number did
// not move since it was last drawn need not be drawn again. What is hidden (not visible, or
// no alpha) counts only as hidden: its children may change unseen.
//
// Reading it costs a walk of the tree, far less than drawing it.
#include <cstdint>

namespace eng {

class DisplayObject;

std::uint64_t lookOf(const DisplayObject& root);

}  // namespace eng

// Usage:
//     std::uint64_t before = eng::lookOf(eng::stage().root());
//     eng::app().step();
//     if (eng::lookOf(eng::stage().root()) != before) redraw();
