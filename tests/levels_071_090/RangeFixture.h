#pragma once
// The level fixture, plus what these levels' tests share: the measured place of a word of the
// task line.
#include <string>

#include "support/LevelFixture.h"

namespace levels071 {

class RangeFixture : public testsupport::LevelFixture {
protected:
    // Where a word of a text is drawn: from its first to its last letter across, and the font
    // size's height about the middle of its line.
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
};

}  // namespace levels071
