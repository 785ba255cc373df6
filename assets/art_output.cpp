/*
 * Encodes pictures in memory, stores them below the game folder, and supplies helpers for painting
 * them. writeGameJpeg chains the parts: gamePath builds the path, encodeJpeg the bytes, and
 * writeFileIfChanged compares and saves. A failed encoding passes along that chain as an empty
 * byte array and comes out as false.
 */
#include "art_output.h"

#include "ui/fonts.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace art {

namespace {

QByteArray encode(const QImage& image, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image))
        return {};
    return bytes;
}

}  // namespace

QByteArray encodeJpeg(const QImage& image)
{
    // Pieces are opaque; flatten first so the encoder never sees alpha.
    return encode(image.convertToFormat(QImage::Format_RGB32), "jpeg", 90);
}

QByteArray encodePng(const QImage& image)
{
    return encode(image, "png", -1);
}

bool writeFileIfChanged(const QString& path, const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return false;
    QFile existing(path);
    // A missing file reports size 0, which cannot match the non-empty bytes, so it falls through
    // to the write.
    if (existing.size() == bytes.size() && existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return true;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The target is replaced only on commit, so cancelling after a short write keeps the old file.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString gamePath(const QString& gameDir, std::string_view gameName)
{
    QString relative = QString::fromLatin1(gameName.data(), static_cast<qsizetype>(gameName.size()));
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir(gameDir).filePath(relative);
}

bool writeGameJpeg(const QString& gameDir, std::string_view gameName, const QImage& image)
{
    return writeFileIfChanged(gamePath(gameDir, gameName), encodeJpeg(image));
}

QImage blankCanvas(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QFont artFont(ArtFace face, double pixelSize, bool bold)
{
    return tessolo::drawnFont(face == ArtFace::Rounded ? tessolo::Face::ArialRounded : tessolo::Face::Arial, pixelSize,
                              bold);
}

// The text as an outline scaled to fit `box`, centred in it.
QPainterPath fittedText(const QString& text, const QFont& font, const QRectF& box)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF b = path.boundingRect();
    // Blank text has no area; returning here avoids dividing by zero.
    if (b.isEmpty())
        return path;
    // The smaller ratio fits both sides: a 50 x 10 outline in a 100 x 40 box gets min(4, 2) = 2.
    const qreal scale = qMin(box.height() / b.height(), box.width() / b.width());
    // The last call acts first: the outline's centre moves to the origin, is scaled there, then
    // moves to the box's centre.
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-b.center().x(), -b.center().y());
    return t.map(path);
}

void paintFourTiles(QPainter& p, const QRectF& r, const QColor& background,
                    const std::function<void(QPainter&, const QRectF&, int)>& paintTile)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(r, background);
    // Three gaps and two tiles fill the width: 200 gives gaps of 7 and tiles of 89.5. Rows reuse
    // these sizes, so `r` should be square.
    const double gap = r.width() * 0.035;
    const double tile = (r.width() - 3 * gap) / 2;
    for (int i = 0; i < 4; ++i) {
        const QRectF t(r.left() + gap + (i % 2) * (tile + gap), r.top() + gap + (i / 2) * (tile + gap), tile, tile);
        QPainterPath clip;
        clip.addRoundedRect(t, tile * 0.08, tile * 0.08);
        // Restoring after each tile drops its clip; otherwise the next tile would intersect with
        // it and paint nothing.
        p.save();
        p.setClipPath(clip, Qt::IntersectClip);
        paintTile(p, t, i);
        p.restore();
    }
    p.restore();
}

}  // namespace art
