/*
 * Splits a picture's height into an area for the tiles and a strip below it, both set in by the
 * same margin, and draws the words centred in a given area.
 */
#include "ui/tagline.h"

#include "ui/fonts.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

namespace tessolo {

namespace {

double margin(QSizeF size)
{
    return size.height() * 0.06;
}

}  // namespace

QRectF taglineTilesArea(QSizeF size)
{
    const double m = margin(size);
    return {m, m, size.width() - 2 * m, size.height() * 0.58};
}

QRectF taglineArea(QSizeF size)
{
    const double m = margin(size);
    const QRectF tiles = taglineTilesArea(size);
    // For 400 by 100 the margin is 6, the tiles end at 64, and this strip runs from 70 to 94,
    // leaving 6 below.
    return {m, tiles.bottom() + m, size.width() - 2 * m, size.height() - tiles.bottom() - 2 * m};
}

QString taglineText()
{
    return QCoreApplication::translate("Design", "the picture logic puzzle");
}

void paintTagline(QPainter& painter, const QRectF& area, const QString& text)
{
    QFont font = drawnFont(Face::ArialRounded, area.height() * 0.8, true);
    // Shrinks a pixel at a time and stops at 6, even if the text is still too wide.
    while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > area.width())
        font.setPixelSize(font.pixelSize() - 1);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(kTaglineInk);
    painter.drawText(area, Qt::AlignCenter, text);
    painter.restore();
}

}  // namespace tessolo
