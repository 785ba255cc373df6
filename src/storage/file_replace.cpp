#include "storage/file_replace.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessolo {

namespace {

enum class Place { Missing, PlainFile, Other };

// What stands at `name` itself, a symbolic link not followed.
Place placeOf(const QByteArray& name)
{
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0)
        return errno == ENOENT ? Place::Missing : Place::Other;
    return S_ISREG(info.st_mode) ? Place::PlainFile : Place::Other;
}

bool writeAll(int fd, const char* data, ssize_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

// A copy of the bytes, for a file system without hard links.
bool copyBytes(const QByteArray& from, const QByteArray& to)
{
    const int source = ::open(from.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (source < 0)
        return false;
    struct stat info {};
    const int copy = ::fstat(source, &info) == 0 && S_ISREG(info.st_mode)
                         ? ::open(to.constData(), O_WRONLY | O_CLOEXEC | O_CREAT | O_EXCL, 0600)
                         : -1;
    bool ok = copy >= 0;
    char buffer[64 * 1024];
    while (ok) {
        const ssize_t n = ::read(source, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        ok = writeAll(copy, buffer, n);
    }
    ok = ok && ::fsync(copy) == 0;
    if (copy >= 0 && ::close(copy) != 0)
        ok = false;
    ::close(source);
    if (!ok && copy >= 0)
        ::unlink(to.constData());
    return ok;
}

// Keeps the file at `from` as it is under the name `to`, where nothing stands
// or an earlier copy (a plain file) does. A hard link keeps the very file,
// however large, without reading it.
bool keepAs(const QByteArray& from, const QByteArray& to)
{
    const Place place = placeOf(to);
    if (place == Place::Other || (place == Place::PlainFile && ::unlink(to.constData()) != 0))
        return false;
    if (::link(from.constData(), to.constData()) == 0)
        return true;
    return errno != EEXIST && copyBytes(from, to);
}

// Keeps the file at `path` as it is under its name with kDamagedSuffix,
// replacing an earlier copy. Where something else stands in that place (a
// folder, a pipe, a link) or it cannot be replaced, the copy takes the first
// of the names with a number after the suffix that can hold it: the bytes
// are kept all the same, and what stands there is left alone.
bool keepAside(const QString& path)
{
    const QByteArray from = QFile::encodeName(path);
    const QByteArray damaged = from + kDamagedSuffix;
    if (keepAs(from, damaged))
        return true;
    for (int n = 1; n <= kMaxDamagedNumber; ++n) {
        if (keepAs(from, damaged + '.' + QByteArray::number(n)))
            return true;
    }
    return false;
}

bool syncedToDisk(QSaveFile& file)
{
    // A file system that cannot sync says so with EINVAL: there is nothing to wait for.
    return ::fsync(file.handle()) == 0 || errno == EINVAL;
}

}  // namespace

bool replaceFile(const QString& path, const QByteArray& content, bool keepOld)
{
    const QByteArray name = QFile::encodeName(path);
    const Place before = placeOf(name);
    if (before == Place::Other)
        return false;
    keepOld = keepOld && before == Place::PlainFile;

    QSaveFile file(path);
    bool opened = file.open(QIODevice::WriteOnly);
    if (!opened && before == Place::PlainFile && !keepOld) {
        // A folder that takes no new file (one shared with another player,
        // say) may still hold the file writable: Qt writes it in place only
        // where it could not make the temporary file.
        file.setDirectWriteFallback(true);
        opened = file.open(QIODevice::WriteOnly);
    }
    if (!opened)
        return false;

    // QSaveFile writes through a symbolic link to the file it names; one put
    // in the file's place since it was looked at is never written through.
    const auto stillPlain = [&name] { return placeOf(name) != Place::Other; };
    // Qt 6.4 commits a file whose last bytes never reached the disk (a full
    // disk fails only the flush): every byte is flushed and synced first.
    const bool written = stillPlain() && file.write(content) == content.size() && file.flush()
                         && file.error() == QFileDevice::NoError && syncedToDisk(file);
    if (!written || !stillPlain() || (keepOld && !keepAside(path))) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace tessolo
