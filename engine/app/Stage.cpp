#include "engine/app/Stage.h"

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
    originX_ = -(pixelW_ / scale_ - contentWidth) / 2;
    originY_ = -(pixelH_ / scale_ - contentHeight) / 2;
}

namespace {
void collect(const ObjectPtr& obj, float x, float y, bool taps, float parentAlpha, std::vector<ObjectPtr>& out) {
    if (!obj->isVisible) return;
    float alpha = parentAlpha * obj->alpha;
    if (alpha <= 0) return;
    if (auto g = std::dynamic_pointer_cast<Group>(obj)) {
        bool clipsOut = obj->kind() == Kind::Container && !obj->contentBounds().contains(x, y);
        if (!clipsOut) {
            auto kids = g->children();
            for (auto it = kids.rbegin(); it != kids.rend(); ++it) collect(*it, x, y, taps, alpha, out);
        }
    }
    bool listens = taps ? obj->hasTapListener() : obj->hasTouchListener();
    if (listens && obj->contentBounds().contains(x, y)) out.push_back(obj);
}
}  // namespace

std::vector<ObjectPtr> Stage::hitTest(float x, float y, bool taps) const {
    std::vector<ObjectPtr> out;
    collect(system_, x, y, taps, 1.f, out);
    collect(overlay_, x, y, taps, 1.f, out);
    collect(sceneLayer_, x, y, taps, 1.f, out);
    return out;
}

}  // namespace eng
