#pragma once
// Puts a solve time into one fastest-times table at its rank.

#include "core/game_state.h"

#include <cstdint>

namespace tessolo {

// Inserts time t into table `table` (0..8) of `times`: from slot 4 up to slot 0,
// every slot whose time is 0 or not faster than t moves down one place (slot 4
// into slot 5) and t takes it with an empty name; a tie ranks the new time
// first. Returns whether t entered the table; newrank is then the slot where
// it came to rest, and keeps its value otherwise.
bool insertFastestTime(FastestTimes& times, int table, int16_t t, int16_t& newrank);

}  // namespace tessolo
