#pragma once
// Two copies of the game in one folder each hold the tables they read at the
// start. A save must not drop what the other copy saved meanwhile: the times
// this run recorded are entered into the tables as they stand on disk, by
// the same rule that entered them in memory.

#include "core/game_state.h"

namespace tessolo {

// The tables to save: `onDisk` with what changed from `lastSaved` (the tables
// as this run last read or wrote them) to `now` (its tables in memory).
// - A time in `now` that `lastSaved` did not hold, with its name, is one this
//   run recorded: it enters `onDisk` by insertFastestTime, the slowest first,
//   so that times recorded in turn keep their order.
// - A time both hold under another name is the same entry, renamed since
//   the last save: the entry of that time and old name on disk takes the new
//   name, rather than the time entering twice.
// - Whatever `onDisk` holds that this run never saw stays.
// Slots past rank 5 are left as they are in `now`.
FastestTimes mergeFastestTimes(const FastestTimes& onDisk, const FastestTimes& lastSaved, const FastestTimes& now);

// The same for graded puzzles' tables (entered by enterGradedTime); a table
// this run made enters the tables on disk whole, time by time.
GradedTimes mergeGradedTimes(const GradedTimes& onDisk, const GradedTimes& lastSaved, const GradedTimes& now);

}  // namespace tessolo
