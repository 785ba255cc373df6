#include "storage/game_save.h"

#include "core/game_folder.h"
#include "storage/saved_files.h"

#include <QDir>
#include <QLockFile>

namespace tessolo {

namespace {

// A save takes milliseconds: a copy that holds the lock longer than this
// has stopped, and the player's times must not wait on it.
constexpr int kLockWaitMilliseconds = 3000;

}  // namespace

bool saveGame(GameState& state, TablesMerge merge, const QString& folder)
{
    // A game with no folder of its own keeps nothing, and writes nothing
    // (not even the lock) into the folder it reads its defaults from.
    if (folder.isEmpty() && !savedFilesKept())
        return false;
    const QString lockName = QString::fromLatin1(kSaveLockFile);
    QLockFile lock(folder.isEmpty() ? lockName : QDir(folder).filePath(lockName));
    lock.tryLock(kLockWaitMilliseconds);

    GameState saved = state;
    FastestTimes onDisk;
    if (merge && readFastestTimes(onDisk, folder))
        saved.times = merge(onDisk, state.timesOnDisk, state.times);
    if (!writeSavedFiles(saved, folder))
        return false;
    state.times = saved.times;
    state.timesOnDisk = saved.times;
    return true;
}

}  // namespace tessolo
