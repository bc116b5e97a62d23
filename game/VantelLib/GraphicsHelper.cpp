/*
 * Builds ready-made display objects from the screen geometry, a PNG's own size or a JSON parameter
 * file, and scales byte colours. The caller inserts the results into a group.
 */
#include "VantelLib/GraphicsHelper.h"

#include "VantelLib/Helper.h"
#include "VantelLib/IoHelper.h"
#include "VantelLib/PngHelper.h"

namespace VantelLib::GraphicsHelper {

std::vector<double>& byte2Float(std::vector<double>& colour) {
    // Entries are overwritten, so a second call would divide again. {255, 51, 0, 0.5} becomes {1,
    // 0.2, 0, 0.5}.
    for (std::size_t i = 0; i < colour.size() && i < 3; ++i) colour[i] /= 255.0;
    return colour;
}

std::shared_ptr<eng::RectShape> newDimLayer(float alpha) {
    const auto& g = Helper::geometry();
    auto r = std::make_shared<eng::RectShape>(g.screenWidth, g.screenHeight);
    r->setFill(0, 0, 0);
    r->x = g.centerX;
    r->y = g.centerY;
    r->alpha = alpha;
    return r;
}

std::shared_ptr<eng::Image> newImage(const std::string& path) {
    // The size comes from the PNG reader, so the path must name a PNG.
    const auto& size = PngHelper::getPngInfo(path);
    return std::make_shared<eng::Image>(path, static_cast<float>(size.width), static_cast<float>(size.height));
}

std::shared_ptr<Emitter> newEmitter(const std::string& file, std::optional<float> x, std::optional<float> y) {
    auto params = IoHelper::readJsonFile(file);
    if (!params || !params->is_object()) return nullptr;
    auto e = std::make_shared<Emitter>(std::move(*params));
    e->x = x.value_or(0);
    e->y = y.value_or(0);
    return e;
}

}  // namespace VantelLib::GraphicsHelper
