#include "ui/picture_cache.h"

#include "core/game_file_check.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QStringList>
#include <QTemporaryFile>
#include <QUrl>

#include <cerrno>
#include <cstdio>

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

// Makes `folder` and each folder above it that is missing, for this player
// alone: the pictures are the player's own.
bool makeFolder(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) == 0 || errno == EEXIST)
        return QFileInfo(folder).isDir();
    if (errno != ENOENT)
        return false;
    const QString above = QFileInfo(folder).path();
    if (above == folder || !makeFolder(above))
        return false;
    return ::mkdir(path.constData(), 0700) == 0 || (errno == EEXIST && QFileInfo(folder).isDir());
}

// Whether `folder` is the player's own: the folder itself (not a link), of
// this process's user, and no one else may write in it. Entries another user
// could put there would show any picture as the player's.
bool ownFolder(const QString& folder)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(folder).constData(), &status) == 0 && S_ISDIR(status.st_mode)
           && status.st_uid == ::geteuid() && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Whether the entry at `entry` lies in folders of the player's own: its
// folder and the game's cache folder above it.
bool inOwnFolders(const QString& entry)
{
    const QString pictures = QFileInfo(entry).path();
    return ownFolder(QFileInfo(pictures).path()) && ownFolder(pictures);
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
    QFile file;
    struct stat status {};
    if (!inOwnFolders(entry_) || !openGameFile(file, entry_, GameFileKind::Kept)
        || ::fstat(file.handle(), &status) != 0 || status.st_uid != ::geteuid())
        return {};
    QImageReader reader(&file, "png");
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
    if (entry_.isEmpty() || image.size() != device_ || !makeFolder(QFileInfo(entry_).path())
        || !inOwnFolders(entry_))
        return false;
    // Written beside the entry and renamed over it, so another copy of the
    // game never reads half a picture, and whatever stood at its name (a
    // link, an older entry) is replaced, never written through.
    QTemporaryFile out(entry_ + QStringLiteral(".XXXXXX"));
    if (!out.open())
        return false;
    QImageWriter writer(&out, "png");
    writer.setText(QString::fromLatin1(kStampKey), stamp_);
    if (!writer.write(image) || !out.flush())
        return false;
    if (::rename(QFile::encodeName(out.fileName()).constData(), QFile::encodeName(entry_).constData()) != 0)
        return false;
    out.setAutoRemove(false);
    return true;
}

}  // namespace tessolo
