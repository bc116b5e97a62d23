#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Object.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"

namespace eng {

// Factories. A null parent puts the object on the overlay layer, above every scene.
GroupPtr newGroup(Group* parent = nullptr);
ContainerPtr newContainer(Group* parent, float w, float h);
std::shared_ptr<RectShape> newRect(Group* parent, float x, float y, float w, float h);
std::shared_ptr<RoundedRect> newRoundedRect(Group* parent, float x, float y, float w, float h, float radius);
std::shared_ptr<Circle> newCircle(Group* parent, float x, float y, float radius);
std::shared_ptr<Line> newLine(Group* parent, float x1, float y1, float x2, float y2);
std::shared_ptr<Polygon> newPolygon(Group* parent, float x, float y, std::vector<Vec2> vertices);
// w, h <= 0 draws the picture at its natural size.
std::shared_ptr<Image> newImage(Group* parent, const std::string& path, float x, float y, float w = 0, float h = 0);
std::shared_ptr<Sprite> newSprite(Group* parent, ImageSheet sheet, std::vector<SpriteSequence> sequences);
std::shared_ptr<Text> newText(Group* parent, const std::string& text, float x, float y, const std::string& font,
                              float size, float width = 0, TextAlign align = TextAlign::Left);

// Where a null parent puts a new object; the app points it at its overlay layer.
using DefaultLayerFn = Group& (*)();
void setDefaultLayer(DefaultLayerFn fn);

template <typename G>
Group* parentOf(const std::shared_ptr<G>& g) {
    return g.get();
}

}  // namespace eng

// Usage:
//     auto card = eng::newGroup(view);
//     auto back = eng::newRoundedRect(card.get(), 0, 0, 200, 120, 12);
//     back->fillColor = {1, 1, 1, 1};
//     auto label = eng::newText(card.get(), "Hello", 0, 0, eng::Paths::systemFont, 30);
//     card->x = 320;
