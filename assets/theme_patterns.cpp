// Patterns: five all-over patterns, each with its own colours and its own
// geometry: red polka dots, blue diagonal stripes, green chequered tiles,
// orange and yellow triangles, and silver chain links on purple.

#include "theme_art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <array>

namespace art {
namespace {

// Every pattern fills `r` with repeats of `unit` pixels, starting at the
// rectangle's top-left corner; the caller clips to `r`.
using PatternPainter = void (*)(QPainter& p, const QRectF& r, qreal unit);

void paintDots(QPainter& p, const QRectF& r, qreal unit)
{
    p.fillRect(r, QColor(204, 28, 52));
    const qreal radius = unit * 0.27;
    p.setPen(Qt::NoPen);
    const int rows = int(r.height() / unit) + 2;
    const int cols = int(r.width() / unit) + 2;
    for (int row = 0; row < rows; ++row) {
        for (int col = -1; col < cols; ++col) {
            // Alternate rows are shifted half a step, as on printed cloth.
            const QPointF c(r.left() + unit * (col + 0.5 + 0.5 * (row % 2)), r.top() + unit * (row + 0.5));
            QRadialGradient dome(c - QPointF(radius * 0.35, radius * 0.35), radius * 1.3);
            dome.setColorAt(0.0, QColor(255, 255, 255));
            dome.setColorAt(1.0, QColor(246, 220, 196));
            p.setBrush(QColor(110, 0, 20, 90));
            p.drawEllipse(c + QPointF(radius * 0.12, radius * 0.16), radius, radius);
            p.setBrush(dome);
            p.drawEllipse(c, radius, radius);
        }
    }
}

void paintStripes(QPainter& p, const QRectF& r, qreal unit)
{
    p.fillRect(r, QColor(250, 250, 255));
    p.save();
    p.translate(r.center());
    p.rotate(-45);
    const qreal reach = r.width() + r.height();
    const int count = int(reach / unit) + 2;
    for (int i = -count; i <= count; ++i) {
        const qreal x = unit * i;
        QLinearGradient band(QPointF(x, 0), QPointF(x + unit * 0.56, 0));
        band.setColorAt(0.0, QColor(20, 64, 176));
        band.setColorAt(0.5, QColor(44, 104, 222));
        band.setColorAt(1.0, QColor(20, 64, 176));
        p.fillRect(QRectF(x, -reach, unit * 0.56, 2 * reach), band);
        p.fillRect(QRectF(x + unit * 0.7, -reach, unit * 0.16, 2 * reach), QColor(132, 196, 250));
    }
    p.restore();
}

void paintTiles(QPainter& p, const QRectF& r, qreal unit)
{
    const int rows = int(qCeil(r.height() / unit));
    const int cols = int(qCeil(r.width() / unit));
    const qreal bevel = unit * 0.1;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const bool dark = (row + col) % 2 == 0;
            const QColor face = dark ? QColor(22, 132, 64) : QColor(226, 244, 206);
            const QRectF tile(r.left() + unit * col, r.top() + unit * row, unit, unit);
            p.fillRect(tile, face);
            // Each tile is raised: lit on its top and left edges, shaded below.
            QPainterPath lit;
            lit.moveTo(tile.bottomLeft());
            lit.lineTo(tile.topLeft());
            lit.lineTo(tile.topRight());
            lit.lineTo(tile.topRight() + QPointF(-bevel, bevel));
            lit.lineTo(tile.topLeft() + QPointF(bevel, bevel));
            lit.lineTo(tile.bottomLeft() + QPointF(bevel, -bevel));
            lit.closeSubpath();
            p.fillPath(lit, QColor(255, 255, 255, dark ? 90 : 150));
            QPainterPath shade;
            shade.moveTo(tile.bottomLeft());
            shade.lineTo(tile.bottomRight());
            shade.lineTo(tile.topRight());
            shade.lineTo(tile.topRight() + QPointF(-bevel, bevel));
            shade.lineTo(tile.bottomRight() + QPointF(-bevel, -bevel));
            shade.lineTo(tile.bottomLeft() + QPointF(bevel, -bevel));
            shade.closeSubpath();
            p.fillPath(shade, QColor(0, 50, 20, dark ? 110 : 70));
        }
    }
}

