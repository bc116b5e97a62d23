/*
 * Builds images and rectangles from design units, doubling sizes and converting positions, and
 * inserts them into a parent group. Both create functions finish in place, which also attaches the
 * optional action record and tap listener.
 */
#include "VantelLib/GameSaladHelper.h"

namespace VantelLib::GameSaladHelper {
namespace {
// A template because each actor class declares its own action field, with no shared base that has
// it.
template <typename A>
void place(eng::Group& parent, const std::shared_ptr<A>& actor, float x, float y,
           const std::optional<ActorOptions>& options) {
    parent.insert(actor);
    auto [cx, cy] = positionG2CLower(x, y);
    actor->x = cx;
    actor->y = cy;
    // Without options the action stays JSON null.
    if (!options) return;
    actor->action = options->action;
    if (options->tapListener) actor->addTap(options->tapListener);
}
}  // namespace

// Design (0, 0) maps to (0, 960) and (160, 240) to (320, 480).
std::pair<float, float> positionG2CLower(float x, float y) { return {2 * x, 960 - 2 * y}; }
// Equals 1920 - 2y: 480 gives 960 and 960 gives 0.
std::pair<float, float> positionG2C(float x, float y) { return {2 * x, (y - 480) * -2 + 960}; }

std::shared_ptr<ImageActor> createImageActor(eng::Group& parent, const std::string& file, float width, float height,
                                             float x, float y, const std::optional<ActorOptions>& options) {
    auto a = std::make_shared<ImageActor>(file, 2 * width, 2 * height);
    place(parent, a, x, y, options);
    return a;
}

std::shared_ptr<RectActor> createRectActor(eng::Group& parent, float width, float height, float x, float y,
                                           const std::optional<ActorOptions>& options) {
    auto a = std::make_shared<RectActor>(2 * width, 2 * height);
    place(parent, a, x, y, options);
    return a;
}

}  // namespace VantelLib::GameSaladHelper
