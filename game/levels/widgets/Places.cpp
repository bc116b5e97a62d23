/*
 * Works out shared positions from the game state's W and H and from live objects, measuring afresh
 * on each call.
 */
#include "levels/widgets/Places.h"

#include <algorithm>
#include <string>

#include "services/GameState.h"

namespace game::widgets {

float contentWidth() { return G().W; }
float contentHeight() { return G().H; }

float halfLineBelow(const eng::DisplayObject& line) { return line.y + line.height(); }

std::optional<BlankRun> blankRunIn(const eng::Text& t) {
    if (t.lines().empty()) return std::nullopt;
    const std::string& line = t.lines().front();
    const size_t from = line.find("  ");
    if (from == std::string::npos) return std::nullopt;
    // When only blanks follow, the search returns npos and min cuts it to the line's length. For
    // "ab   cd", `from` is 2 and `to` is 5, so the run's width is divided by 3.
    const size_t to = std::min(line.find_first_not_of(' ', from), line.size());
    const float edge = t.contentBounds().xMin;
    const float left = edge + t.charX(0, from), right = edge + t.charX(0, to);
    return BlankRun{left, right, (right - left) / float(to - from)};
}

// Four screen heights to the right: beyond any letterbox a window can show.
void moveOffScreen(eng::DisplayObject& obj) { obj.x = 4 * contentHeight(); }

}  // namespace game::widgets
