#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Events.h"
#include "engine/display/Display.h"
#include "services/Palette.h"

namespace game::widgets {

// An invisible area that still takes touches: at alpha 0.01, never 0, since an object at
// alpha 0 takes none. Its box decides, not what is drawn beneath it.
inline constexpr float hotspotAlpha = palette::touchableAlpha;

// Where a hotspot stands: the centre of the object it covers, moved by dx, dy.
struct HotspotPlace {
    float dx = 0, dy = 0;
};

// A white rectangle w x h over `over`, inserted into parent after everything already there
// (so above the object it covers).
std::shared_ptr<eng::RectShape> newHiddenHotspot(eng::Group* parent, const eng::DisplayObject& over, float w, float h,
                                                 HotspotPlace at = {});
// The same where the covered word stands elsewhere in the Greek and in the English text.
std::shared_ptr<eng::RectShape> newHiddenHotspot(eng::Group* parent, const eng::DisplayObject& over, float w, float h,
                                                 HotspotPlace greek, HotspotPlace english, int language);
// A picture in place of the rectangle, under the same rules.
std::shared_ptr<eng::Image> newHiddenHotspotImage(eng::Group* parent, const std::string& picture,
                                                  const eng::DisplayObject& over, float w, float h,
                                                  HotspotPlace at = {});

// Hold area: `began` on the start of a touch on it, `ended` on its end (or its cancelling: the
// app suspended lifts every finger), both only while `gameActive` is true. Not answered as
// handled.
eng::TouchFn hotspotHold(std::function<void()> began, std::function<void()> ended);
// Drop area: whether a point in content units lies inside the hotspot's box.
bool insideHotspot(const eng::DisplayObject& hotspot, float x, float y);

}  // namespace game::widgets
