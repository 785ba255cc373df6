#include "ui/picture_cache.h"

#include "core/game_file_check.h"
#include "ui/png_writing.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QImageReader>
#include <QRandomGenerator>
#include <QStringList>
#include <QUrl>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessolo {

namespace {

// Set once, before the first screen is built; read from the decoding lanes.
QString& cacheFolder()
{
    static QString folder;
    return folder;
}

// The text chunk of an entry that says which file, as it was, it was made from.
constexpr char kStampKey[] = "Tessolo-Source";

// Whether the folder `fd` holds is the player's own: of this process's user,
// and no one else may write in it. Entries another user could put there
// would show any picture as the player's.
bool ownFolder(int fd)
{
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid()
           && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// A descriptor that closes itself.
class Folder {
public:
    explicit Folder(int fd = -1) : fd_(fd) {}
    ~Folder()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Folder(Folder&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Folder& operator=(Folder&& other) noexcept
    {
        std::swap(fd_, other.fd_);
        return *this;
    }
    int fd() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }

private:
    int fd_;
};

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// The folder `name` inside `above`, never through a link, and only when it is
// the player's own. With `make`, a missing one is made (for the player alone)
// only inside a folder already checked to be the player's own.
Folder ownFolderIn(const Folder& above, const QByteArray& name, bool make, bool aboveIsOwn)
{
    if (!above.isOpen())
        return Folder();
    Folder folder(::openat(above.fd(), name.constData(), kFolderFlags));
    if (!folder.isOpen() && errno == ENOENT && make && aboveIsOwn
        && (::mkdirat(above.fd(), name.constData(), 0700) == 0 || errno == EEXIST))
        folder = Folder(::openat(above.fd(), name.constData(), kFolderFlags));
    return folder.isOpen() && ownFolder(folder.fd()) ? std::move(folder) : Folder();
}

// The pictures' folder of the cache at `cache` ("tessolo" in the cache
// home), every folder on the way opened from the one above it: the cache
// home (made in its own folder above when missing, as a fresh home's
// ".cache" is), then "tessolo", then "pictures", each the player's own and no
// link. Empty when any of them is not.
Folder picturesFolder(const QString& cache, bool make)
{
    const QFileInfo info(cache);
    const QByteArray home = QFile::encodeName(info.path());
    Folder above(::open(home.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!above.isOpen() && errno == ENOENT && make) {
        // A cache home that is missing is made inside a folder of the player's own.
        const QFileInfo homeInfo(info.path());
        Folder outer(::open(QFile::encodeName(homeInfo.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!outer.isOpen())
            return Folder();
        above = ownFolderIn(outer, QFile::encodeName(homeInfo.fileName()), true, ownFolder(outer.fd()));
    }
    if (!above.isOpen())
        return Folder();
    // The cache home may be shared (mode 1777): "tessolo" in it is the first
    // folder that must be the player's own.
    const Folder game = ownFolderIn(above, QFile::encodeName(info.fileName()), make, ownFolder(above.fd()));
    return ownFolderIn(game, "pictures", make, true);
}

// The CRC of PNG chunks (ISO 3309), to tell an entry cut short or altered
// from the one the game wrote before the picture reader sees it: that reader
// (libpng) prints its complaint on stderr.
quint32 pngCrc(const uchar* data, qsizetype size, quint32 crc = 0xffffffffu)
{
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    for (qsizetype i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return crc;
}

quint32 be32At(const uchar* p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

// Whether `bytes` are a whole PNG file: the signature, then chunks each with
// its right CRC, the last of them IEND at the very end.
bool isWholePng(const QByteArray& bytes)
{
    constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
    if (!bytes.startsWith(QByteArrayView(kSignature, 8)))
        return false;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    qsizetype at = 8;
    while (at + 12 <= bytes.size()) {
        const quint32 length = be32At(data + at);
        if (length > quint32(bytes.size() - at - 12))
            return false;
        const uchar* type = data + at + 4;
        if ((pngCrc(type, 4 + qsizetype(length)) ^ 0xffffffffu) != be32At(type + 4 + length))
            return false;
        at += 12 + qsizetype(length);
        if (std::memcmp(type, "IEND", 4) == 0)
            return at == bytes.size();
    }
    return false;
}

}  // namespace

void setPictureCacheFolder(const QString& folder)
{
    cacheFolder() = folder;
}

CachedPicture::CachedPicture(const QFile& file, const QString& path, QSize device) : device_(device)
{
    const QString folder = cacheFolder();
    struct stat status {};
    if (folder.isEmpty() || device.isEmpty() || file.handle() < 0 || ::fstat(file.handle(), &status) != 0)
        return;
    const QString source = QFileInfo(path).absoluteFilePath();
    const QString size = QStringLiteral("%1x%2").arg(device.width()).arg(device.height());
    const QByteArray name =
        QCryptographicHash::hash((source + QLatin1Char('\n') + size).toUtf8(), QCryptographicHash::Sha256).toHex();
    entry_ = folder + QStringLiteral("/pictures/") + QString::fromLatin1(name) + QStringLiteral(".png");
    // One line of words with no space in any: the PNG reader gives a text
    // back with its white space run together. Joined, never formatted, as
    // the path's own percent signs would read as places to fill.
    const auto number = [](auto value) { return QString::number(value); };
    const auto time = [&](const struct timespec& t) { return number(t.tv_sec) + QLatin1Char('.') + number(t.tv_nsec); };
    stamp_ = QStringList{QString::fromLatin1(QUrl::toPercentEncoding(source)), size,
                         number(static_cast<qint64>(status.st_size)), time(status.st_mtim), time(status.st_ctim),
                         number(static_cast<quint64>(status.st_ino)), number(static_cast<quint64>(status.st_dev))}
                 .join(QLatin1Char(' '));
}

QImage CachedPicture::read() const
{
    if (entry_.isEmpty())
        return {};
    const Folder pictures = picturesFolder(cacheFolder(), false);
    if (!pictures.isOpen())
        return {};
    const QByteArray name = QFile::encodeName(QFileInfo(entry_).fileName());
    const int fd = ::openat(pictures.fd(), name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    QFile file;
    struct stat status {};
    if (fd < 0)
        return {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()
        || status.st_size > maxGameFileSize(GameFileKind::Kept)
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    QBuffer whole;
    whole.setData(file.read(maxGameFileSize(GameFileKind::Kept)));
    file.close();
    // An entry cut short or altered (a crash, a full disk, another program)
    // is dropped without a word, and the picture is decoded again.
    if (!isWholePng(whole.data())) {
        ::unlinkat(pictures.fd(), name.constData(), 0);
        return {};
    }
    whole.open(QIODevice::ReadOnly);
    QImageReader reader(&whole, "png");
    reader.setAutoDetectImageFormat(false);
    // The stamp and the size lie in the header, before any pixel.
    if (reader.text(QString::fromLatin1(kStampKey)) != stamp_ || reader.size() != device_)
        return {};
    QImage image = reader.read();
    if (image.size() != device_)
        return {};
    return image;
}

bool CachedPicture::keep(const QImage& image) const
{
    if (entry_.isEmpty() || image.size() != device_)
        return false;
    // Every folder is checked before anything is made in it.
    const Folder pictures = picturesFolder(cacheFolder(), true);
    if (!pictures.isOpen())
        return false;
    // Written as a new file beside the entry and renamed over it, so another
    // copy of the game never reads half a picture, and whatever stood at its
    // name (a link, an older entry) is replaced, never written through.
    const QByteArray name = QFile::encodeName(QFileInfo(entry_).fileName());
    const QByteArray temporary = name + ".new-" + QByteArray::number(QRandomGenerator::system()->generate(), 36);
    const int fd = ::openat(pictures.fd(), temporary.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    QFile out;
    bool written = out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
    if (written) {
        written = writePng(out, image, kStampKey, stamp_.toLatin1()) && out.flush();
        out.close();
    } else {
        ::close(fd);
    }
    if (!written || ::renameat(pictures.fd(), temporary.constData(), pictures.fd(), name.constData()) != 0) {
        ::unlinkat(pictures.fd(), temporary.constData(), 0);
        return false;
    }
    return true;
}

}  // namespace tessolo
