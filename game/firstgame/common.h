#pragma once
// The mini-game's button maker. The mini-game's own scene does not use it.
#include <memory>
#include <string>

#include "VantelLib/WidgetHelper.h"
#include "engine/scene/Scene.h"

namespace game::firstgame::common {

struct Button {
    std::shared_ptr<VantelLib::WidgetHelper::RoundedButton> button;
    float stopX = 0, stopY = 0;  // where it was put
};

// A rounded button in the settings record's button colours, labelled and with its action
// set to the label, put into the scene's view at (x, y). The listener is the calling
// scene's button listener.
Button createButton(eng::Scene& scene, const std::string& label, float x, float y, float width, float height,
                    float cornerRadius, float fontSize, VantelLib::ButtonListener buttonListener);

}  // namespace game::firstgame::common
