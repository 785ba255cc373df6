#include "cursor.h"

#include "art_output.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>

namespace art {

namespace {

constexpr int kCursorSide = 32;

void put16(QByteArray& out, int value)
{
    out.append(static_cast<char>(value & 0xff));
    out.append(static_cast<char>((value >> 8) & 0xff));
}

void put32(QByteArray& out, quint32 value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(static_cast<char>((value >> shift) & 0xff));
}

// A hand seen from the back, the index finger pointing up and the other
// fingers curled, in the proportions of the usual link pointer.
QPainterPath handOutline()
{
    QPainterPath path;
    // Index finger, its tip at the top.
    path.moveTo(9.5, 3);
    path.cubicTo(9.5, 1.2, 13.5, 1.2, 13.5, 3);
    path.lineTo(13.5, 12);
    // Knuckles of the curled fingers.
    path.cubicTo(13.5, 10.4, 17.5, 10.4, 17.5, 12.5);
    path.cubicTo(17.5, 11.4, 21.5, 11.4, 21.5, 13.5);
    path.cubicTo(21.5, 12.6, 25.5, 12.6, 25.5, 15);
    // Back of the hand down to the wrist.
    path.lineTo(25.5, 22);
    path.cubicTo(25.5, 25, 24, 27, 22.5, 28.5);
    path.lineTo(22.5, 30.5);
    path.lineTo(11.5, 30.5);
    path.lineTo(11.5, 28.5);
    // Thumb side: the heel of the hand and the thumb resting against it.
    path.cubicTo(9.5, 26.5, 6.5, 22.5, 4.2, 19.5);
    path.cubicTo(2.8, 17.6, 4.8, 15.2, 6.8, 16.8);
    path.lineTo(9.5, 19);
    path.closeSubpath();
    return path;
}

}  // namespace

HandCursor drawHandCursor()
{
    QImage image(kCursorSide, kCursorSide, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPen outline(Qt::black, 1.2);
    outline.setJoinStyle(Qt::RoundJoin);
    p.setPen(outline);
    p.setBrush(Qt::white);
    p.drawPath(handOutline());
    // The creases between the curled fingers and the cuff.
    p.setPen(QPen(Qt::black, 1.0));
    p.drawLine(QPointF(17.5, 12.5), QPointF(17.5, 17));
    p.drawLine(QPointF(21.5, 13.5), QPointF(21.5, 17.5));
    p.drawLine(QPointF(11.5, 28.5), QPointF(22.5, 28.5));
    p.end();
    return {image, QPoint(11, 1)};
}

QByteArray encodeCursor(const QImage& source, QPoint hotspot)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    const int maskStride = ((w + 31) / 32) * 4;
    const quint32 colourBytes = static_cast<quint32>(w * h * 4);
    const quint32 maskBytes = static_cast<quint32>(maskStride * h);
    const quint32 bitmapBytes = 40 + colourBytes + maskBytes;

    QByteArray out;
    // Directory: reserved, type 2 (cursor), one image.
    put16(out, 0);
    put16(out, 2);
    put16(out, 1);
    // Entry: size (0 means 256), colours, reserved, the hotspot where an icon
    // keeps planes and depth, the bitmap's length and offset.
    out.append(static_cast<char>(w & 0xff));
    out.append(static_cast<char>(h & 0xff));
    out.append('\0');
    out.append('\0');
    put16(out, hotspot.x());
    put16(out, hotspot.y());
    put32(out, bitmapBytes);
    put32(out, 6 + 16);
    // Bitmap header: the height counts the colour rows and the mask rows.
    put32(out, 40);
    put32(out, static_cast<quint32>(w));
    put32(out, static_cast<quint32>(2 * h));
    put16(out, 1);   // planes
    put16(out, 32);  // bits per pixel
    put32(out, 0);   // no compression
    put32(out, colourBytes + maskBytes);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    // Colour rows, bottom row first, blue green red alpha.
    for (int y = h - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            out.append(static_cast<char>(qBlue(row[x])));
            out.append(static_cast<char>(qGreen(row[x])));
            out.append(static_cast<char>(qRed(row[x])));
            out.append(static_cast<char>(qAlpha(row[x])));
        }
    }
    // AND mask, bottom row first: a set bit lets the screen show through, for
    // readers that ignore the alpha channel.
    for (int y = h - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QByteArray bits(maskStride, '\0');
        for (int x = 0; x < w; ++x)
            if (qAlpha(row[x]) < 128)
                bits[x / 8] = static_cast<char>(bits[x / 8] | (0x80 >> (x % 8)));
        out.append(bits);
    }
    return out;
}

bool writeCursor(const QString& gameDir)
{
    const HandCursor hand = drawHandCursor();
    return writeFileIfChanged(gamePath(gameDir, "Images\\H_POINT.cur"), encodeCursor(hand.image, hand.hotspot));
}

}  // namespace art
