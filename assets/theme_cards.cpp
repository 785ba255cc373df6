// Cards: the ace of each suit on a white card lying on a blue cloth. Each
// suit has its own colour (a four-colour deck: clubs green, spades black,
// diamonds blue, hearts red), so the two black and the two red suits of an
// ordinary deck are not told apart by shape alone on a small piece.

#include "art_output.h"
#include "theme_art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace art {
namespace {

enum class Suit { Clubs, Spades, Diamonds, Hearts, None };

Suit suitOf(const QString& item)
{
    if (item == QLatin1String("clubs"))
        return Suit::Clubs;
    if (item == QLatin1String("spades"))
        return Suit::Spades;
    if (item == QLatin1String("diamonds"))
        return Suit::Diamonds;
    if (item == QLatin1String("hearts"))
        return Suit::Hearts;
    return Suit::None;
}

QColor suitColour(Suit s)
{
    switch (s) {
    case Suit::Clubs:
        return QColor(18, 128, 58);
    case Suit::Spades:
        return QColor(28, 28, 34);
    case Suit::Diamonds:
        return QColor(30, 92, 206);
    case Suit::Hearts:
        return QColor(212, 26, 36);
    case Suit::None:
        break;
    }
    return QColor(150, 150, 150);
}

// The flared foot under a spade or a club.
QPainterPath stem(qreal top)
{
    QPainterPath path;
    path.moveTo(0.035, top);
    path.quadTo(0.05, 0.38, 0.2, 0.5);
    path.lineTo(-0.2, 0.5);
    path.quadTo(-0.05, 0.38, -0.035, top);
    path.closeSubpath();
    return path;
}

// Suit outlines in a unit box centred on the origin, one unit high.
// The parts overlap and are filled as one (winding fill), so no curve is
// ever flattened by joining them.
QPainterPath suitPath(Suit s)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    switch (s) {
    case Suit::Hearts:
        path.moveTo(0, 0.48);
        path.cubicTo(-0.18, 0.30, -0.50, 0.08, -0.50, -0.17);
        path.cubicTo(-0.50, -0.38, -0.34, -0.48, -0.24, -0.48);
        path.cubicTo(-0.10, -0.48, -0.02, -0.40, 0, -0.28);
        path.cubicTo(0.02, -0.40, 0.10, -0.48, 0.24, -0.48);
        path.cubicTo(0.34, -0.48, 0.50, -0.38, 0.50, -0.17);
        path.cubicTo(0.50, 0.08, 0.18, 0.30, 0, 0.48);
        path.closeSubpath();
        break;
    case Suit::Diamonds:
        path.moveTo(0, -0.5);
        path.quadTo(0.16, -0.2, 0.38, 0);
        path.quadTo(0.16, 0.2, 0, 0.5);
        path.quadTo(-0.16, 0.2, -0.38, 0);
        path.quadTo(-0.16, -0.2, 0, -0.5);
        path.closeSubpath();
        break;
    case Suit::Spades: {
        path.moveTo(0, -0.5);
        path.cubicTo(0.15, -0.30, 0.48, -0.12, 0.48, 0.10);
        path.cubicTo(0.48, 0.28, 0.34, 0.36, 0.22, 0.36);
        path.cubicTo(0.12, 0.36, 0.05, 0.30, 0.02, 0.22);
        path.lineTo(-0.02, 0.22);
        path.cubicTo(-0.05, 0.30, -0.12, 0.36, -0.22, 0.36);
        path.cubicTo(-0.34, 0.36, -0.48, 0.28, -0.48, 0.10);
        path.cubicTo(-0.48, -0.12, -0.15, -0.30, 0, -0.5);
        path.closeSubpath();
        path.addPath(stem(0.15));
        break;
    }
    case Suit::Clubs: {
        const qreal lobe = 0.215;
        path.addEllipse(QPointF(0, -0.27), lobe, lobe);
        path.addEllipse(QPointF(-0.255, 0.08), lobe, lobe);
        path.addEllipse(QPointF(0.255, 0.08), lobe, lobe);
        path.addEllipse(QPointF(0, 0.0), 0.13, 0.13);
        path.addPath(stem(0.05));
        break;
    }
    case Suit::None:
        break;
    }
    return path;
}

