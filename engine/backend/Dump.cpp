/*
 * Writes the display tree as text for tests and scripts to read. dumpTree goes through the three
 * layers of the stage, and walk recurses from each of their children, handing down the alpha and
 * visibility gathered so far and appending to one shared string. A parent's line therefore comes
 * directly before those of its descendants.
 */
#include "engine/backend/Dump.h"

#include <algorithm>
#include <cstdio>

#include "engine/app/App.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"

namespace eng {

// Keeps a text on one line and inside its quotes. The backslash is escaped too, so that a typed \n
// and a real line break stay distinct.
std::string escapeText(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            default: out += c;
        }
    }
    return out;
}

namespace {
std::string fmt(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", double(v));
    std::string s = buf;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    // -0.04 is printed as "-0.0" and cut to "-0"; without this, equal positions could differ in
    // the dump.
    if (s == "-0") s = "0";
    return s;
}

// #rrggbb of the fill of shapes and texts (what a tester tells coloured cells and lit
// buttons apart by); nothing for groups, pictures and lines.
std::string fillOf(const DisplayObject& o) {
    switch (o.kind()) {
        case Kind::Rect:
        case Kind::RoundedRect:
        case Kind::Circle:
        case Kind::Polygon:
        case Kind::Text: break;
        default: return {};
    }
    // The clamp keeps every channel at two hex digits; 0.5 gives 128, written 80.
    auto channel = [](float c) { return int(std::clamp(c, 0.f, 1.f) * 255.f + 0.5f); };
    char buf[16];
    std::snprintf(buf, sizeof buf, " fill=#%02x%02x%02x", channel(o.fillColor.r), channel(o.fillColor.g),
                  channel(o.fillColor.b));
    return buf;
}

void walk(const DisplayObject& o, int depth, float parentAlpha, bool parentVisible, std::string& out) {
    bool visible = parentVisible && o.isVisible;
    // Alphas multiply down the tree: 0.5 inside 0.5 gives 0.25. A hidden parent brings 0 to
    // everything below it, whatever the children's own flags say.
    float alpha = visible ? parentAlpha * o.alpha : 0.f;
    Rect2 b = o.contentBounds();
    std::string line = std::to_string(depth) + " " + o.typeName() + " x=" + fmt((b.xMin + b.xMax) / 2) +
                       " y=" + fmt((b.yMin + b.yMax) / 2) + " w=" + fmt(b.width()) + " h=" + fmt(b.height());
    char a[32];
    std::snprintf(a, sizeof a, "%.2f", double(alpha));
    line += std::string(" alpha=") + a;
    line += std::string(" touch=") + (o.hasTouchListener() || o.hasTapListener() ? "1" : "0");
    if (!o.id.empty()) line += " id=" + o.id;
    if (o.kind() == Kind::Image) line += " image=" + static_cast<const Image&>(o).path();
    if (o.kind() == Kind::Sprite) line += " image=" + static_cast<const Sprite&>(o).sheet().path;
    line += fillOf(o);
    if (o.kind() == Kind::Text) line += " text=\"" + escapeText(static_cast<const Text&>(o).text()) + "\"";
    out += line + "\n";
    if (auto* g = dynamic_cast<const Group*>(&o))
        for (auto& c : g->children()) walk(*c, depth + 1, alpha, visible, out);
}
}  // namespace

std::string dumpTree() {
    std::string out = "dump begin\n";
    Stage& s = stage();
    // The layers get no line of their own: their children start at depth 0 but still take on the
    // layer's alpha and visibility.
    for (auto* layer : {s.sceneLayer().get(), s.overlay().get(), s.systemLayer().get()})
        for (auto& c : layer->children()) walk(*c, 0, layer->alpha, layer->isVisible, out);
    out += "dump end\n";
    return out;
}

}  // namespace eng
