/*
 * Works out four centres around the content's middle from the size of the first two pieces, then
 * creates one image at each. Pieces are taken in the order top, left, right, bottom, and the
 * result keeps it.
 */
#include "levels/widgets/DiamondLayout.h"

#include "levels/widgets/Places.h"

namespace game::widgets {

float diamondTopY(const eng::DisplayObject& taskLine, float topHeight) {
    return placeBelow(halfLineBelow(taskLine), topHeight, 20);
}

DiamondPlaces diamondPlaces(const eng::DisplayObject& taskLine, float topHeight, float leftWidth) {
    const float x = contentMidX();
    const float y = diamondTopY(taskLine, topHeight);
    DiamondPlaces p;
    p.top = {x, y};
    // With a top centre at 300 and a height of 150, the sides are centred at 400 and the bottom at
    // 510.
    p.left = {x - leftWidth, y + topHeight - 50};
    p.right = {x + leftWidth, y + topHeight - 50};
    p.bottom = {x, y + 2 * topHeight - 90};
    return p;
}

DiamondPieces colouredButtons() {
    return {{{"graphics/redbutton01.png"},
             {"graphics/bluebutton01.png"},
             {"graphics/greenbutton01.png"},
             {"graphics/yellowbutton01.png"}}};
}

Diamond newDiamond(eng::Group* parent, const eng::DisplayObject& taskLine, const DiamondPieces& pieces) {
    // The top piece's height and the left piece's width set the spacing for all four; each piece's
    // dx and dy then shift only its own image.
    const auto p = diamondPlaces(taskLine, pieces[0].height, pieces[1].width);
    const eng::Vec2 at[4] = {p.top, p.left, p.right, p.bottom};
    std::shared_ptr<eng::Image> made[4];
    for (int i = 0; i < 4; ++i) {
        const auto& piece = pieces[size_t(i)];
        made[i] = eng::newImage(parent, piece.picture, at[i].x + piece.dx, at[i].y + piece.dy, piece.width,
                                piece.height);
    }
    return {made[0], made[1], made[2], made[3]};
}

}  // namespace game::widgets
