#pragma once

namespace game {

// The hearts counter of the level on screen: `positioncoins`, an invisible anchor over the
// help button, and `screencoins`, the white number drawn 35 units left of its centre. Both
// lie on the overlay layer, outside the level's view and its effect.
void buildHeartsCounter(float x, float y, float w, float h, int hearts);
void showHeartsCounter();
void removeHeartsCounter();
// The one redraw rule for every writer of the hearts: only while a level's counter exists,
// the number is made anew showing `coinsstackedG`.
void redrawHeartsCounter();

}  // namespace game
