/*
 * Turns the emblem into icon files: PNGs and an SVG below hicolor/, and raw pixels below window/.
 * The geometry from emblemGeometry feeds both the painted and the SVG form, so a change there
 * reaches both. drawIcon is the source of the PNGs and of the raw pixels, while iconSvg writes out
 * the same shapes as text. writeIcons runs them all and reports whether every file succeeded.
 */
#include "icons.h"

#include "art_output.h"
#include "front_art.h"

#include <QDir>
#include <QPainter>

namespace art {

namespace {

// The icon's square design: the emblem's 84-unit roundel with a margin of 6.
constexpr double kDesign = 96;
const QRectF kBadge(6, 6, 84, 84);

QString number(double value)
{
    // Six significant digits with no trailing zeros, and a dot as the decimal sign in every
    // locale, as SVG needs: 96.0 becomes "96".
    return QString::number(value, 'g', 6);
}

QString colour(const QColor& c)
{
    return c.name(QColor::HexRgb);
}

}  // namespace

const std::vector<int>& iconSides()
{
    static const std::vector<int> sides{16, 22, 24, 32, 48, 64, 128, 256, 512};
    return sides;
}

const std::vector<int>& windowIconSides()
{
    static const std::vector<int> sides{16, 32, 48, 64};
    return sides;
}

QImage drawIcon(int side)
{
    // Painting is done on premultiplied pixels; the return converts them to straight alpha.
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps design units to pixels: side 48 gives a factor of 0.5, so the badge runs from 3 to 45.
    p.scale(side / kDesign, side / kDesign);
    paintEmblem(p, emblemGeometry(kBadge));
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray windowIconPixels(int side)
{
    // This format fixes the byte order as red, green, blue, alpha on every machine, whereas ARGB32
    // follows the processor's.
    const QImage image = drawIcon(side).convertToFormat(QImage::Format_RGBA8888);
    QByteArray pixels;
    pixels.reserve(static_cast<qsizetype>(side) * side * 4);
    // Copying row by row keeps scan line padding out of the result, which is side * side * 4
    // bytes, 1024 for side 16.
    for (int y = 0; y < side; ++y)
        pixels.append(reinterpret_cast<const char*>(image.constScanLine(y)), static_cast<qsizetype>(side) * 4);
    return pixels;
}

QByteArray iconSvg()
{
    const EmblemGeometry e = emblemGeometry(kBadge);
    QString svg = QStringLiteral(
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n"
                      "  <defs>\n"
                      "    <linearGradient id=\"ring\" gradientUnits=\"userSpaceOnUse\" x1=\"%2\" y1=\"%3\" x2=\"%4\" y2=\"%5\">\n"
                      "      <stop offset=\"0\" stop-color=\"%6\"/>\n"
                      "      <stop offset=\"1\" stop-color=\"%7\"/>\n"
                      "    </linearGradient>\n"
                      "  </defs>\n")
                      .arg(number(kDesign), number(e.badge.left()), number(e.badge.top()), number(e.badge.right()),
                           number(e.badge.bottom()), colour(e.ringFrom), colour(e.ringTo));
    auto ellipse = [](const QRectF& r, const QString& fill) {
        return QStringLiteral("  <ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\" fill=\"%5\"/>\n")
            .arg(number(r.center().x()), number(r.center().y()), number(r.width() / 2), number(r.height() / 2), fill);
    };
    // Later SVG elements cover earlier ones, so the order must match paintEmblem: ring, face,
    // tiles, dots.
    svg += ellipse(e.badge, QStringLiteral("url(#ring)"));
    svg += ellipse(e.face, QStringLiteral("#ffffff"));
    for (std::size_t q = 0; q < e.tiles.size(); ++q) {
        const QRectF& t = e.tiles[q];
        svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" ry=\"%5\" fill=\"%6\"/>\n")
                   .arg(number(t.left()), number(t.top()), number(t.width()), number(t.height()), number(e.tileRadius),
                        colour(e.tileColours[q]));
    }
    for (std::size_t q = 0; q < e.tiles.size(); ++q) {
        const double r = e.dotRadii[q];
        // The helper takes a rectangle and halves its sides again: radius 3 becomes a 6 x 6 square
        // and comes out as rx 3.
        svg += ellipse(QRectF(e.tiles[q].center() - QPointF(r, r), QSizeF(2 * r, 2 * r)), QStringLiteral("#ffffff"));
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

bool writeIcons(const QString& iconDir, const QString& name)
{
    const QDir dir(iconDir);
    bool ok = true;
    for (int side : iconSides()) {
        // The name is filled in last, so a percent sign in it is not taken for a placeholder.
        const QString path = dir.filePath(QStringLiteral("hicolor/%1x%1/apps/%2.png").arg(side).arg(name));
        // The write stands before "&& ok", so one failure does not stop the remaining icons.
        ok = writeFileIfChanged(path, encodePng(drawIcon(side))) && ok;
    }
    ok = writeFileIfChanged(dir.filePath(QStringLiteral("hicolor/scalable/apps/%1.svg").arg(name)), iconSvg()) && ok;
    for (int side : windowIconSides())
        ok = writeFileIfChanged(dir.filePath(QStringLiteral("window/%1.rgba").arg(side)), windowIconPixels(side)) && ok;
    return ok;
}

}  // namespace art
