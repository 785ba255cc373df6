// Shapes: six bold flat shapes, each in its own colour, on the same pale
// card: a blue hexagon, a green triangle, a yellow star, a red square, a wide
// purple rectangle and an orange ring.

#include "theme_art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <array>

namespace art {
namespace {

struct ShapeStyle {
    const char* item;
    QColor colour;
};

const std::array<ShapeStyle, 6> styles = {{
    {"polygon", QColor(34, 110, 220)},
    {"triangle", QColor(36, 164, 64)},
    {"star", QColor(250, 200, 24)},
    {"square", QColor(220, 36, 44)},
    {"rectangle", QColor(140, 64, 196)},
    {"doughnut", QColor(248, 120, 20)},
}};

int styleIndex(const QString& item)
{
    for (int i = 0; i < int(styles.size()); ++i)
        if (item == QLatin1String(styles[i].item))
            return i;
    return -1;
}

QPainterPath regularPolygon(const QPointF& c, qreal radius, int corners, qreal startDegrees)
{
    QPainterPath path;
    for (int i = 0; i < corners; ++i) {
        const qreal a = qDegreesToRadians(startDegrees + 360.0 * i / corners);
        const QPointF pt(c.x() + radius * qCos(a), c.y() + radius * qSin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QPainterPath star(const QPointF& c, qreal outer, qreal inner)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal a = qDegreesToRadians(-90.0 + 36.0 * i);
        const qreal radius = i % 2 == 0 ? outer : inner;
        const QPointF pt(c.x() + radius * qCos(a), c.y() + radius * qSin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// The outline of shape `index` in a box of `side` centred on `c`.
QPainterPath shapePath(int index, const QPointF& c, qreal side)
{
    const qreal h = side / 2;
    QPainterPath path;
    switch (index) {
    case 0:
        return regularPolygon(c, h * 0.96, 6, 0);
    case 1: {
        // An equilateral triangle whose centre of area sits a little low, so
        // it looks centred.
        const qreal radius = h * 1.12;
        return regularPolygon(c + QPointF(0, h * 0.24), radius, 3, -90);
    }
    case 2:
        return star(c + QPointF(0, h * 0.06), h * 1.0, h * 0.46);
    case 3:
        path.addRoundedRect(QRectF(c.x() - h * 0.8, c.y() - h * 0.8, h * 1.6, h * 1.6), h * 0.05, h * 0.05);
        return path;
    case 4:
        path.addRoundedRect(QRectF(c.x() - h * 0.95, c.y() - h * 0.54, h * 1.9, h * 1.08), h * 0.04, h * 0.04);
        return path;
    case 5:
        path.addEllipse(c, h * 0.9, h * 0.9);
        path.addEllipse(c, h * 0.42, h * 0.42);
        return path;
    default:
        return path;
    }
}

void paintCard(QPainter& p, const QRectF& r)
{
    QRadialGradient paper(r.center() - QPointF(r.width() * 0.2, r.height() * 0.25), r.width());
    paper.setColorAt(0.0, QColor(255, 255, 255));
    paper.setColorAt(1.0, QColor(210, 222, 236));
    p.fillRect(r, paper);
}

// Paints a shape with a soft shadow beneath it, shaded from a light top-left
// to a deeper bottom-right, and edged in a darker tone of its colour.
void paintShape(QPainter& p, int index, const QPointF& c, qreal side)
{
    const QPainterPath path = shapePath(index, c, side);
    if (path.isEmpty())
        return;
    const QColor base = styles[index].colour;
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 4; i >= 1; --i) {
        const qreal off = side * 0.011 * i;
        p.setBrush(QColor(20, 30, 60, 22));
        p.drawPath(path.translated(off * 0.8, off * 1.1));
    }
    const QRectF b = path.boundingRect();
    QLinearGradient shade(b.topLeft(), b.bottomRight());
    shade.setColorAt(0.0, base.lighter(140));
    shade.setColorAt(0.5, base);
    shade.setColorAt(1.0, base.darker(130));
    QPen edge(base.darker(165), side * 0.022);
    edge.setJoinStyle(Qt::RoundJoin);
    p.setPen(edge);
    p.setBrush(shade);
    p.drawPath(path);
    p.restore();
}

void paintShapesPicture(QPainter& p, const QRectF& r, const QString& item, int /*n*/)
{
    paintCard(p, r);
    const int index = styleIndex(item);
    if (index < 0)
        return;
    paintShape(p, index, r.center() - QPointF(r.width() * 0.01, r.height() * 0.01), r.width() * 0.86);
}

void paintShapesThumbnail(QPainter& p, const QRectF& r)
{
    paintCard(p, r);
    // Four of the shapes, one to each quarter.
    const std::array<int, 4> shown = {0, 2, 1, 5};
    const qreal half = r.width() / 2;
    for (int i = 0; i < 4; ++i) {
        const QPointF c(r.left() + half * (0.5 + i % 2), r.top() + half * (0.5 + i / 2));
        paintShape(p, shown[i], c, half * 0.86);
    }
}

const ThemeRegistration registration({"shapes", paintShapesPicture, paintShapesThumbnail});

}  // namespace
}  // namespace art
