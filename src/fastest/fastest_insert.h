#pragma once
// Puts a solve time into one fastest-times table at its rank: a level's, or
// a graded puzzle's.

#include "core/game_state.h"

#include <cstdint>

namespace tessolo {

// Inserts time t into table `table` (0..8) of `times`: from slot 4 up to slot 0,
// every slot whose time is 0 or not faster than t moves down one place (slot 4
// into slot 5) and t takes it with an empty name; a tie ranks the new time
// first. Returns whether t entered the table; newrank is then the slot where
// it came to rest, and keeps its value otherwise.
bool insertFastestTime(FastestTimes& times, int table, int16_t t, int16_t& newrank);

// Enters `seconds` into the graded table of `boardsize` and `grade` with an
// empty name, made when there is none: before every time not faster than it
// (a tie ranks the new time first, as in a level's table). Returns its place
// 0..4, or -1 when five faster times fill the table (nothing changes then).
int enterGradedTime(GradedTimes& times, int boardsize, QByteArrayView grade, int16_t seconds);

}  // namespace tessolo
