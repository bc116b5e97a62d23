/*
 * Sets the outline preset's colour to red, overwriting any colour the caller's options carried.
 */
#include "levels/widgets/RedOutlineButton.h"

namespace game::widgets {

std::shared_ptr<eng::RoundedRectButton> newRedOutlineButton(eng::Group* parent, RedOutlineButtonOptions o) {
    o.colour = palette::red;
    return presets::newOutlineButton(parent, o);
}

}  // namespace game::widgets
