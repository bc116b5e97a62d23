/*
 * Boils a display tree down to one 64-bit number by walking it depth first and stirring each field
 * into a running state. Every object gives its kind and visibility first, then, if it shows, its
 * placing and colours, then what its kind alone has, and a group its children in order.
 * FlatPicture compares these numbers to decide whether its kept pixels still hold.
 */
#include "engine/display/Look.h"

#include <cstring>
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Object.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"

namespace eng {

namespace {

// A 64-bit mix over words: fast, and a collision between two looks is not to be met.
class Mix {
public:
    void add(std::uint64_t v) {
        // The old state is shifted into the new one, so order counts: the same values added in
        // another order give another number.
        h_ ^= v + 0x9e3779b97f4a7c15ull + (h_ << 6) + (h_ >> 2);
        h_ *= 0xff51afd7ed558ccdull;
    }
    void add(float f) {
        std::uint32_t bits = 0;
        // The raw bits are taken, so the smallest change counts; 0 and -0 differ here though they
        // compare equal.
        std::memcpy(&bits, &f, sizeof bits);
        add(std::uint64_t(bits));
    }
    void add(int v) { add(std::uint64_t(std::uint32_t(v))); }
    void add(bool v) { add(std::uint64_t(v ? 1 : 2)); }
    void add(const Color& c) {
        add(c.r);
        add(c.g);
        add(c.b);
        add(c.a);
    }
    void add(const std::string& s) {
        // The length goes first, so that neighbouring strings do not run together and zero bytes
        // in the last word are told from no bytes. A 10-byte string adds 10, one full word and a
        // word of its last 2 bytes.
        add(std::uint64_t(s.size()));
        std::uint64_t w = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            w = (w << 8) | std::uint8_t(s[i]);
            if (i % 8 == 7) {
                add(w);
                w = 0;
            }
        }
        add(w);
    }
    void add(const std::vector<Vec2>& pts) {
        add(std::uint64_t(pts.size()));
        for (const auto& p : pts) {
            add(p.x);
            add(p.y);
        }
    }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 0xcbf29ce484222325ull;
};

bool isGroup(const DisplayObject& o) { return o.kind() == Kind::Group || o.kind() == Kind::Container; }

void addKind(Mix& m, const DisplayObject& o) {
    // The casts below trust kind() to match the real class. A new kind needs its own case, or
    // changes to its special fields will not move the number.
    switch (o.kind()) {
        case Kind::Group: break;  // its size is its children's
        case Kind::Container:
        case Kind::Rect:
        case Kind::Circle:
            m.add(o.width());
            m.add(o.height());
            break;
        case Kind::RoundedRect:
            m.add(o.width());
            m.add(o.height());
            m.add(static_cast<const RoundedRect&>(o).cornerRadius);
            break;
        case Kind::Line: m.add(static_cast<const Line&>(o).points); break;
        case Kind::Polygon: m.add(static_cast<const Polygon&>(o).vertices); break;
        case Kind::Image:
            m.add(o.width());
            m.add(o.height());
            m.add(static_cast<const Image&>(o).path());
            break;
        case Kind::Sprite: {
            const auto& s = static_cast<const Sprite&>(o);
            m.add(o.width());
            m.add(o.height());
            m.add(s.sheet().path);
            m.add(s.sequence());
            m.add(s.frame());
            break;
        }
        case Kind::Text: {
            const auto& t = static_cast<const Text&>(o);
            m.add(t.font());
            m.add(t.size());
            m.add(int(t.align()));
            m.add(t.wrapWidth());
            m.add(t.lineHeight());
            m.add(t.width());
            m.add(t.text());
            break;
        }
    }
}

void addObject(Mix& m, const DisplayObject& o) {
    m.add(int(o.kind()));
    m.add(o.isVisible);
    m.add(o.alpha);
    // Visibility and alpha are already in, so hiding or showing an object moves the number, while
    // changes beneath a hidden one do not.
    if (!o.isVisible || o.alpha <= 0) return;
    m.add(o.x);
    m.add(o.y);
    m.add(o.rotation);
    m.add(o.xScale);
    m.add(o.yScale);
    m.add(o.anchorX);
    m.add(o.anchorY);
    m.add(o.fillColor);
    m.add(o.strokeColor);
    m.add(o.strokeWidth);
    addKind(m, o);
    if (!isGroup(o)) return;
    const auto& kids = static_cast<const Group&>(o).children();
    // The count closes the group, so a child moved out of it reads differently.
    for (const auto& c : kids) addObject(m, *c);
    m.add(std::uint64_t(kids.size()));
}

}  // namespace

// The root's own alpha counts as well, which is why FlatPicture sets it to 1 around this call: a
// fade would otherwise look like a new picture in each frame.
std::uint64_t lookOf(const DisplayObject& root) {
    Mix m;
    addObject(m, root);
    return m.value();
}

}  // namespace eng
