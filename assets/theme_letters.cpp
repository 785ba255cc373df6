// Letters: A to F as wooden alphabet blocks. Each block has a face tinted in
// its letter's colour inside a raised frame of that colour, so the letters
// differ in colour as well as in shape.

#include "art_output.h"
#include "theme_art.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <array>

namespace art {
namespace {

// Letter colours A to F: red, blue, green, orange, purple, teal; neighbours
// in the alphabet never share a family of colour.
const std::array<QColor, 6> letterColours = {{
    QColor(210, 34, 44),
    QColor(28, 92, 204),
    QColor(30, 150, 60),
    QColor(236, 122, 14),
    QColor(132, 54, 186),
    QColor(0, 146, 150),
}};

QFont letterFont()
{
    return artFont(ArtFace::Sans, 200, true);
}

QColor mix(const QColor& a, const QColor& b, qreal t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// A block of maple wood filling `r`, with a face tinted by `c` inside a
// frame of `c`.
void paintBlock(QPainter& p, const QRectF& r, const QColor& c)
{
    const qreal side = r.width();
    QLinearGradient wood(r.topLeft(), r.bottomRight());
    wood.setColorAt(0.0, QColor(238, 204, 150));
    wood.setColorAt(1.0, QColor(186, 138, 80));
    p.fillRect(r, wood);
    // Faint grain across the wood.
    p.setPen(QPen(QColor(150, 100, 50, 40), side * 0.008));
    for (int i = 1; i < 9; ++i) {
        const qreal y = r.top() + side * i / 9.0;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y + side * 0.03 * ((i % 3) - 1)));
    }

    const qreal corner = side * 0.1;
    const QRectF frame = r.adjusted(side * 0.06, side * 0.06, -side * 0.06, -side * 0.06);
    QLinearGradient paint(frame.topLeft(), frame.bottomLeft());
    paint.setColorAt(0.0, c.lighter(125));
    paint.setColorAt(1.0, c.darker(125));
    p.setPen(QPen(c.darker(170), side * 0.01));
    p.setBrush(paint);
    p.drawRoundedRect(frame, corner, corner);

    const QRectF face = frame.adjusted(side * 0.06, side * 0.06, -side * 0.06, -side * 0.06);
    QLinearGradient tint(face.topLeft(), face.bottomRight());
    tint.setColorAt(0.0, mix(QColor(255, 252, 240), c, 0.08));
    tint.setColorAt(1.0, mix(QColor(248, 240, 220), c, 0.22));
    p.setPen(QPen(c.darker(150), side * 0.01));
    p.setBrush(tint);
    p.drawRoundedRect(face, corner * 0.6, corner * 0.6);
}

void paintLetter(QPainter& p, const QRectF& r, const QString& text, const QColor& c)
{
    const qreal side = r.width();
    const QRectF box = r.adjusted(side * 0.25, side * 0.22, -side * 0.25, -side * 0.22);
    const QPainterPath glyph = fittedText(text, letterFont(), box);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 55));
    p.drawPath(glyph.translated(side * 0.02, side * 0.025));
    QLinearGradient paint(box.topLeft(), box.bottomLeft());
    paint.setColorAt(0.0, c.lighter(120));
    paint.setColorAt(1.0, c.darker(115));
    QPen edge(c.darker(170), side * 0.014);
    edge.setJoinStyle(Qt::RoundJoin);
    p.setPen(edge);
    p.setBrush(paint);
    p.drawPath(glyph);
    p.restore();
}

int letterIndex(const QString& item)
{
    if (item.size() != 1)
        return -1;
    const int i = item.at(0).unicode() - 'A';
    return i >= 0 && i < 6 ? i : -1;
}

void paintLettersPicture(QPainter& p, const QRectF& r, const QString& item, int /*n*/)
{
    const int i = letterIndex(item);
    if (i < 0) {
        paintBlock(p, r, QColor(140, 130, 120));
        return;
    }
    paintBlock(p, r, letterColours[i]);
    paintLetter(p, r, item, letterColours[i]);
}

void paintLettersThumbnail(QPainter& p, const QRectF& r)
{
    // The blocks A, B and C stacked as a child would: two below, one on top.
    const qreal side = r.width();
    QLinearGradient wall(r.topLeft(), r.bottomLeft());
    wall.setColorAt(0.0, QColor(250, 236, 200));
    wall.setColorAt(1.0, QColor(226, 200, 150));
    p.fillRect(r, wall);
    const qreal b = side * 0.48;
    struct Placed {
        qreal x, y, angle;
        int letter;
    };
    const std::array<Placed, 3> blocks = {{
        {0.27, 0.73, -2.0, 0},
        {0.74, 0.73, 3.0, 1},
        {0.5, 0.27, -5.0, 2},
    }};
    for (const Placed& k : blocks) {
        p.save();
        p.translate(r.left() + side * k.x, r.top() + side * k.y);
        p.rotate(k.angle);
        const QRectF block(-b / 2, -b / 2, b, b);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 40, 20, 60));
        p.drawRect(block.translated(side * 0.015, side * 0.02));
        paintBlock(p, block, letterColours[k.letter]);
        paintLetter(p, block, QString(QChar(u'A' + k.letter)), letterColours[k.letter]);
        p.restore();
    }
}

const ThemeRegistration registration({"letters", paintLettersPicture, paintLettersThumbnail});

}  // namespace
}  // namespace art
