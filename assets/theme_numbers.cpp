// Numbers: the digits 1 to 6, each a bold white numeral on a glossy tile of
// its own colour, so each number is known by its colour as well as its shape.

#include "art_output.h"
#include "theme_art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace art {
namespace {

// Tile colours 1 to 6 run round the colour wheel: red, orange, gold, green,
// blue, purple.
const std::array<QColor, 6> tileColours = {{
    QColor(216, 38, 50),
    QColor(240, 124, 18),
    QColor(222, 178, 10),
    QColor(38, 156, 68),
    QColor(30, 108, 212),
    QColor(136, 60, 190),
}};

QFont numeralFont()
{
    return artFont(ArtFace::Rounded, 200, true);
}

// A raised tile of colour `c` filling `r`: a dark rim, a face shaded from
// light at the top to the full colour below, and a gloss on its upper half.
void paintTile(QPainter& p, const QRectF& r, const QColor& c)
{
    const qreal side = r.width();
    p.fillRect(r, c.darker(175));
    const QRectF face = r.adjusted(side * 0.045, side * 0.045, -side * 0.045, -side * 0.045);
    const qreal corner = side * 0.13;
    QLinearGradient shade(face.topLeft(), face.bottomLeft());
    shade.setColorAt(0.0, c.lighter(150));
    shade.setColorAt(0.5, c);
    shade.setColorAt(1.0, c.darker(130));
    p.setPen(QPen(c.darker(220), side * 0.012));
    p.setBrush(shade);
    p.drawRoundedRect(face, corner, corner);

    QLinearGradient gloss(face.topLeft(), QPointF(face.left(), face.center().y()));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 120));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    const QRectF upper = face.adjusted(side * 0.03, side * 0.03, -side * 0.03, -face.height() * 0.5);
    p.drawRoundedRect(upper, corner * 0.8, corner * 0.8);
}

void paintNumeral(QPainter& p, const QRectF& r, const QString& text, const QColor& c)
{
    const qreal side = r.width();
    const QRectF box = r.adjusted(side * 0.2, side * 0.16, -side * 0.2, -side * 0.16);
    const QPainterPath glyph = fittedText(text, numeralFont(), box);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.setPen(QPen(QColor(0, 0, 0, 70), side * 0.075));
    p.drawPath(glyph.translated(side * 0.025, side * 0.03));
    // The rounded face's strokes are thin for a small piece: a white pen
    // round the glyph thickens it, and a dark one round that outlines it.
    QPen outline(c.darker(230), side * 0.075);
    outline.setJoinStyle(Qt::RoundJoin);
    p.setPen(outline);
    p.setBrush(Qt::NoBrush);
    p.drawPath(glyph);
    QLinearGradient white(box.topLeft(), box.bottomLeft());
    white.setColorAt(0.0, QColor(255, 255, 255));
    white.setColorAt(1.0, QColor(228, 232, 240));
    QPen thicken(QBrush(white), side * 0.03);
    thicken.setJoinStyle(Qt::RoundJoin);
    p.setPen(thicken);
    p.setBrush(white);
    p.drawPath(glyph);
    p.restore();
}

void paintNumbersPicture(QPainter& p, const QRectF& r, const QString& item, int /*n*/)
{
    bool ok = false;
    const int number = item.toInt(&ok);
    if (!ok || number < 1 || number > 6) {
        paintTile(p, r, QColor(140, 140, 150));
        return;
    }
    const QColor c = tileColours[number - 1];
    paintTile(p, r, c);
    paintNumeral(p, r, QString::number(number), c);
}

void paintNumbersThumbnail(QPainter& p, const QRectF& r)
{
    // Four tiles, 1 to 4, in a square of two by two.
    const qreal half = r.width() / 2;
    for (int i = 0; i < 4; ++i) {
        const QRectF cell(r.left() + half * (i % 2), r.top() + half * (i / 2), half, half);
        paintTile(p, cell, tileColours[i]);
        paintNumeral(p, cell, QString::number(i + 1), tileColours[i]);
    }
}

const ThemeRegistration registration({"numbers", paintNumbersPicture, paintNumbersThumbnail});

}  // namespace
}  // namespace art
