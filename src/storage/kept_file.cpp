// How a kept file is written, and why: see kept_file.h. In short, a name is
// only ever resolved inside one folder descriptor, with O_NOFOLLOW, and every
// file written is either new (O_EXCL) or checked through its own descriptor
// before a byte of it changes.

#include "storage/kept_file.h"

#include "core/game_folder.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessolo {

namespace {

KeptFileStepHook stepHook = nullptr;

void reached(KeptFileStep step, const QByteArray& name)
{
    if (stepHook)
        stepHook(step, name);
}

KeptFileResult failure(KeptFileFailure why, int error = 0)
{
    return {why, error};
}

// What a refusal of the system means for the player.
KeptFileResult fromError(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return failure(KeptFileFailure::DiskFull, error);
    case EACCES:
    case EPERM:
    case EROFS:
        return failure(KeptFileFailure::NotAllowed, error);
    case ELOOP:
    case EISDIR:
    case ENXIO:  // a pipe with no reader
    case ENOTDIR:
        return failure(KeptFileFailure::NotAFile, error);
    default:
        return failure(KeptFileFailure::Failed, error);
    }
}

bool isBareName(const QByteArray& name)
{
    return !name.isEmpty() && !name.contains('/') && name != "." && name != ".." && !name.contains('\0');
}

bool writeAllAt(int fd, const QByteArray& bytes, bool positioned)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    off_t at = 0;
    while (left > 0) {
        const ssize_t n = positioned ? ::pwrite(fd, data, static_cast<size_t>(left), at)
                                     : ::write(fd, data, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        data += n;
        left -= n;
        at += n;
    }
    return true;
}

// A file system that cannot sync says so with EINVAL: there is nothing to wait for.
bool synced(int fd)
{
    return ::fsync(fd) == 0 || errno == EINVAL;
}

QByteArray temporaryName(const QByteArray& name)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray tail(6, 'x');
    for (char& c : tail)
        c = kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters - 1))];
    return name + ".new-" + tail;
}

// Opened without waiting and without following a link, whatever stands there.
constexpr int kNoSurprise = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

}  // namespace

KeptFolder::Identity KeptFolder::identityOf(const struct stat& info)
{
    return {info.st_dev, info.st_ino, info.st_ctim.tv_sec, info.st_ctim.tv_nsec};
}

void setKeptFileStepHook(KeptFileStepHook hook)
{
    stepHook = hook;
}

KeptFolder::KeptFolder(const QString& folder)
{
    // A game with no folder of its own keeps nothing, and writes nothing
    // into the folder it reads its defaults from.
    if (folder.isEmpty() && !savedFilesKept()) {
        opened_ = failure(KeptFileFailure::NothingKept);
        return;
    }
    QByteArray path = folder.isEmpty() ? QByteArray(".") : QFile::encodeName(folder);
    // A slash at the end would follow a link in the folder's place.
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    fd_ = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd_ < 0) {
        const int error = errno;
        opened_ = error == ENOENT || error == ELOOP || error == ENOTDIR ? failure(KeptFileFailure::NoFolder, error)
                                                                        : fromError(error);
        return;
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        opened_ = fromError(errno);
        ::close(fd_);
        fd_ = -1;
        return;
    }
    folderOwner_ = info.st_uid;
}

KeptFolder::~KeptFolder()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::optional<QByteArray> KeptFolder::read(const QString& name, qint64 limit, bool* isFile)
{
    if (isFile)
        *isFile = false;
    const QByteArray bare = QFile::encodeName(name);
    if (fd_ < 0 || !isBareName(bare))
        return std::nullopt;
    const int fd = ::openat(fd_, bare.constData(), O_RDONLY | kNoSurprise);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    read_.insert(bare, identityOf(info));
    if (isFile)
        *isFile = true;
    QByteArray bytes;
    bool ok = info.st_size <= limit;
    char buffer[16 * 1024];
    while (ok) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        bytes.append(buffer, n);
        // A file that grows while it is read is read no further than the limit.
        ok = bytes.size() <= limit;
    }
    ::close(fd);
    if (!ok)
        return std::nullopt;
    return bytes;
}

