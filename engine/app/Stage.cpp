/*
 * Keeps the four layers of the screen, converts between content units and pixels, and finds the
 * listening objects under a point. setScreenSize chooses the area to lay out and stores it as a
 * negative origin; fitScreen then works out the scale and the bars from that origin. Both
 * conversions and areaPixels read these fields, so they follow the latest size given.
 */
#include "engine/app/Stage.h"

#include <cmath>

namespace eng {

Stage::Stage() {
    root_ = std::make_shared<Group>();
    root_->isStageRoot_ = true;
    sceneLayer_ = std::make_shared<Group>();
    overlay_ = std::make_shared<Group>();
    system_ = std::make_shared<Group>();
    root_->insert(sceneLayer_);
    root_->insert(overlay_);
    root_->insert(system_);
}

void Stage::setScreenSize(int w, int h) {
    pixelW_ = std::max(1, w);
    pixelH_ = std::max(1, h);
    scale_ = std::min(pixelW_ / contentWidth, pixelH_ / contentHeight);
    // The area laid out is the screen, within the shapes of a phone held upright.
    const float areaW = std::clamp(pixelW_ / scale_, contentWidth, contentHeight * kWidestArea);
    // Both clamps need the content area's own shape to lie between kNarrowestArea and kWidestArea,
    // or a lower bound would exceed its upper one.
    const float areaH = std::clamp(pixelH_ / scale_, contentHeight, contentWidth / kNarrowestArea);
    originX_ = -(areaW - contentWidth) / 2;
    originY_ = -(areaH - contentHeight) / 2;
    fitScreen(w, h);
}

// Takes the area from the origins, which it leaves alone. An area of 600 x 900 on a 1200 x 2000
// screen gets scale 2, offsetX_ 0 and offsetY_ 100.
void Stage::fitScreen(int w, int h) {
    pixelW_ = std::max(1, w);
    pixelH_ = std::max(1, h);
    const float areaW = actualContentWidth(), areaH = actualContentHeight();
    scale_ = std::min(pixelW_ / areaW, pixelH_ / areaH);
    offsetX_ = (pixelW_ - areaW * scale_) / 2;
    offsetY_ = (pixelH_ - areaH * scale_) / 2;
}

Affine Stage::contentToPixels() const {
    return Affine::translate(offsetX_ - originX_ * scale_, offsetY_ - originY_ * scale_) *
           Affine::scale(scale_, scale_);
}

Vec2 Stage::pixelsToContent(float px, float py) const {
    return {(px - offsetX_) / scale_ + originX_, (py - offsetY_) / scale_ + originY_};
}

SDL_Rect Stage::areaPixels() const {
    // Edges are rounded, not the size: offset 10.4 and width 100.3 give edges 10 and 111, so width
    // 101.
    const int x0 = int(std::lround(offsetX_)), y0 = int(std::lround(offsetY_));
    return {x0, y0, int(std::lround(offsetX_ + actualContentWidth() * scale_)) - x0,
            int(std::lround(offsetY_ + actualContentHeight() * scale_)) - y0};
}

namespace {
// Walks children last to first and adds the group after them, so what is drawn later comes out
// earlier. Alpha multiplies down the tree, and zero hides a whole branch.
void collect(const ObjectPtr& obj, float x, float y, bool taps, float parentAlpha, const DisplayObject* skip,
             std::vector<ObjectPtr>& out) {
    if (!obj->isVisible || obj.get() == skip) return;
    float alpha = parentAlpha * obj->alpha;
    if (alpha <= 0) return;
    if (auto g = std::dynamic_pointer_cast<Group>(obj)) {
        // Only a Container cuts off its children at its bounds; children of a plain group are
        // tested wherever they lie.
        bool clipsOut = obj->kind() == Kind::Container && !obj->contentBounds().contains(x, y);
        if (!clipsOut) {
            auto kids = g->children();
            for (auto it = kids.rbegin(); it != kids.rend(); ++it) collect(*it, x, y, taps, alpha, skip, out);
        }
    }
    bool listens = taps ? obj->hasTapListener() : obj->hasTouchListener();
    if (listens && obj->contentBounds().contains(x, y)) out.push_back(obj);
}
}  // namespace

std::vector<ObjectPtr> Stage::hitTest(float x, float y, bool taps, const DisplayObject* skip) const {
    std::vector<ObjectPtr> out;
    collect(system_, x, y, taps, 1.f, skip, out);
    collect(overlay_, x, y, taps, 1.f, skip, out);
    collect(sceneLayer_, x, y, taps, 1.f, skip, out);
    return out;
}

}  // namespace eng
