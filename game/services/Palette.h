#pragma once
#include "engine/core/Types.h"

// Every colour the game draws with, by what it is for.
namespace game::palette {

inline constexpr eng::Color red{1, 0, 0, 1};    // warnings, counts, outlined buttons
inline constexpr eng::Color blue{0, 0, 1, 1};   // titles and task lines
inline constexpr eng::Color white{1, 1, 1, 1};  // backgrounds and labels on pictures
inline constexpr eng::Color black{0, 0, 0, 1};
inline constexpr eng::Color darkGreen{0, 0.5f, 0, 1};     // a pressed outlined button's label
inline constexpr eng::Color lightBlue{0.8f, 0.8f, 1, 1};  // a pressed outlined button's stroke
inline constexpr eng::Color skyBlue{0, 0.3f, 1, 1};       // the menu's line about the social pages
inline constexpr eng::Color green{0.2f, 1, 0.2f, 1};      // the consent screen's yes
inline constexpr eng::Color coral{1, 0.2f, 0.2f, 1};      // the consent screen's pressed link
inline constexpr eng::Color orange{1, 0.4f, 0, 1};
inline constexpr eng::Color pink{1, 0.1f, 0.7f, 1};
inline constexpr eng::Color deepPink{1, 0.08f, 0.8f, 1};  // the pink rectangles of levels 78 and 85
inline constexpr eng::Color magenta{1, 0, 1, 1};      // level 51's ">"
inline constexpr eng::Color darkRed{0.5f, 0, 0, 1};   // the signs and hidden figures of sums
inline constexpr eng::Color brightGreen{0, 1, 0, 1};  // the word keypad's field and CHECK; tints
inline constexpr eng::Color midGreen{0, 0.7f, 0, 1};
inline constexpr eng::Color yellow{1, 1, 0, 1};

// The same colour at another opacity.
constexpr eng::Color faded(eng::Color c, float alpha) {
    c.a = alpha;
    return c;
}
// Nearly transparent, yet an object at this alpha still takes touches (at 0 it takes none).
inline constexpr float touchableAlpha = 0.01f;

}  // namespace game::palette
