/*
 * Creates display objects and puts them into a parent group. Each factory goes through place,
 * which inserts the object and returns it, so the caller shares ownership with whatever the group
 * keeps. Position is set after insertion.
 */
#include "engine/display/Display.h"

#include <algorithm>

namespace eng {

namespace {
// Has to be set before the first object is made with a null parent, since place then calls it to
// find the layer.
DefaultLayerFn defaultLayer = nullptr;
}  // namespace

void setDefaultLayer(DefaultLayerFn fn) { defaultLayer = fn; }

namespace {
template <typename T>
std::shared_ptr<T> place(Group* parent, std::shared_ptr<T> obj) {
    (parent ? *parent : defaultLayer()).insert(obj);
    return obj;
}
}  // namespace

GroupPtr newGroup(Group* parent) { return place(parent, std::make_shared<Group>()); }

ContainerPtr newContainer(Group* parent, float w, float h) { return place(parent, std::make_shared<Container>(w, h)); }

std::shared_ptr<RectShape> newRect(Group* parent, float x, float y, float w, float h) {
    auto r = place(parent, std::make_shared<RectShape>(w, h));
    r->x = x;
    r->y = y;
    return r;
}

std::shared_ptr<RoundedRect> newRoundedRect(Group* parent, float x, float y, float w, float h, float radius) {
    auto r = place(parent, std::make_shared<RoundedRect>(w, h, radius));
    r->x = x;
    r->y = y;
    return r;
}

std::shared_ptr<Circle> newCircle(Group* parent, float x, float y, float radius) {
    auto c = place(parent, std::make_shared<Circle>(radius));
    c->x = x;
    c->y = y;
    return c;
}

std::shared_ptr<Line> newLine(Group* parent, float x1, float y1, float x2, float y2) {
    auto l = place(parent, std::make_shared<Line>());
    l->x = x1;
    l->y = y1;
    // Points are relative to the line's own position: from (10, 20) to (40, 60) it sits at (10,
    // 20) with points (0, 0) and (30, 40). Moving x and y later moves the whole line.
    l->points = {{0, 0}, {x2 - x1, y2 - y1}};
    return l;
}

std::shared_ptr<Polygon> newPolygon(Group* parent, float x, float y, std::vector<Vec2> vertices) {
    auto p = place(parent, std::make_shared<Polygon>(std::move(vertices)));
    p->x = x;
    p->y = y;
    return p;
}

std::shared_ptr<Image> newImage(Group* parent, const std::string& path, float x, float y, float w, float h) {
    // One missing side is enough to replace both: w = 100 with h = 0 gives the natural size, not a
    // picture scaled to a width of 100.
    if (w <= 0 || h <= 0) {
        ImageSize s = imageFileSize(path);
        w = float(s.w);
        h = float(s.h);
    }
    auto img = place(parent, std::make_shared<Image>(path, w, h));
    img->x = x;
    img->y = y;
    return img;
}

std::shared_ptr<Sprite> newSprite(Group* parent, ImageSheet sheet, std::vector<SpriteSequence> sequences) {
    return place(parent, std::make_shared<Sprite>(std::move(sheet), std::move(sequences)));
}

std::shared_ptr<Text> newText(Group* parent, const std::string& text, float x, float y, const std::string& font,
                              float size, float width, TextAlign align) {
    auto t = place(parent, std::make_shared<Text>(text, font, size, width, align));
    t->x = x;
    t->y = y;
    return t;
}

}  // namespace eng
