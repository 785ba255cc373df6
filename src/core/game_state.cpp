/*
 * Holds the shared record in a function-local static, built on first call.
 */
#include "core/game_state.h"

namespace tessolo {

GameState& gameState()
{
    static GameState state;
    return state;
}

}  // namespace tessolo
