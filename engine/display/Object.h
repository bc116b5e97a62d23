#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Listeners.h"
#include "engine/core/Types.h"

namespace eng {

struct TouchEvent;
struct TapEvent;
class Group;
class DisplayObject;
using ObjectPtr = std::shared_ptr<DisplayObject>;
using TouchFn = std::function<bool(TouchEvent&)>;
using TapFn = std::function<bool(TapEvent&)>;

enum class Kind { Group, Container, Rect, RoundedRect, Circle, Line, Polygon, Image, Sprite, Text };

// Base of everything on screen. Properties are plain fields, set directly:
// obj->x = 10; obj->alpha = 0.5f. Positions are in content units, y down, rotation in
// degrees clockwise.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    explicit DisplayObject(Kind kind) : kind_(kind) {}
    virtual ~DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    float x = 0, y = 0;
    float rotation = 0;
    float xScale = 1, yScale = 1;
    float alpha = 1;
    bool isVisible = true;
    float anchorX = 0.5f, anchorY = 0.5f;
    std::string id;
    Color fillColor{1, 1, 1, 1};  // tint on images and texts
    Color strokeColor{0, 0, 0, 1};
    float strokeWidth = 0;
    // Free slot for game code that needs to tag an object with a number of its own.
    int tag = 0;

    Kind kind() const { return kind_; }
    const char* kindName() const;
    // Name shown in the harness dump.
    virtual const char* typeName() const { return kindName(); }

    virtual float width() const { return width_; }
    virtual float height() const { return height_; }
    virtual void setWidth(float w) { width_ = w; }
    virtual void setHeight(float h) { height_ = h; }
    void setSize(float w, float h) {
        setWidth(w);
        setHeight(h);
    }
    void setFill(float r, float g, float b, float a = 1) { fillColor = {r, g, b, a}; }
    void setStroke(float r, float g, float b, float a = 1) { strokeColor = {r, g, b, a}; }
    void translate(float dx, float dy) {
        x += dx;
        y += dy;
    }
    void rotate(float deg) { rotation += deg; }
    void scale(float sx, float sy) {
        xScale *= sx;
        yScale *= sy;
    }

    Group* parent() const { return parent_; }
    // Removing is idempotent; it detaches the object (a group takes its children with it),
    // stops its transitions silently and drops its listeners.
    void removeSelf();
    bool removed() const { return removed_; }
    void toFront();
    void toBack();

    // Transform from this object's own frame to its parent's frame.
    virtual Affine localTransform() const;
    // Transform from this object's own frame to content coordinates.
    Affine worldTransform() const;
    // The box the object occupies in its own frame (before localTransform).
    virtual Rect2 localBox() const { return {0, 0, width(), height()}; }
    // On-screen box in content units through every parent transform.
    virtual Rect2 contentBounds() const;
    float effectiveAlpha() const;
    bool effectivelyVisible() const;
    bool onStage() const;
    Vec2 localToContent(float lx, float ly) const;
    Vec2 contentToLocal(float cx, float cy) const;

    // A touch listener for as long as the object lives (or until removeAllTouch).
    void addTouch(TouchFn fn) { touch_.add(std::move(fn)); }
    // A touch listener that stays as long as the subscription does.
    [[nodiscard]] Subscription subscribeTouch(TouchFn fn) { return touch_.subscribe(std::move(fn)); }
    void removeAllTouch() { touch_.clear(); }
    void addTap(TapFn fn) { tap_.add(std::move(fn)); }
    [[nodiscard]] Subscription subscribeTap(TapFn fn) { return tap_.subscribe(std::move(fn)); }
    bool hasTouchListener() const { return !touch_.empty(); }
    bool hasTapListener() const { return !tap_.empty(); }
    bool dispatchTouch(TouchEvent& ev) { return touch_.dispatch(ev); }
    bool dispatchTap(TapEvent& ev) { return tap_.dispatch(ev); }

    // Called when the object is removed, so services (physics, transitions) can let go of it.
    static void addRemovalObserver(std::function<void(DisplayObject&)> fn);

    template <typename T>
    std::shared_ptr<T> as() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }

protected:
    friend class Group;
    virtual void markRemoved();
    float width_ = 0, height_ = 0;

private:
    friend class Stage;
    Kind kind_;
    Group* parent_ = nullptr;
    bool isStageRoot_ = false;
    bool removed_ = false;
    ListenerList<TouchEvent, bool> touch_;
    ListenerList<TapEvent, bool> tap_;
};

// A group draws its children in insertion order. Its own x, y, rotation and scale carry the
// children; it has no anchor of its own and its size is the extent of its children.
class Group : public DisplayObject {
public:
    Group() : DisplayObject(Kind::Group) {}

    void insert(ObjectPtr child);
    void insert(size_t index, ObjectPtr child);
    void remove(const ObjectPtr& child);
    void remove(DisplayObject* child);
    size_t numChildren() const { return children_.size(); }
    ObjectPtr child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    const std::vector<ObjectPtr>& children() const { return children_; }
    void moveToFront(DisplayObject* child);
    void moveToBack(DisplayObject* child);
    // Removes every child (each as by removeSelf).
    void clear();

    float width() const override;
    float height() const override;
    void setWidth(float) override {}
    void setHeight(float) override {}
    Affine localTransform() const override;
    Rect2 localBox() const override;
    Rect2 contentBounds() const override;

protected:
    explicit Group(Kind k) : DisplayObject(k) {}
    void markRemoved() override;
    std::vector<ObjectPtr> children_;
};

// A container is a group with a box of its own: it clips its children to that box, and the
// children are placed relative to the box's centre, so they move with the anchor.
class Container : public Group {
public:
    Container(float w, float h) : Group(Kind::Container) {
        width_ = w;
        height_ = h;
    }
    float width() const override { return width_; }
    float height() const override { return height_; }
    void setWidth(float w) override { width_ = w; }
    void setHeight(float h) override { height_ = h; }
    Affine localTransform() const override;
    Rect2 localBox() const override { return {-width_ / 2, -height_ / 2, width_ / 2, height_ / 2}; }
    Rect2 contentBounds() const override;
};

using GroupPtr = std::shared_ptr<Group>;
using ContainerPtr = std::shared_ptr<Container>;

}  // namespace eng

// Usage:
//     obj->x = 100;
//     obj->alpha = 0.5f;
//     obj->toFront();
//     eng::Rect2 box = obj->contentBounds();  // on screen, through every parent
//     obj->removeSelf();                      // its listeners and transitions go with it
