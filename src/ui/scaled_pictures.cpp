#include "ui/scaled_pictures.h"

#include "core/file_resolver.h"
#include "core/game_file_check.h"
#include "ui/busy_pointer.h"
#include "ui/kept_pictures.h"
#include "ui/picture_cache.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <optional>
#include <thread>
#include <utility>

namespace tessolo {

qreal pictureRatio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

namespace {

// A picture decoded from its file, and what to keep of it for the next visit.
struct DecodedPicture {
    QImage image;
    std::optional<CachedPicture> toKeep;  // set when the cache had none

    // Keeps the picture where it should be kept: one at a time, so that only
    // one encoder's memory is ever in use however many were decoded at once.
    QImage kept() &&
    {
        if (toKeep)
            toKeep->keep(image);
        return std::move(image);
    }
};

// The picture of a file already found, at `size` times `ratio`; safe on any
// thread.
DecodedPicture decodeScaledPicture(const QString& path, QSize size, qreal ratio)
{
    QFile file;
    if (!openGameFile(file, path, GameFileKind::Picture))
        return {};
    // The name's suffix picks the reader, as reading by name does; guessing from
    // the content would load every image format plugin to ask it first.
    QImageReader reader(&file, QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    // The size from the header, before a picture of any size is decoded.
    const QSize stored = reader.size();
    if (!stored.isValid() || stored.width() > kMaxPictureSide || stored.height() > kMaxPictureSide)
        return {};
    if (size.isEmpty())
        return {};
    const QSize device = ratio == 1.0 ? size : (QSizeF(size) * ratio).toSize();
    // The game's own art is made at twice its size and is scaled smoothly
    // from the whole picture, as it has always been drawn. A picture larger
    // than that is decoded straight to the size it is drawn at (a JPEG
    // scales down as it decodes), and kept at that size for the next visit,
    // so a photograph of thousands of pixels costs about what the game's own
    // art does.
    DecodedPicture decoded;
    if (stored.width() > 2 * device.width() && stored.height() > 2 * device.height()) {
        const CachedPicture cached(file, path, device);
        if (QImage kept = cached.read(); !kept.isNull())
            return {std::move(kept), std::nullopt};
        decoded.toKeep = cached;
        reader.setScaledSize(device);
    }
    decoded.image = reader.read();
    if (decoded.image.isNull())
        return {};
    if (decoded.image.size() != device)
        decoded.image = decoded.image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return decoded;
}

QPixmap toPicture(QImage image, qreal ratio)
{
    if (image.isNull())
        return {};
    QPixmap picture = QPixmap::fromImage(std::move(image));
    picture.setDevicePixelRatio(ratio);
    return picture;
}

// What is kept in memory for the file at `path` drawn at `size` and `ratio`.
PictureKeeping keepingFor(const QString& path, QSize size, qreal ratio)
{
    return PictureKeeping(QFileInfo(path).absoluteFilePath(), size, ratio);
}

}  // namespace

QPixmap loadScaledPictureFile(const QString& path, QSize size, qreal ratio)
{
    const PictureKeeping keeping = keepingFor(path, size, ratio);
    if (QPixmap kept = keeping.kept(); !kept.isNull())
        return kept;
    QPixmap picture = toPicture(decodeScaledPicture(path, size, ratio).kept(), ratio);
    keeping.keep(picture);
    checkBusyMoment();
    return picture;
}

std::vector<QPixmap> loadScaledPictures(const std::vector<QString>& gameNames, QSize size, qreal ratio)
{
    // Found here, on the window thread. The game's own art takes a fraction
    // of a millisecond to decode, less than a thread takes to start: only
    // files far larger than that are decoded side by side, two at a time,
    // so that their decoders' memory stays that of a few pictures. A picture
    // kept from an earlier showing is not decoded at all.
    constexpr qint64 kLargeFile = 256 * 1024;
    constexpr std::size_t kAtOnce = 2;
    std::vector<QString> paths;
    std::vector<PictureKeeping> keepings;
    std::vector<QPixmap> pictures;
    std::vector<std::size_t> toDecode;
    bool large = false;
    for (const QString& name : gameNames) {
        paths.push_back(resolveGameFile(name));
        keepings.push_back(keepingFor(paths.back(), size, ratio));
        pictures.push_back(keepings.back().kept());
        if (pictures.back().isNull()) {
            toDecode.push_back(paths.size() - 1);
            large = large || QFileInfo(paths.back()).size() > kLargeFile;
        }
    }
    std::vector<DecodedPicture> images(paths.size());
    const std::size_t lanes = large ? std::min(kAtOnce, toDecode.size()) : 1;
    const auto decodeLane = [&](std::size_t lane) {
        for (std::size_t i = lane; i < toDecode.size(); i += lanes) {
            images[toDecode[i]] = decodeScaledPicture(paths[toDecode[i]], size, ratio);
            if (lane == 0)
                checkBusyMoment();
        }
    };
    std::vector<std::thread> threads;
    for (std::size_t lane = 1; lane < lanes; ++lane)
        threads.emplace_back(decodeLane, lane);
    decodeLane(0);
    for (std::thread& thread : threads)
        thread.join();
    for (std::size_t i : toDecode) {
        pictures[i] = toPicture(std::move(images[i]).kept(), ratio);
        keepings[i].keep(pictures[i]);
    }
    return pictures;
}

QPixmap loadScaledPicture(const QString& gameName, QSize size, qreal ratio)
{
    return loadScaledPictureFile(resolveGameFile(gameName), size, ratio);
}

}  // namespace tessolo
