/*
 * Builds a rounded button in the configured colours, with its label doubling as its action, and
 * puts it into a scene's view.
 */
#include "firstgame/common.h"

#include "firstgame/scripts/Global.h"

namespace game::firstgame::common {

Button createButton(eng::Scene& scene, const std::string& label, float x, float y, float width, float height,
                    float cornerRadius, float fontSize, VantelLib::ButtonListener buttonListener) {
    const auto& style = scripts::Global::configure.button;
    VantelLib::StateColor fill{style.fillDefault, style.fillOver};
    VantelLib::StateColor font{style.fontDefault, style.fontOver};
    // The record gives no stroke colour.
    std::optional<VantelLib::StateColor> stroke;
    auto b = VantelLib::WidgetHelper::newRoundedRectButton(width, height, cornerRadius, fill, stroke, fontSize, font,
                                                           label, std::move(buttonListener));
    b->action = label;
    scene.view().insert(b);
    b->x = x;
    b->y = y;
    // The position goes back as stopX and stopY, so a caller that moves the button still knows
    // where it belongs.
    return {b, x, y};
}

}  // namespace game::firstgame::common
