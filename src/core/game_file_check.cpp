#include "core/game_file_check.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace tessolo {

namespace {

quint32 le32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24;
}

quint16 le16(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint16(u[0] | u[1] << 8);
}

quint32 be32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint32(u[0]) << 24 | quint32(u[1]) << 16 | quint32(u[2]) << 8 | quint32(u[3]);
}

bool isPlainFileWithin(const struct stat& info, GameFileKind kind)
{
    return S_ISREG(info.st_mode) && info.st_size <= maxGameFileSize(kind);
}

}  // namespace

bool openGameFile(QFile& file, const QString& path, GameFileKind kind)
{
    if (path.isEmpty())
        return false;
    const QByteArray name = QFile::encodeName(path);
    const bool noLink = kind == GameFileKind::Saved || kind == GameFileKind::Kept;

    // Looked at before it is opened, so that no pipe or device is ever opened...
    struct stat info {};
    if ((noLink ? ::lstat(name.constData(), &info) : ::stat(name.constData(), &info)) != 0
        || !isPlainFileWithin(info, kind))
        return false;
    // ...and opened without waiting and looked at again, in case something
    // else was put in its place meanwhile.
    const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (noLink ? O_NOFOLLOW : 0);
    const int fd = ::open(name.constData(), flags);
    if (fd < 0)
        return false;
    if (::fstat(fd, &info) != 0 || !isPlainFileWithin(info, kind)
        || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool cursorWithinLimit(QByteArrayView bytes)
{
    // Header: reserved (0), type (2 = cursor), count; then 16-byte entries of
    // width, height (0 for 256), ..., and at bytes 8..15 the image's length
    // and place. Each image starts with a bitmap header (width, then twice
    // the height, for the picture and its mask) or is a PNG.
    constexpr qsizetype kEntries = 6;
    constexpr qsizetype kEntrySize = 16;
    if (bytes.size() < kEntries || le16(bytes.data()) != 0 || le16(bytes.data() + 2) != 2)
        return false;
    const int count = le16(bytes.data() + 4);
    if (count < 1 || bytes.size() < kEntries + count * kEntrySize)
        return false;
    for (int i = 0; i < count; ++i) {
        const char* entry = bytes.data() + kEntries + i * kEntrySize;
        const quint32 offset = le32(entry + 12);
        if (offset > static_cast<quint32>(bytes.size()))
            return false;
        const QByteArrayView image = bytes.sliced(offset);
        qint64 width = 0;
        qint64 height = 0;
        if (image.startsWith("\x89PNG\r\n\x1a\n")) {
            // The signature, then the IHDR chunk: length, type, width, height.
            if (image.size() < 24)
                return false;
            width = be32(image.data() + 16);
            height = be32(image.data() + 20);
        } else {
            if (image.size() < 40 || le32(image.data()) < 40)
                return false;
            const auto biWidth = static_cast<qint32>(le32(image.data() + 4));
            const auto biHeight = static_cast<qint32>(le32(image.data() + 8));
            width = biWidth < 0 ? -qint64(biWidth) : biWidth;
            height = (biHeight < 0 ? -qint64(biHeight) : biHeight) / 2;
        }
        const int listedWidth = static_cast<unsigned char>(entry[0]) == 0 ? 256 : static_cast<unsigned char>(entry[0]);
        const int listedHeight = static_cast<unsigned char>(entry[1]) == 0 ? 256 : static_cast<unsigned char>(entry[1]);
        if (std::max<qint64>(width, listedWidth) > kMaxCursorSide
            || std::max<qint64>(height, listedHeight) > kMaxCursorSide)
            return false;
    }
    return true;
}

bool isWholeWav(QIODevice& file)
{
    const qint64 size = file.size();
    char head[12];
    if (file.read(head, 12) != 12 || qstrncmp(head, "RIFF", 4) != 0 || qstrncmp(head + 8, "WAVE", 4) != 0)
        return false;
    qint64 bytesPerSecond = 0;
    qint64 pos = 12;
    for (int chunk = 0; chunk < 64 && pos + 8 <= size; ++chunk) {
        char id[8];
        if (!file.seek(pos) || file.read(id, 8) != 8)
            return false;
        const qint64 length = le32(id + 4);
        const qint64 body = pos + 8;
        if (body + length > size)
            return false;
        if (qstrncmp(id, "fmt ", 4) == 0) {
            char fmt[16];
            if (length < 16 || file.read(fmt, 16) != 16)
                return false;
            const quint16 format = le16(fmt);
            const quint16 channels = le16(fmt + 2);
            const quint32 rate = le32(fmt + 4);
            const quint16 bits = le16(fmt + 14);
            const bool plain = format == 1 || format == 3 || format == 0xfffe;
            if (!plain || channels < 1 || channels > 8 || rate < 1000 || rate > 384000
                || (bits != 8 && bits != 16 && bits != 24 && bits != 32))
                return false;
            bytesPerSecond = qint64(rate) * channels * (bits / 8);
        } else if (qstrncmp(id, "data", 4) == 0) {
            // A longer sound would be held whole in memory for the life of the game.
            return bytesPerSecond > 0 && length > 0 && length * 1000 <= kMaxSoundMilliseconds * bytesPerSecond;
        }
        pos = body + length + (length & 1);
    }
    return false;
}

}  // namespace tessolo