void paintTriangles(QPainter& p, const QRectF& r, qreal unit)
{
    p.fillRect(r, QColor(170, 70, 10));
    const qreal h = unit * 0.866;
    const int rows = int(r.height() / h) + 2;
    const int cols = int(r.width() / (unit / 2)) + 4;
    const qreal gap = unit * 0.035;
    for (int row = 0; row < rows; ++row) {
        const qreal top = r.top() + h * row;
        for (int k = -2; k < cols; ++k) {
            // Triangles alternate point up and point down along a row; each
            // row starts with the other kind, so colours never touch edge on.
            const bool up = (k + row) % 2 == 0;
            const qreal x = r.left() + unit * 0.5 * k;
            QPainterPath tri;
            if (up) {
                tri.moveTo(x + unit * 0.5, top + gap * 1.6);
                tri.lineTo(x + unit - gap * 1.4, top + h - gap);
                tri.lineTo(x + gap * 1.4, top + h - gap);
            } else {
                tri.moveTo(x + gap * 1.4, top + gap);
                tri.lineTo(x + unit - gap * 1.4, top + gap);
                tri.lineTo(x + unit * 0.5, top + h - gap * 1.6);
            }
            tri.closeSubpath();
            QLinearGradient shade(QPointF(x, top), QPointF(x, top + h));
            if (up) {
                shade.setColorAt(0.0, QColor(255, 226, 90));
                shade.setColorAt(1.0, QColor(246, 180, 20));
            } else {
                shade.setColorAt(0.0, QColor(250, 144, 50));
                shade.setColorAt(1.0, QColor(226, 96, 16));
            }
            p.fillPath(tri, shade);
        }
    }
}

// One oval link seen face on, or one seen edge on (a short bar).
void paintLink(QPainter& p, const QRectF& box, bool faceOn, qreal thickness)
{
    QLinearGradient metal(box.topLeft(), box.bottomLeft());
    metal.setColorAt(0.0, QColor(250, 250, 255));
    metal.setColorAt(0.45, QColor(170, 176, 190));
    metal.setColorAt(1.0, QColor(96, 100, 116));
    if (faceOn) {
        QPen dark(QColor(30, 16, 46), thickness * 1.35);
        p.setPen(dark);
        p.setBrush(Qt::NoBrush);
        const qreal rr = box.height() / 2;
        p.drawRoundedRect(box, rr, rr);
        p.setPen(QPen(QBrush(metal), thickness));
        p.drawRoundedRect(box, rr, rr);
    } else {
        const qreal rr = box.height() / 2;
        p.setPen(QPen(QColor(30, 16, 46), thickness * 0.35));
        p.setBrush(metal);
        p.drawRoundedRect(box, rr, rr);
    }
}

void paintChain(QPainter& p, const QRectF& r, qreal unit)
{
    QLinearGradient cloth(r.topLeft(), r.bottomRight());
    cloth.setColorAt(0.0, QColor(118, 52, 168));
    cloth.setColorAt(1.0, QColor(66, 24, 104));
    p.fillRect(r, cloth);
    // Heavy horizontal chains, fewer to a piece than the other patterns'
    // repeats so that each link reads: a face-on oval link, then an edge-on
    // link that passes through the holes of its two neighbours.
    const qreal u = unit * 1.4;
    const qreal thickness = u * 0.14;
    const qreal linkW = u * 0.95;
    const qreal linkH = u * 0.56;
    const qreal pitch = u * 1.3;
    const int rows = int(r.height() / u) + 2;
    const int links = int(r.width() / pitch) + 3;
    for (int row = 0; row < rows; ++row) {
        const qreal cy = r.top() + u * (row + 0.5);
        const qreal shift = (row % 2) * pitch * 0.5;
        for (int i = -1; i < links; ++i) {
            const qreal cx = r.left() + shift + pitch * i;
            paintLink(p, QRectF(cx - linkW / 2, cy - linkH / 2, linkW, linkH), true, thickness);
        }
        for (int i = -1; i < links; ++i) {
            const qreal cx = r.left() + shift + pitch * (i + 0.5);
            paintLink(p, QRectF(cx - linkW * 0.46, cy - thickness * 0.8, linkW * 0.92, thickness * 1.6), false,
                      thickness);
        }
    }
}

struct Pattern {
    const char* item;
    PatternPainter paint;
};

const std::array<Pattern, 5> patterns = {{
    {"dots", paintDots},
    {"stripes", paintStripes},
    {"tiles", paintTiles},
    {"triangles", paintTriangles},
    {"link", paintChain},
}};

void paintPatternsPicture(QPainter& p, const QRectF& r, const QString& item, int /*n*/)
{
    p.save();
    p.setClipRect(r);
    p.fillRect(r, QColor(200, 200, 205));
    for (const Pattern& pattern : patterns)
        if (item == QLatin1String(pattern.item))
            pattern.paint(p, r, r.width() / 4);
    p.restore();
}

void paintPatternsThumbnail(QPainter& p, const QRectF& r)
{
    // Four patterns, one to each quarter, at a larger scale than on the
    // pieces so that each reads in its small square; white seams between.
    const qreal half = r.width() / 2;
    for (int i = 0; i < 4; ++i) {
        const QRectF quarter(r.left() + half * (i % 2), r.top() + half * (i / 2), half, half);
        p.save();
        p.setClipRect(quarter);
        patterns[i].paint(p, quarter, half / 2.5);
        p.restore();
    }
    p.setPen(QPen(QColor(255, 255, 255), r.width() * 0.025));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
}

const ThemeRegistration registration({"patterns", paintPatternsPicture, paintPatternsThumbnail});

}  // namespace
}  // namespace art
