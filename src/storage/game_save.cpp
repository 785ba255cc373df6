#include "storage/game_save.h"

#include "storage/graded_times.h"
#include "storage/saved_files.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <cerrno>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

namespace tessolo {

namespace {

// How often a save looks again whether the lock is free.
constexpr int kLockPollMilliseconds = 2;

void pause(qint64 milliseconds)
{
    const timespec pause{0, static_cast<long>(milliseconds) * 1000000L};
    ::nanosleep(&pause, nullptr);
}

const QString& lockName()
{
    static const QString name = QString::fromLatin1(kSaveLockFile);
    return name;
}

}  // namespace

SaveLock::SaveLock(const QString& folder, int waitMilliseconds)
    : own_(std::make_unique<KeptFolder>(folder)), folder_(*own_)
{
    take(waitMilliseconds);
}

SaveLock::SaveLock(const KeptFolder& folder, int waitMilliseconds) : folder_(folder)
{
    take(waitMilliseconds);
}

void SaveLock::take(int waitMilliseconds)
{
    const QDeadlineTimer deadline(waitMilliseconds);
    for (;;) {
        const int fd = folder_.openLock(lockName());
        if (fd < 0)
            return;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // The copy that let go of it removes the file: the lock counts
            // only on the file the name still stands for.
            if (folder_.isAt(fd, lockName())) {
                fd_ = fd;
                return;
            }
        } else if (errno != EWOULDBLOCK && errno != EINTR) {
            ::close(fd);  // a file system that keeps no locks
            return;
        }
        ::close(fd);
        if (deadline.hasExpired())
            return;
        pause(std::min<qint64>(kLockPollMilliseconds, deadline.remainingTime()));
    }
}

SaveLock::~SaveLock()
{
    if (fd_ < 0)
        return;
    // Removed while still held, so that no copy ever locks a file that is gone.
    folder_.removeIfAt(fd_, lockName());
    ::close(fd_);
}

SavedFilesResult saveGame(GameState& state, TimesMerge merge, const QString& folder, int lockWaitMilliseconds)
{
    // One folder descriptor for the lock, the reads and the writes: a game
    // with no folder of its own opens none and writes nothing.
    KeptFolder kept(folder);
    if (!kept.opened())
        return {kept.opened()};
    const SaveLock lock(kept, lockWaitMilliseconds);

    GameState saved = state;
    FastestTimes onDisk;
    if (merge.levels && readFastestTimes(onDisk, kept))
        saved.times = merge.levels(onDisk, state.timesOnDisk, state.times);
    const SavedFilesResult written = writeSavedFiles(saved, kept);
    if (!written)
        return written;
    state.times = saved.times;
    state.timesOnDisk = saved.times;

    if (state.graded == state.gradedOnDisk)
        return written;
    if (merge.graded)
        if (const std::optional<GradedTimes> gradedOnDisk = readGradedTimes(kept))
            saved.graded = merge.graded(*gradedOnDisk, state.gradedOnDisk, state.graded);
    const KeptFileResult gradedWritten = writeGradedTimes(saved.graded, kept);
    if (!gradedWritten)
        return {gradedWritten, true};
    state.graded = saved.graded;
    state.gradedOnDisk = saved.graded;
    return written;
}

}  // namespace tessolo