// Paints a suit symbol of height `h` centred on `c`, shaded like printed ink
// with a little gloss.
void paintSuit(QPainter& p, Suit s, const QPointF& c, qreal h)
{
    if (s == Suit::None)
        return;
    const QColor base = suitColour(s);
    p.save();
    p.translate(c);
    p.scale(h, h);
    QLinearGradient ink(QPointF(-0.3, -0.5), QPointF(0.3, 0.5));
    ink.setColorAt(0.0, base.lighter(s == Suit::Spades ? 260 : 135));
    ink.setColorAt(1.0, base.darker(115));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(suitPath(s));
    p.restore();
}

void paintCloth(QPainter& p, const QRectF& r)
{
    QRadialGradient cloth(r.center() - QPointF(0, r.height() * 0.15), r.width() * 0.9);
    cloth.setColorAt(0.0, QColor(40, 78, 150));
    cloth.setColorAt(1.0, QColor(14, 30, 72));
    p.fillRect(r, cloth);
}

void paintBlankCard(QPainter& p, const QRectF& card)
{
    const qreal corner = card.width() * 0.1;
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 3; i >= 1; --i) {
        const qreal off = card.width() * 0.012 * i;
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawRoundedRect(card.translated(off, off), corner, corner);
    }
    QLinearGradient paper(card.topLeft(), card.bottomRight());
    paper.setColorAt(0.0, QColor(255, 255, 255));
    paper.setColorAt(1.0, QColor(232, 232, 238));
    p.setBrush(paper);
    p.setPen(QPen(QColor(170, 170, 185), card.width() * 0.012));
    p.drawRoundedRect(card, corner, corner);
    p.restore();
}

// The corner index of an ace: the letter with a small suit under it.
void paintIndex(QPainter& p, Suit s, const QRectF& card)
{
    const qreal w = card.width();
    p.save();
    p.setFont(artFont(ArtFace::Sans, qMax(8.0, w * 0.2), true));
    p.setPen(suitColour(s));
    const QRectF letter(card.left() + w * 0.04, card.top() + w * 0.03, w * 0.22, w * 0.22);
    p.drawText(letter, Qt::AlignCenter, QStringLiteral("A"));
    p.restore();
    paintSuit(p, s, QPointF(letter.center().x(), letter.bottom() + w * 0.07), w * 0.13);
}

void paintCardsPicture(QPainter& p, const QRectF& r, const QString& item, int /*n*/)
{
    paintCloth(p, r);
    const Suit s = suitOf(item);
    const qreal side = r.width();
    const QRectF card(r.left() + side * 0.14, r.top() + side * 0.05, side * 0.70, side * 0.88);
    paintBlankCard(p, card);
    if (s == Suit::None)
        return;
    paintIndex(p, s, card);
    // The opposite corner carries the same index upside down.
    p.save();
    p.translate(card.center());
    p.rotate(180);
    p.translate(-card.center());
    paintIndex(p, s, card);
    p.restore();
    paintSuit(p, s, card.center(), card.width() * 0.62);
}

void paintCardsThumbnail(QPainter& p, const QRectF& r)
{
    paintCloth(p, r);
    const qreal side = r.width();
    // The four aces fanned out from the foot of the cards, as held in a hand.
    const std::array<Suit, 4> fan = {Suit::Clubs, Suit::Diamonds, Suit::Spades, Suit::Hearts};
    const QPointF pivot(r.left() + side * 0.47, r.top() + side * 0.8);
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(pivot);
        p.rotate(-36 + 24 * i);
        const QRectF card(-side * 0.18, -side * 0.6, side * 0.36, side * 0.6);
        paintBlankCard(p, card);
        // The suit sits in the card's upper left, where the fan leaves it in view.
        paintSuit(p, fan[i], QPointF(card.left() + side * 0.085, card.top() + side * 0.1), side * 0.14);
        paintSuit(p, fan[i], card.center() + QPointF(side * 0.02, side * 0.03), side * 0.2);
        p.restore();
    }
}

const ThemeRegistration registration({"cards", paintCardsPicture, paintCardsThumbnail});

}  // namespace
}  // namespace art
