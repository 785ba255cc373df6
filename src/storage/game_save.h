#pragma once
// What a board's "Exit" saves: the options as they are, and the fastest
// times merged with what another copy of the game in the same folder may
// have saved since this one read the files.

#include "core/game_state.h"

#include <QString>

namespace tessolo {

// The lock file beside the saved files, held while they are read and written.
inline constexpr char kSaveLockFile[] = "tessolo.lock";

// How the times this run recorded enter the tables as they are on disk:
// the tables on disk, the tables as this run last read or wrote them, and
// its tables now give the tables to save (fastest/fastest_merge.h, by the
// rule that entered the times in memory).
using TablesMerge = FastestTimes (*)(const FastestTimes& onDisk, const FastestTimes& lastSaved,
                                     const FastestTimes& now);

// Saves `state` into `folder` under the lock: "lastgame.inf" from the options
// in memory, "highscore.inf" from the tables on disk with the times this run
// recorded entered into them by `merge`; where the tables on disk cannot be
// read (missing or damaged), from the tables in memory. Once both are
// written, memory holds the tables saved. Without the lock (a folder that
// takes no new file, or another copy holding it far longer than a save takes)
// the save goes ahead all the same. A game that plays with no folder of its
// own (core/game_folder.h, savedFilesKept) saves nothing into the working
// folder. Returns whether both were written.
bool saveGame(GameState& state, TablesMerge merge, const QString& folder = QString());

}  // namespace tessolo
