#pragma once
// Places objects of a design laid out at half scale with the origin at the bottom left.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/display/Display.h"

namespace VantelLib::GameSaladHelper {

// (2x, 960 - 2y): a 320 x 480 design fills the content.
std::pair<float, float> positionG2CLower(float x, float y);
// (2x, (y - 480) * -2 + 960): design y from 480 (bottom) to 960 (top).
std::pair<float, float> positionG2C(float x, float y);

struct ActorOptions {
    nlohmann::json action;
    eng::TapFn tapListener;
};

class ImageActor : public eng::Image {
public:
    using eng::Image::Image;
    nlohmann::json action;
};
class RectActor : public eng::RectShape {
public:
    using eng::RectShape::RectShape;
    nlohmann::json action;
};

std::shared_ptr<ImageActor> createImageActor(eng::Group& parent, const std::string& file, float width, float height,
                                             float x, float y, const std::optional<ActorOptions>& options = {});
std::shared_ptr<RectActor> createRectActor(eng::Group& parent, float width, float height, float x, float y,
                                           const std::optional<ActorOptions>& options = {});

}  // namespace VantelLib::GameSaladHelper
