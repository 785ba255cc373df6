#pragma once
// What a board's "Exit" saves: the options as they are, and the fastest
// times merged with what another copy of the game in the same folder may
// have saved since this one read the files.

#include "core/game_state.h"
#include "storage/kept_file.h"
#include "storage/saved_files.h"

#include <QString>

#include <memory>

namespace tessolo {

// The lock file beside the saved files, held while they are read and written.
inline constexpr char kSaveLockFile[] = "tessolo.lock";

// How long a save waits for the lock another copy holds: a little longer
// than that copy's save really takes (2 to 12 ms, at worst some 35 ms on a
// busy disk), so that a copy that hangs holding it never holds up the
// player's Exit.
inline constexpr int kSaveLockWaitMilliseconds = 100;

// The lock two copies of the game playing in one folder take in turn while
// they save. The system holds it for the open file, so a copy that dies or
// is killed lets go of it at once and no lock outlives its copy. Only a plain
// file of that name (or none, then made) can be locked: anything else there
// (a folder, a pipe, a link) means no lock, at once, and so does a folder
// that takes no new file. Given up after `waitMilliseconds`; the lock file
// is removed when let go. Opened inside the save's folder descriptor, never
// by its path.
class SaveLock {
public:
    explicit SaveLock(const KeptFolder& folder, int waitMilliseconds = kSaveLockWaitMilliseconds);
    // In a folder of its own opening (another copy's lock, in tests).
    explicit SaveLock(const QString& folder, int waitMilliseconds = kSaveLockWaitMilliseconds);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    void take(int waitMilliseconds);

    std::unique_ptr<KeptFolder> own_;
    const KeptFolder& folder_;
    int fd_ = -1;
};

// How the times this run recorded enter the tables as they are on disk:
// the tables on disk, the tables as this run last read or wrote them, and
// its tables now give the tables to save (fastest/fastest_merge.h, by the
// rule that entered the times in memory).
using TablesMerge = FastestTimes (*)(const FastestTimes& onDisk, const FastestTimes& lastSaved,
                                     const FastestTimes& now);
using GradedTablesMerge = GradedTimes (*)(const GradedTimes& onDisk, const GradedTimes& lastSaved,
                                          const GradedTimes& now);
// The levels' merge, and the graded puzzles' (without it, their tables in
// memory are saved as they are).
struct TimesMerge {
    TimesMerge(TablesMerge levelTables, GradedTablesMerge gradedTables = nullptr)  // NOLINT: a merge is a TimesMerge
        : levels(levelTables), graded(gradedTables) {}
    TablesMerge levels;
    GradedTablesMerge graded;
};

// Saves `state` into `folder` under the lock: "lastgame.inf" from the options
// in memory, "highscore.inf" from the tables on disk with the times this run
// recorded entered into them by `merge`; where the tables on disk cannot be
// read (missing or damaged), from the tables in memory. Once both are
// written, memory holds the tables saved. Then, only when this run changed
// a graded puzzle's table since it last read or wrote them, "gradedtimes.inf"
// (storage/graded_times.h) the same way: a game that never timed a graded
// puzzle writes no such file. Without the lock (see SaveLock) the save goes
// ahead all the same, `lockWaitMilliseconds` at the latest. A game that
// plays with no folder of its own (core/game_folder.h, savedFilesKept) saves
// nothing into the working folder. Says why when a file was not written,
// and whether the options were.
SavedFilesResult saveGame(GameState& state, TimesMerge merge, const QString& folder = QString(),
                          int lockWaitMilliseconds = kSaveLockWaitMilliseconds);

}  // namespace tessolo
