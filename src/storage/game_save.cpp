#include "storage/game_save.h"

#include "core/game_file_check.h"
#include "core/game_folder.h"
#include "storage/saved_files.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace tessolo {

namespace {

// How often a save looks again whether the lock is free.
constexpr int kLockPollMilliseconds = 2;

bool sameFile(int fd, const QByteArray& name)
{
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::lstat(name.constData(), &named) == 0 && open.st_dev == named.st_dev
           && open.st_ino == named.st_ino;
}

void pause(qint64 milliseconds)
{
    const timespec pause{0, static_cast<long>(milliseconds) * 1000000L};
    ::nanosleep(&pause, nullptr);
}

}  // namespace

SaveLock::SaveLock(const QString& folder, int waitMilliseconds)
{
    const QString lockName = QString::fromLatin1(kSaveLockFile);
    name_ = QFile::encodeName(folder.isEmpty() ? lockName : QDir(folder).filePath(lockName));
    const QDeadlineTimer deadline(waitMilliseconds);
    for (;;) {
        const int fd = openLockFile(QFile::decodeName(name_));
        if (fd < 0)
            return;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // The copy that let go of it removes the file: the lock counts
            // only on the file the name still stands for.
            if (sameFile(fd, name_)) {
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
    if (sameFile(fd_, name_))
        ::unlink(name_.constData());
    ::close(fd_);
}

bool saveGame(GameState& state, TablesMerge merge, const QString& folder, int lockWaitMilliseconds)
{
    // A game with no folder of its own keeps nothing, and writes nothing
    // (not even the lock) into the folder it reads its defaults from.
    if (folder.isEmpty() && !savedFilesKept())
        return false;
    const SaveLock lock(folder, lockWaitMilliseconds);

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
