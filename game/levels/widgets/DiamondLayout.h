#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/display/Display.h"

namespace game::widgets {

// Four objects below the task line: one on top, two beside it and lower, one under it.
struct DiamondPlaces {
    eng::Vec2 top, left, right, bottom;
};

// Centre y of an object of height h in the top place: its top edge lies 20 below the place
// half a line below the task line.
float diamondTopY(const eng::DisplayObject& taskLine, float topHeight);

// The four centres for a top object of height topHeight and a left object of width
// leftWidth (the side objects stand that far from the centre line).
DiamondPlaces diamondPlaces(const eng::DisplayObject& taskLine, float topHeight, float leftWidth);

// One picture of a diamond: its size and how far it stands from its place.
struct DiamondPiece {
    std::string picture;
    float width = 200, height = 200;
    float dx = 0, dy = 0;
};

// Top, left, right, bottom.
using DiamondPieces = std::array<DiamondPiece, 4>;

// The four coloured buttons of 200 x 200: red top, blue left, green right, yellow bottom.
DiamondPieces colouredButtons();

struct Diamond {
    std::shared_ptr<eng::Image> top, left, right, bottom;
    std::array<std::shared_ptr<eng::Image>, 4> all() const { return {top, left, right, bottom}; }
};

// Draws the four pictures into parent in the order top, left, right, bottom.
Diamond newDiamond(eng::Group* parent, const eng::DisplayObject& taskLine,
                   const DiamondPieces& pieces = colouredButtons());

}  // namespace game::widgets
