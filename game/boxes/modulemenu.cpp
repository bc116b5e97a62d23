/*
 * Opens the shared ConfirmBox with a constant form, which outlives the reference the box keeps.
 */
#include "boxes/modulemenu.h"

#include "boxes/Box.h"

namespace game {

namespace {
const ConfirmBox::Form kForm = {"Επιστροφή στο μενού;", "Back to menu?", "Back to menu R?", &GameState::backtoMenu,
                                true};
}

void tomenubox() { boxes::open<ConfirmBox>(kForm); }

}  // namespace game
