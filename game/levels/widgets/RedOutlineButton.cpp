#include "levels/widgets/RedOutlineButton.h"

namespace game::widgets {

std::shared_ptr<eng::RoundedRectButton> newRedOutlineButton(eng::Group* parent, const RedOutlineButtonOptions& o) {
    return presets::newOutlineButton(parent, {.id = o.id,
                                              .label = o.label,
                                              .width = o.width,
                                              .height = o.height,
                                              .labelSize = o.labelSize,
                                              .font = o.font,
                                              .colour = palette::red,
                                              .labelColour = o.labelColor,
                                              .onRelease = o.onRelease});
}

}  // namespace game::widgets