KeptFileResult KeptFolder::write(const QString& name, const QByteArray& bytes, OldFile old)
{
    if (fd_ < 0)
        return opened_;
    const QByteArray bare = QFile::encodeName(name);
    if (!isBareName(bare))
        return failure(KeptFileFailure::Failed, EINVAL);

    struct stat info {};
    bool there = false;
    if (::fstatat(fd_, bare.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISREG(info.st_mode))
            return failure(KeptFileFailure::NotAFile);
        there = true;
    } else if (errno != ENOENT) {
        return fromError(errno);
    }
    if (there && old == OldFile::Keep)
        return failure(KeptFileFailure::NotAFile, EEXIST);
    const Identity looked = there ? identityOf(info) : Identity{};
    // The file a read before this write saw is the only one it may replace.
    const auto seen = read_.constFind(bare);
    if (there && seen != read_.constEnd() && *seen != looked)
        return failure(KeptFileFailure::NotAFile);
    const mode_t mode = there ? (info.st_mode & 07777) : 0;
    reached(KeptFileStep::Looked, bare);

    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 8; ++attempt) {
        temporary = temporaryName(bare);
        fd = ::openat(fd_, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | kNoSurprise, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int error = errno;
        // A folder that takes no new file (one shared with another player,
        // say) may still hold the file, writable: it is written in place.
        if ((error == EACCES || error == EPERM || error == EROFS) && there && old == OldFile::Replace)
            return writeInPlace(bare, bytes, looked);
        return fromError(error);
    }
    // A replaced file keeps who may read it, as it was.
    if (there)
        ::fchmod(fd, mode);
    const bool written = writeAllAt(fd, bytes, false) && synced(fd);
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    const auto drop = [&](KeptFileResult result) {
        ::unlinkat(fd_, temporary.constData(), 0);
        return result;
    };
    if (!written || !closed)
        return drop(fromError(written ? errno : writeError));
    reached(KeptFileStep::Written, bare);

    // Looked at again: whatever came in the file's place meanwhile is left
    // alone (a rename would only replace a link, but the link stays the
    // other user's, as does any other file).
    struct stat now {};
    const bool stillThere = ::fstatat(fd_, bare.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0;
    if (!stillThere && errno != ENOENT)
        return drop(fromError(errno));
    if (stillThere != there || (there && (!S_ISREG(now.st_mode) || identityOf(now) != looked)))
        return drop(failure(KeptFileFailure::NotAFile));
    if (there && old == OldFile::KeepAside && !keepAside(bare, looked))
        return drop(failure(KeptFileFailure::Failed, errno));
    const unsigned int renaming = old == OldFile::Keep ? RENAME_NOREPLACE : 0;
    if (::renameat2(fd_, temporary.constData(), fd_, bare.constData(), renaming) != 0)
        return drop(fromError(errno));
    read_.remove(bare);
    synced(fd_);  // the new name reaches the disk with the folder
    return {};
}

KeptFileResult KeptFolder::writeInPlace(const QByteArray& name, const QByteArray& bytes, const Identity& looked)
{
    // No O_TRUNC: nothing changes before the descriptor shows what it holds.
    const int fd = ::openat(fd_, name.constData(), O_WRONLY | kNoSurprise);
    if (fd < 0)
        return fromError(errno);
    const auto done = [fd](KeptFileResult result) {
        ::close(fd);
        return result;
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return done(fromError(errno));
    // A plain file, the very one looked at, with no other name (a hard link
    // would reach a file elsewhere)...
    if (!S_ISREG(info.st_mode) || identityOf(info) != looked || info.st_nlink != 1)
        return done(failure(KeptFileFailure::NotAFile));
    // ...and the player's own, or in the player's own folder: another user's
    // file is that user's to write.
    const uid_t player = ::geteuid();
    if (info.st_uid != player && folderOwner_ != player)
        return done(failure(KeptFileFailure::NotAllowed, EPERM));
    if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        return done(fromError(errno));
    // Written over the old bytes first and cut to length after: a file no
    // longer than the old one needs no new room on the disk.
    if (!writeAllAt(fd, bytes, true) || ::ftruncate(fd, bytes.size()) != 0 || !synced(fd))
        return done(fromError(errno));
    read_.remove(name);
    return done({});
}

// Keeps the file `source` holds under the name `to`, where nothing stands or
// an earlier copy (a plain file) does. A hard link keeps the very file,
// however large, without reading it.
bool KeptFolder::keepAs(int source, const QByteArray& to)
{
    struct stat there {};
    if (::fstatat(fd_, to.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISREG(there.st_mode) || ::unlinkat(fd_, to.constData(), 0) != 0)
            return false;
    } else if (errno != ENOENT) {
        return false;
    }
    // The descriptor's own file, never whatever its name stands for by now.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(source);
    if (::linkat(AT_FDCWD, self.constData(), fd_, to.constData(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    // No hard link here (another file system, no /proc): a copy of the bytes.
    const int copy = ::openat(fd_, to.constData(), O_WRONLY | O_CREAT | O_EXCL | kNoSurprise, 0600);
    if (copy < 0)
        return false;
    bool ok = true;
    char buffer[64 * 1024];
    for (off_t at = 0; ok;) {
        const ssize_t n = ::pread(source, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        ok = writeAllAt(copy, QByteArray::fromRawData(buffer, n), false);
        at += n;
    }
    ok = ok && synced(copy);
    if (::close(copy) != 0)
        ok = false;
    if (!ok)
        ::unlinkat(fd_, to.constData(), 0);
    return ok;
}

// Keeps the file looked at under its name with kDamagedSuffix, replacing an
// earlier copy. Where something else stands in that place (a folder, a pipe,
// a link) or it cannot be replaced, the copy takes the first of the names
// with a number after the suffix that can hold it: the bytes are kept all
// the same, and what stands there is left alone.
bool KeptFolder::keepAside(const QByteArray& name, const Identity& looked)
{
    const int source = ::openat(fd_, name.constData(), O_RDONLY | kNoSurprise);
    if (source < 0)
        return false;
    struct stat info {};
    bool kept = false;
    if (::fstat(source, &info) == 0 && S_ISREG(info.st_mode) && identityOf(info) == looked) {
        const QByteArray damaged = name + kDamagedSuffix;
        kept = keepAs(source, damaged);
        for (int n = 1; !kept && n <= kMaxDamagedNumber; ++n)
            kept = keepAs(source, damaged + '.' + QByteArray::number(n));
    }
    ::close(source);
    return kept;
}

int KeptFolder::openLock(const QString& name) const
{
    const QByteArray bare = QFile::encodeName(name);
    if (fd_ < 0 || !isBareName(bare))
        return -1;
    // Looked at first, so that nothing but a plain file is ever opened (a
    // device opened for writing may act on it)...
    struct stat info {};
    if (::fstatat(fd_, bare.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 ? !S_ISREG(info.st_mode) : errno != ENOENT)
        return -1;
    // ...and opened without waiting or following a link, and looked at again.
    const int fd = ::openat(fd_, bare.constData(), O_RDWR | O_CREAT | kNoSurprise, 0644);
    if (fd < 0)
        return -1;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool KeptFolder::isAt(int fd, const QString& name) const
{
    struct stat open {};
    struct stat named {};
    return fd_ >= 0 && ::fstat(fd, &open) == 0
           && ::fstatat(fd_, QFile::encodeName(name).constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
           && open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

void KeptFolder::removeIfAt(int fd, const QString& name) const
{
    if (isAt(fd, name))
        ::unlinkat(fd_, QFile::encodeName(name).constData(), 0);
}

KeptFileResult writeKeptFile(const QString& folder, const QString& name, const QByteArray& bytes)
{
    KeptFolder kept(folder);
    return kept.write(name, bytes);
}

bool seedKeptFile(const QString& folder, const QString& name, const QByteArray& bytes)
{
    KeptFolder kept(folder);
    return kept.write(name, bytes, KeptFolder::OldFile::Keep).ok();
}

}  // namespace tessolo
