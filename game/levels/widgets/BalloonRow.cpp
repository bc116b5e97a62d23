/*
 * Creates the balloons from a fixed table and returns them in its order, left to right; the x
 * values are fixed in the parent's coordinates, and only the heights shift with the given y.
 */
#include "levels/widgets/BalloonRow.h"

namespace game::widgets {

std::vector<std::shared_ptr<eng::Image>> newBalloonRow(eng::Group* parent, float y) {
    struct Balloon {
        const char* picture;
        float x, dy;
    };
    static const Balloon row[] = {
        {"graphics/redballoon.png", 115, 0},    {"graphics/greenballoon.png", 210, 160},
        {"graphics/pinkballoon.png", 305, -10}, {"graphics/blueballoon.png", 420, 160},
        {"graphics/redballoon.png", 515, -10},
    };
    std::vector<std::shared_ptr<eng::Image>> made;
    for (const auto& b : row) made.push_back(eng::newImage(parent, b.picture, b.x, y + b.dy, 150, 150));
    return made;
}

}  // namespace game::widgets
