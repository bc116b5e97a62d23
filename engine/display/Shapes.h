#pragma once
#include <vector>

#include "engine/display/Object.h"

namespace eng {

class RenderContext;

// Objects that draw themselves. draw() gets the object's world transform and effective alpha.
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void draw(RenderContext& ctx, const Affine& world, float alpha) = 0;
};

class RectShape : public DisplayObject, public Drawable {
public:
    RectShape(float w, float h) : DisplayObject(Kind::Rect) {
        width_ = w;
        height_ = h;
    }
    void draw(RenderContext& ctx, const Affine& world, float alpha) override;
protected:
    RectShape(Kind k, float w, float h) : DisplayObject(k) {
        width_ = w;
        height_ = h;
    }
};

class RoundedRect : public RectShape {
public:
    RoundedRect(float w, float h, float radius) : RectShape(Kind::RoundedRect, w, h), cornerRadius(radius) {}
    float cornerRadius;
    void draw(RenderContext& ctx, const Affine& world, float alpha) override;
    std::vector<Vec2> outline() const;
};

class Circle : public DisplayObject, public Drawable {
public:
    explicit Circle(float radius) : DisplayObject(Kind::Circle) { setRadius(radius); }
    float radius() const { return width_ / 2; }
    void setRadius(float r) { width_ = height_ = 2 * r; }
    void draw(RenderContext& ctx, const Affine& world, float alpha) override;
};

// A polyline; its points are relative to (x, y), the first point given at creation.
class Line : public DisplayObject, public Drawable {
public:
    Line() : DisplayObject(Kind::Line) {
        strokeWidth = 1;
        strokeColor = {1, 1, 1, 1};
    }
    void append(float px, float py) { points.push_back({px, py}); }
    std::vector<Vec2> points;  // relative to x, y
    float width() const override { return localBox().width(); }
    float height() const override { return localBox().height(); }
    Rect2 localBox() const override;
    Affine localTransform() const override;
    void draw(RenderContext& ctx, const Affine& world, float alpha) override;
};

// A polygon given by vertices; its box is centred on (x, y), whatever the vertices' own centre.
class Polygon : public DisplayObject, public Drawable {
public:
    explicit Polygon(std::vector<Vec2> vertices);
    std::vector<Vec2> vertices;  // as given
    void draw(RenderContext& ctx, const Affine& world, float alpha) override;
    // Vertices in the object's own frame ([0,w] x [0,h]).
    std::vector<Vec2> localVertices() const;
private:
    Vec2 min_{};
};

}  // namespace eng

// Usage:
//     auto dot = eng::newCircle(view, 320, 480, 10);
//     dot->fillColor = {1, 0, 0, 1};
//     auto tri = eng::newPolygon(view, 100, 100, {{0, -40}, {40, 40}, {-40, 40}});
//     tri->strokeWidth = 3;
