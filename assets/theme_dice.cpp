// Dice: an ivory die on green baize for each count of pips, 1 to 6. The
// single pip is red and larger, as on real dice, so the one stands out.

#include "theme_art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace art {
namespace {

void paintBaize(QPainter& p, const QRectF& r)
{
    QRadialGradient felt(r.center() - QPointF(r.width() * 0.15, r.height() * 0.2), r.width() * 0.95);
    felt.setColorAt(0.0, QColor(46, 140, 84));
    felt.setColorAt(1.0, QColor(14, 72, 40));
    p.fillRect(r, felt);
}

// Pip centres on the die's 3 x 3 grid, in thirds of the face (0, 1, 2).
struct Pip {
    int col;
    int row;
};

const std::array<std::array<Pip, 6>, 6> pipLayouts = {{
    {{{1, 1}}},
    {{{2, 0}, {0, 2}}},
    {{{2, 0}, {1, 1}, {0, 2}}},
    {{{0, 0}, {2, 0}, {0, 2}, {2, 2}}},
    {{{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}}},
    {{{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}}},
}};

void paintPip(QPainter& p, const QPointF& c, qreal radius, bool red)
{
    // A pip is a hollow drilled into the face: dark at the top-left rim,
    // catching a little light at the bottom-right.
    QRadialGradient hollow(c + QPointF(radius * 0.35, radius * 0.35), radius * 1.1);
    if (red) {
        hollow.setColorAt(0.0, QColor(232, 52, 52));
        hollow.setColorAt(0.75, QColor(178, 16, 24));
        hollow.setColorAt(1.0, QColor(110, 6, 12));
    } else {
        hollow.setColorAt(0.0, QColor(78, 70, 66));
        hollow.setColorAt(0.75, QColor(28, 24, 22));
        hollow.setColorAt(1.0, QColor(8, 6, 6));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(c + QPointF(radius * 0.08, radius * 0.1), radius * 1.04, radius * 1.04);
    p.setBrush(hollow);
    p.drawEllipse(c, radius, radius);
}

// Draws a die of `count` pips (0 for a blank face) filling `box`, with a soft
// shadow falling to the bottom-right.
void paintDie(QPainter& p, const QRectF& box, int count)
{
    const qreal side = box.width();
    const qreal corner = side * 0.17;

    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 3; i >= 1; --i) {
        const qreal off = side * 0.012 * i;
        p.setBrush(QColor(0, 0, 0, 34));
        p.drawRoundedRect(box.translated(off, off * 1.2), corner, corner);
    }

    QLinearGradient body(box.topLeft(), box.bottomRight());
    body.setColorAt(0.0, QColor(255, 253, 244));
    body.setColorAt(0.55, QColor(246, 238, 218));
    body.setColorAt(1.0, QColor(214, 200, 168));
    p.setBrush(body);
    p.setPen(QPen(QColor(150, 134, 104), side * 0.012));
    p.drawRoundedRect(box, corner, corner);

    // The flat face sits inside a rounded bevel.
    const QRectF face = box.adjusted(side * 0.06, side * 0.06, -side * 0.06, -side * 0.06);
    QLinearGradient faceShade(face.topLeft(), face.bottomRight());
    faceShade.setColorAt(0.0, QColor(255, 255, 252));
    faceShade.setColorAt(1.0, QColor(240, 230, 206));
    p.setPen(Qt::NoPen);
    p.setBrush(faceShade);
    p.drawRoundedRect(face, corner * 0.7, corner * 0.7);

    if (count >= 1 && count <= 6) {
        const bool single = count == 1;
        const qreal radius = side * (single ? 0.155 : count == 6 ? 0.09 : 0.1);
        for (int i = 0; i < count; ++i) {
            const Pip pip = pipLayouts[count - 1][i];
            const QPointF c(box.left() + side * (0.25 + 0.25 * pip.col),
                            box.top() + side * (0.25 + 0.25 * pip.row));
            paintPip(p, c, radius, single);
        }
    }
    p.restore();
}

void paintDicePicture(QPainter& p, const QRectF& r, const QString& item, int /*n*/)
{
    paintBaize(p, r);
    bool ok = false;
    int count = item.toInt(&ok);
    if (!ok || count < 1 || count > 6)
        count = 0;
    const qreal m = r.width() * 0.08;
    paintDie(p, r.adjusted(m, m * 0.85, -m * 1.1, -m * 1.15), count);
}

void paintDiceThumbnail(QPainter& p, const QRectF& r)
{
    paintBaize(p, r);
    const qreal s = r.width();
    struct Placed {
        qreal x, y, size, angle;
        int count;
    };
    // Three dice thrown on the table, the front one overlapping the others.
    const std::array<Placed, 3> dice = {{
        {0.28, 0.29, 0.42, -14.0, 5},
        {0.72, 0.31, 0.39, 11.0, 3},
        {0.50, 0.70, 0.44, 4.0, 6},
    }};
    for (const Placed& d : dice) {
        p.save();
        p.translate(r.left() + s * d.x, r.top() + s * d.y);
        p.rotate(d.angle);
        const qreal half = s * d.size / 2;
        paintDie(p, QRectF(-half, -half, 2 * half, 2 * half), d.count);
        p.restore();
    }
}

const ThemeRegistration registration({"dice", paintDicePicture, paintDiceThumbnail});

}  // namespace
}  // namespace art
