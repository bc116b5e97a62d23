/*
 * Keeps the display tree: who holds whom, where each object lands on the screen, and how it
 * leaves. A group owns its children through shared pointers, while a child points back to its
 * parent with a plain one, so insert and remove must change both sides together. Placement, alpha
 * and visibility are not stored as totals but worked out on each call by climbing the parents.
 * Removing an object detaches it first, then marks it and its descendants and tells the observers.
 */
#include "engine/display/Object.h"

#include <algorithm>
#include <limits>

namespace eng {

namespace {
// Built on first use, so observers can be registered even while other static objects are being set
// up.
std::vector<std::function<void(DisplayObject&)>>& removalObservers() {
    static std::vector<std::function<void(DisplayObject&)>> v;
    return v;
}

// Inside out on purpose: the first real box united with it replaces all four sides.
Rect2 emptyRect() {
    float inf = std::numeric_limits<float>::infinity();
    return {inf, inf, -inf, -inf};
}

void unite(Rect2& acc, const Rect2& r) {
    if (r.empty()) return;
    acc.xMin = std::min(acc.xMin, r.xMin);
    acc.yMin = std::min(acc.yMin, r.yMin);
    acc.xMax = std::max(acc.xMax, r.xMax);
    acc.yMax = std::max(acc.yMax, r.yMax);
}
}  // namespace

const char* DisplayObject::kindName() const {
    switch (kind_) {
        case Kind::Group: return "group";
        case Kind::Container: return "container";
        case Kind::Rect: return "rect";
        case Kind::RoundedRect: return "roundedRect";
        case Kind::Circle: return "circle";
        case Kind::Line: return "line";
        case Kind::Polygon: return "polygon";
        case Kind::Image: return "image";
        case Kind::Sprite: return "sprite";
        case Kind::Text: return "text";
    }
    return "object";
}

// There is no way to take an observer off again, so whatever it captures must outlive the last
// removal.
void DisplayObject::addRemovalObserver(std::function<void(DisplayObject&)> fn) {
    removalObservers().push_back(std::move(fn));
}

void DisplayObject::removeSelf() {
    if (removed_) return;
    auto keep = shared_from_this();  // the parent may hold the last reference
    // Detached before it is marked, so observers already find the object without a parent.
    if (parent_) parent_->remove(this);
    markRemoved();
}

void DisplayObject::markRemoved() {
    // Set before the observers run, so that one calling removeSelf on this object returns at once.
    removed_ = true;
    touch_.clear();
    tap_.clear();
    for (auto& fn : removalObservers()) fn(*this);
}

void DisplayObject::toFront() {
    if (parent_) parent_->moveToFront(this);
}
void DisplayObject::toBack() {
    if (parent_) parent_->moveToBack(this);
}

Affine DisplayObject::localTransform() const {
    // The anchor shift is made before scaling: with width 100, anchorX 0.5, x 200 and xScale 2 the
    // left edge lands at 200 - 2 * 50 = 100.
    const float ox = -anchorX * width(), oy = -anchorY * height();
    // Most objects are not turned: the same matrix without the products of a turn.
    if (rotation == 0) return {xScale, 0, 0, yScale, x + xScale * ox, y + yScale * oy};
    return Affine::translate(x, y) * Affine::rotate(rotation) * Affine::scale(xScale, yScale) *
           Affine::translate(ox, oy);
}

Affine DisplayObject::worldTransform() const {
    Affine m = localTransform();
    // Each parent goes on the left, so the object's own transform is applied first and the topmost
    // one last.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
    return m;
}

Rect2 DisplayObject::contentBounds() const { return transformBox(worldTransform(), localBox()); }

float DisplayObject::effectiveAlpha() const {
    float a = alpha;
    for (const DisplayObject* p = parent_; p; p = p->parent_) a *= p->alpha;
    return a;
}

// Looks at isVisible alone; an object faded to alpha 0 still counts as visible here.
bool DisplayObject::effectivelyVisible() const {
    for (const DisplayObject* p = this; p; p = p->parent_)
        if (!p->isVisible) return false;
    return true;
}

bool DisplayObject::onStage() const {
    const DisplayObject* p = this;
    while (p->parent_) p = p->parent_;
    return p->isStageRoot_;
}

Vec2 DisplayObject::localToContent(float lx, float ly) const {
    // Local coordinates here are relative to the anchor point, as game code expects.
    Affine m = worldTransform() * Affine::translate(anchorX * width(), anchorY * height());
    return m.apply(lx, ly);
}

Vec2 DisplayObject::contentToLocal(float cx, float cy) const {
    Affine m = worldTransform() * Affine::translate(anchorX * width(), anchorY * height());
    return m.inverse().apply(cx, cy);
}

// ---- Group ----

void Group::insert(ObjectPtr child) { insert(children_.size(), std::move(child)); }

void Group::insert(size_t index, ObjectPtr child) {
    if (!child || child.get() == this) return;
    // Taken out before the index is used, so within one group the index counts the children left:
    // A moved to 2 in A, B, C gives B, C, A. The clamp below also covers the plain insert, whose
    // size was read before this.
    if (child->parent_) child->parent_->remove(child.get());
    child->parent_ = this;
    child->removed_ = false;
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + long(index), std::move(child));
}

