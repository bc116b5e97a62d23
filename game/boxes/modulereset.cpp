/*
 * Opens the shared ConfirmBox with a constant form; either answer goes through
 * boxes::giveBackActive.
 */
#include "boxes/modulereset.h"

#include "boxes/Box.h"

namespace game {

namespace {
const ConfirmBox::Form kForm = {"Επανεκκίνηση πίστας;", "Level reset?", "Level reset R?", &GameState::resetthelevel,
                                true};
}

void toresetbox() { boxes::open<ConfirmBox>(kForm); }

}  // namespace game
