#pragma once
#include <optional>

#include "engine/display/Object.h"
#include "engine/display/Text.h"

// Places every level computes, named once.
namespace game::widgets {

// The content area (640 x 960) and its centre.
float contentWidth();
float contentHeight();
inline float contentMidX() { return contentWidth() / 2; }
inline float contentMidY() { return contentHeight() / 2; }

// Half a line below a text's bottom edge (its centre plus its full height): under the task
// line, where most puzzles begin.
float halfLineBelow(const eng::DisplayObject& line);
// The centre y of an object of height h whose top edge stands `gap` below y.
inline float placeBelow(float y, float h, float gap) { return y + gap + h / 2; }

// The run of blanks in a text's first line, the gap of a sentence that a picture or a word
// fills: its left and right edge in content units and one blank's width. None when the line
// has no two blanks in a row (a placeholder text).
struct BlankRun {
    float left, right, blank;
    float middle() const { return (left + right) / 2; }
};
std::optional<BlankRun> blankRunIn(const eng::Text& t);

// Takes an object out of sight and out of reach of every touch, leaving it alive and
// listening (a level may bring it back).
void moveOffScreen(eng::DisplayObject& obj);

}  // namespace game::widgets
