/*
 * Holds decoded pixmaps in one process-wide store, keyed by path, size and ratio, with a file
 * stamp deciding whether an entry still holds. A caller makes a PictureKeeping, which stamps the
 * file, asks kept(), and on a null result decodes the picture and hands it to keep(). Trimming
 * runs only in keep(), keptPictureBytes() and setKeptPictureLimit(), so the total can pass the
 * limit in between, as elements let go of their pictures.
 */
#include "ui/kept_pictures.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include <sys/stat.h>

namespace tessolo {

namespace {

using Stamp = PictureKeeping::Stamp;

std::optional<Stamp> stampOf(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return Stamp{status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

struct KeptPicture {
    QString path;
    QSize size;
    qreal ratio = 1;
    Stamp stamp;
    QPixmap picture;
    qint64 bytes = 0;
    std::uint64_t lastUse = 0;
};

// The window thread alone reads and keeps pictures: the decoding lanes only
// decode.
struct Store {
    std::vector<KeptPicture> pictures;
    qint64 limit = kKeptPictureLimit;
    std::uint64_t uses = 0;

    // The stamp is not part of the key: a changed file finds its old entry, which kept() or keep()
    // then erases.
    std::vector<KeptPicture>::iterator find(const QString& path, QSize size, qreal ratio)
    {
        return std::find_if(pictures.begin(), pictures.end(), [&](const KeptPicture& kept) {
            return kept.size == size && kept.ratio == ratio && kept.path == path;
        });
    }

    // The memory the kept pictures hold of their own: a picture an element
    // still shows costs nothing more for being kept.
    qint64 ownBytes() const
    {
        qint64 bytes = 0;
        for (const KeptPicture& kept : pictures)
            if (kept.picture.isDetached())
                bytes += kept.bytes;
        return bytes;
    }

    // Lets the longest unused of those no element shows go until the rest
    // fit the limit.
    void trim()
    {
        // With a limit of zero or more, a sum above it means at least one detached picture, so
        // `oldest` is a real entry when erased.
        while (ownBytes() > limit) {
            auto oldest = pictures.end();
            for (auto at = pictures.begin(); at != pictures.end(); ++at)
                if (at->picture.isDetached() && (oldest == pictures.end() || at->lastUse < oldest->lastUse))
                    oldest = at;
            pictures.erase(oldest);
        }
    }
};

Store& store()
{
    static Store kept;
    return kept;
}

qint64 bytesOf(const QPixmap& picture)
{
    // Widened before multiplying, so large sides cannot overflow an int. At a depth of 32, 256 x
    // 192 gives 196608 bytes, exactly the default limit; a 1-bit picture counts one byte per
    // pixel.
    return static_cast<qint64>(picture.width()) * picture.height() * std::max(1, picture.depth() / 8);
}

}  // namespace

bool PictureKeeping::Stamp::operator==(const Stamp& other) const
{
    return device == other.device && inode == other.inode && length == other.length
           && modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec
           && changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
}

PictureKeeping::PictureKeeping(const QString& path, QSize size, qreal ratio)
    : path_(path), size_(size), ratio_(ratio), stamp_(stampOf(path))
{
}

QPixmap PictureKeeping::kept() const
{
    Store& kept = store();
    const auto at = kept.find(path_, size_, ratio_);
    if (at == kept.pictures.end())
        return {};
    // A file that could not be stamped drops its entry too.
    if (!stamp_ || !(*stamp_ == at->stamp)) {
        kept.pictures.erase(at);
        return {};
    }
    at->lastUse = ++kept.uses;
    return at->picture;
}

void PictureKeeping::keep(const QPixmap& picture) const
{
    if (picture.isNull() || !stamp_)
        return;
    Store& kept = store();
    if (const auto at = kept.find(path_, size_, ratio_); at != kept.pictures.end())
        kept.pictures.erase(at);
    const qint64 bytes = bytesOf(picture);
    if (bytes > kept.limit)
        return;
    kept.pictures.push_back({path_, size_, ratio_, *stamp_, picture, bytes, ++kept.uses});
    // The caller's `picture` still shares the new entry's pixels, so this trim neither counts nor
    // drops it.
    kept.trim();
}

qint64 keptPictureBytes()
{
    Store& kept = store();
    // Elements may have released pictures since the last trim.
    kept.trim();
    return kept.ownBytes();
}

void setKeptPictureLimit(qint64 bytes)
{
    store().limit = bytes;
    store().trim();
}

void forgetKeptPictures()
{
    store().pictures.clear();
}

}  // namespace tessolo
