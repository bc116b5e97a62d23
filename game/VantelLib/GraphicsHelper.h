#pragma once
// Colour conversion, a dimming layer, images at their natural size, particle emitters.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/Display.h"

namespace VantelLib::GraphicsHelper {

// Divides the first three entries by 255 in place (alpha untouched); returns the list.
std::vector<double>& byte2Float(std::vector<double>& colour);

// Black, covering the whole screen including letterbox margins.
std::shared_ptr<eng::RectShape> newDimLayer(float alpha);

// The picture at its natural size.
std::shared_ptr<eng::Image> newImage(const std::string& path);

// Stand-in particle emitter: keeps its parameter record and draws nothing.
class Emitter : public eng::Group {
public:
    explicit Emitter(nlohmann::json params) : params_(std::move(params)) {}
    const char* typeName() const override { return "emitter"; }
    const nlohmann::json& params() const { return params_; }

private:
    nlohmann::json params_;
};

// Reads the parameter record from the resource folder. Null when the file is missing,
// outside the folder or not a JSON object.
std::shared_ptr<Emitter> newEmitter(const std::string& file, std::optional<float> x = std::nullopt,
                                    std::optional<float> y = std::nullopt);

}  // namespace VantelLib::GraphicsHelper
