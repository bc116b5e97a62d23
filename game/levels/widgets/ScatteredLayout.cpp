#include "levels/widgets/ScatteredLayout.h"

#include "levels/widgets/Places.h"

namespace game::widgets {

namespace {
// Offsets of the second to fifth place from the first.
constexpr eng::Vec2 kAround[4] = {{-150, 220}, {150, -180}, {-170, -180}, {150, 240}};
}  // namespace

std::array<eng::Vec2, 5> scatteredPlaces(const eng::DisplayObject& taskLine) {
    const eng::Vec2 first{contentMidX(), halfLineBelow(taskLine) + 250};
    std::array<eng::Vec2, 5> at{first};
    for (size_t i = 0; i < 4; ++i) at[i + 1] = {first.x + kAround[i].x, first.y + kAround[i].y};
    return at;
}

}  // namespace game::widgets
