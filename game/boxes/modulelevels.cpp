#include "boxes/modulelevels.h"

#include "boxes/Box.h"

namespace game {

namespace {
// After yes the level stays held until it has left.
const ConfirmBox::Form kForm = {"Επιλογή πίστας;", "Level select?", "Level select R?", &GameState::backtoLevels, false};
}  // namespace

void tolevelsbox() { boxes::open<ConfirmBox>(kForm); }

}  // namespace game