void Group::remove(const ObjectPtr& child) { remove(child.get()); }

// Only detaches: the object is not marked removed, no observer hears of it, and it can be inserted
// elsewhere.
void Group::remove(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const ObjectPtr& c) { return c.get() == child; });
    if (it == children_.end()) return;
    ObjectPtr keep = *it;
    children_.erase(it);
    keep->parent_ = nullptr;
}

void Group::moveToFront(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const ObjectPtr& c) { return c.get() == child; });
    if (it == children_.end()) return;
    ObjectPtr keep = *it;
    // The local reference keeps the child alive between the erase and the insertion; parent_ stays
    // as it is.
    children_.erase(it);
    children_.push_back(keep);
}

void Group::moveToBack(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const ObjectPtr& c) { return c.get() == child; });
    if (it == children_.end()) return;
    ObjectPtr keep = *it;
    children_.erase(it);
    children_.insert(children_.begin(), keep);
}

void Group::clear() {
    // Walks a copy, since each removeSelf erases from children_.
    auto kids = children_;
    for (auto& c : kids) c->removeSelf();
}

void Group::markRemoved() {
    // Copied first, as observers may change the list. The group is announced before its children,
    // which stay attached to it.
    auto kids = children_;
    DisplayObject::markRemoved();
    for (auto& c : kids) {
        c->markRemoved();
    }
}

// Anchors play no part here, so placing a group does not need its size, which would cost a walk of
// its children.
Affine Group::localTransform() const {
    if (rotation == 0) return {xScale, 0, 0, yScale, x, y};
    return Affine::translate(x, y) * Affine::rotate(rotation) * Affine::scale(xScale, yScale);
}

Rect2 Group::localBox() const {
    Rect2 acc = emptyRect();
    for (auto& c : children_) unite(acc, transformBox(c->localTransform(), c->localBox()));
    if (acc.empty()) return {0, 0, 0, 0};
    return acc;
}

// Each call to width or height measures the whole subtree again, so keep the result when it is
// needed often.
float Group::width() const { return localBox().width(); }
float Group::height() const { return localBox().height(); }

Rect2 Group::contentBounds() const {
    Rect2 acc = emptyRect();
    // Uniting the children's own screen boxes stays tighter on a turned group than boxing its
    // turned local box would.
    for (auto& c : children_) unite(acc, c->contentBounds());
    if (acc.empty()) {
        Vec2 p = worldTransform().apply(0, 0);
        return {p.x, p.y, p.x, p.y};
    }
    return acc;
}

// ---- Container ----

Affine Container::localTransform() const {
    // Children are placed from the centre: anchor 0.5 gives no shift, while anchor 0 with width
    // 200 puts their origin 100 to the right of x, before scaling.
    return Affine::translate(x, y) * Affine::rotate(rotation) * Affine::scale(xScale, yScale) *
           Affine::translate((0.5f - anchorX) * width_, (0.5f - anchorY) * height_);
}

// Goes by the container's own box, so children reaching beyond it do not widen the bounds as they
// do for a plain group.
Rect2 Container::contentBounds() const { return transformBox(worldTransform(), localBox()); }

}  // namespace eng
