/*
 * Builds almost transparent shapes centred over another object and supplies the hold listener and
 * point test that go with them. Each builder gets its centre from placeIn, which starts from the
 * covered object's box in content units and converts to the parent's frame. That happens once, so
 * a hotspot does not follow an object that moves afterwards.
 */
#include "levels/widgets/HiddenHotspot.h"

#include "levels/widgets/ByLanguage.h"
#include "services/GameState.h"

namespace game::widgets {

namespace {
// The centre of `over` moved by `at`, in parent's own frame.
eng::Vec2 placeIn(eng::Group* parent, const eng::DisplayObject& over, HotspotPlace at) {
    // The offset is added before the change of frame, so dx and dy are content units even under a
    // scaled parent: a box from x 100 to 200 with dx 10 gives 160.
    const auto b = over.contentBounds();
    const float cx = (b.xMin + b.xMax) / 2 + at.dx;
    const float cy = (b.yMin + b.yMax) / 2 + at.dy;
    if (!parent) return {cx, cy};
    // The frame the parent's children are placed in (not the parent's anchored frame).
    return parent->worldTransform().inverse().apply(cx, cy);
}
}  // namespace

std::shared_ptr<eng::RectShape> newHiddenHotspot(eng::Group* parent, const eng::DisplayObject& over, float w, float h,
                                                 HotspotPlace at) {
    const auto c = placeIn(parent, over, at);
    auto r = eng::newRect(parent, c.x, c.y, w, h);
    r->fillColor = palette::white;
    r->alpha = hotspotAlpha;
    return r;
}

std::shared_ptr<eng::RectShape> newHiddenHotspot(eng::Group* parent, const eng::DisplayObject& over, float w, float h,
                                                 HotspotPlace greek, HotspotPlace english, int language) {
    return newHiddenHotspot(parent, over, w, h, byLanguage(language, greek, english));
}

std::shared_ptr<eng::Image> newHiddenHotspotImage(eng::Group* parent, const std::string& picture,
                                                  const eng::DisplayObject& over, float w, float h, HotspotPlace at) {
    const auto c = placeIn(parent, over, at);
    auto img = eng::newImage(parent, picture, c.x, c.y, w, h);
    img->alpha = hotspotAlpha;
    return img;
}

eng::TouchFn hotspotHold(std::function<void()> began, std::function<void()> ended) {
    return [began = std::move(began), ended = std::move(ended)](eng::TouchEvent& e) {
        // Play is checked afresh at every event, so either callback can run without the other when
        // play starts or stops during a touch.
        if (!G().gameActive) return false;
        if (e.phase == eng::TouchPhase::Began && began) began();
        const bool lifted = e.phase == eng::TouchPhase::Ended || e.phase == eng::TouchPhase::Cancelled;
        // Either callback may be empty; an empty one is skipped.
        if (lifted && ended) ended();
        return false;
    };
}

bool insideHotspot(const eng::DisplayObject& hotspot, float x, float y) {
    return hotspot.contentBounds().contains(x, y);
}

}  // namespace game::widgets
