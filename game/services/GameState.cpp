/*
 * Keeps one GameState, built on first use; a reset assigns over that same object, so references
 * taken from G() stay valid.
 */
#include "services/GameState.h"

namespace game {

namespace {
GameState& instance() {
    static GameState s;
    return s;
}
}  // namespace

GameState& G() { return instance(); }

void resetGameState() { instance() = GameState{}; }

}  // namespace game
