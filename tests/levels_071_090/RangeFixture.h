#pragma once
// The level fixture, plus what these levels' tests share: the task line and the measured
// place of one of its words.
#include <string>

#include "levels_b/LevelFixture.h"

namespace l71 {

class RangeFixture : public lb::LevelFixture {
protected:
    // The task line: the blue text of size 40 under the title.
    static std::shared_ptr<eng::Text> taskLine() {
        return std::static_pointer_cast<eng::Text>(find([](eng::DisplayObject& d) {
            auto* t = dynamic_cast<eng::Text*>(&d);
            return t && t->size() == 40 && t->fillColor == eng::Color{0, 0, 1, 1} && t->y < 400;
        }));
    }
    // Where a word of the task line is drawn: from its first to its last letter across, and
    // the font size's height about the middle of its line.
    static eng::Rect2 wordBox(const eng::Text& t, const std::string& word) {
        const auto b = t.contentBounds();
        for (size_t i = 0; i < t.lines().size(); ++i) {
            const auto at = t.lines()[i].find(word);
            if (at == std::string::npos) continue;
            const float mid = b.yMin + t.lineHeight() * (float(i) + 0.5f);
            return {b.xMin + t.charX(i, at), mid - t.size() / 2, b.xMin + t.charX(i, at + word.size()),
                    mid + t.size() / 2};
        }
        ADD_FAILURE() << "no word " << word << " in " << t.text();
        return {};
    }
    // A word's glyphs may stand a unit or two inside their advance on either side.
    static bool covers(const eng::Rect2& area, const eng::Rect2& word, float bearing = 2) {
        return area.xMin <= word.xMin + bearing && area.xMax >= word.xMax - bearing && area.yMin <= word.yMin &&
               area.yMax >= word.yMax;
    }
    static eng::Vec2 mid(const eng::Rect2& r) { return {(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2}; }
    void tapAt(eng::Vec2 p) { tap(p.x, p.y); }
};

}  // namespace l71
