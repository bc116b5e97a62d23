#pragma once
#include <memory>

#include "engine/display/Display.h"

namespace game {

// What every screen shares for one run; never stored. Start values are set by start-up.
struct GameState {
    // Content width and height (`_W`, `_H`; a leading underscore and capital is reserved in C++).
    float W = 640, H = 960;
    int maxLevels = 115;

    bool gameActive = true;
    bool cangoNext = false;
    bool backtoMenu = false;
    bool backtoLevels = false;
    bool resetthelevel = false;

    int coinsstackedG = 0;
    // The hearts counter: the invisible anchor over the help button and the number drawn on it.
    // The anchor's start value is "the number 0" (no level built yet): positioncoinsIsZero.
    std::shared_ptr<eng::DisplayObject> positioncoins;
    bool positioncoinsIsZero = true;
    std::shared_ptr<eng::Text> screencoins;

    bool memhide = false;
    bool soundtrick = false;
    bool musictrick = false;
    int hiddenbutton = 0;

    // True while a level's hearts counter exists (the anchor is a level's, not none or 0).
    bool heartsCounterShown() const { return positioncoins && !positioncoinsIsZero; }
};

GameState& G();
// Back to the start values (start-up; tests).
void resetGameState();

}  // namespace game
