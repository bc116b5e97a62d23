#pragma once
#include <SDL_rect.h>

#include <algorithm>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/Types.h"
#include "engine/display/Object.h"

namespace eng {

// The root of everything drawn: the scene layer (scene views, in the scene manager's care)
// and above it the overlay layer, which takes no part in scene effects.
class Stage {
public:
    Stage();
    Group& root() { return *root_; }
    const GroupPtr& sceneLayer() { return sceneLayer_; }
    const GroupPtr& overlay() { return overlay_; }
    // Above everything: the platform's own panels (alert dialog, SDK stand-ins).
    const GroupPtr& systemLayer() { return system_; }

    // Content area and how it sits on the screen.
    static constexpr float contentWidth = eng::contentWidth, contentHeight = eng::contentHeight;
    // The widest and the narrowest area laid out (width over height): a phone held upright.
    static constexpr float kWidestArea = 3.f / 4.f, kNarrowestArea = 9.f / 19.5f;
    // Lays the area out on a screen of this size: the content area plus what the screen shows
    // beside it, within a phone's shapes (beyond them, bars).
    void setScreenSize(int pixelW, int pixelH);
    // The same area fitted to a new screen size (a resized or full-screen window): only the
    // scale and the bars change, so what was laid out stays right.
    void fitScreen(int pixelW, int pixelH);
    Affine contentToPixels() const;
    Vec2 pixelsToContent(float px, float py) const;
    // Where the area stands on the screen, in pixels.
    SDL_Rect areaPixels() const;
    int screenPixelWidth() const { return pixelW_; }
    int screenPixelHeight() const { return pixelH_; }
    float scale() const { return scale_; }            // pixels per content unit
    float screenOriginX() const { return originX_; }  // content x of the laid-out area's left edge (<= 0)
    float screenOriginY() const { return originY_; }
    float actualContentWidth() const { return contentWidth - 2 * originX_; }
    float actualContentHeight() const { return contentHeight - 2 * originY_; }
    float viewableContentWidth() const { return std::min(contentWidth, actualContentWidth()); }
    float viewableContentHeight() const { return std::min(contentHeight, actualContentHeight()); }
    float safeAreaInsetTop() const { return safeTop_; }
    float safeScreenOriginY() const { return originY_ + safeTop_; }
    void setSafeAreaInsetTop(float t) { safeTop_ = t; }
    Color background{0, 0, 0, 1};

    // Listening objects under a point, topmost first (system panels, overlay, then the scenes).
    // `skip` (when given) and everything in it are passed over.
    std::vector<ObjectPtr> hitTest(float x, float y, bool taps, const DisplayObject* skip = nullptr) const;

private:
    GroupPtr root_, sceneLayer_, overlay_, system_;
    int pixelW_ = 640, pixelH_ = 960;
    float scale_ = 1, originX_ = 0, originY_ = 0, safeTop_ = 0;
    float offsetX_ = 0, offsetY_ = 0;  // pixels from the screen's corner to the area's
};

Stage& stage();

}  // namespace eng

// Usage:
//     eng::Stage& s = eng::stage();
//     float top = s.safeScreenOriginY();  // the first row no notch covers
//     auto bar = eng::newRect(nullptr, eng::Stage::contentWidth / 2, top + 40, s.actualContentWidth(), 80);
