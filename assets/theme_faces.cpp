// The faces theme: five cartoon characters, each with a head shape, a skin and
// a ground colour of its own, so that they are told apart by outline as much
// as by colour. Zumi is round with big eyes, Bim has a square head, Moustache
// wears a handlebar moustache, Skippy a cap and freckles, Scruff messy hair
// and stubble. All share one drawing style: soft shading, dark ink outlines.

#include "art_output.h"
#include "theme_art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace art {
namespace {

// Paints each face in a fixed square of 100 by 100 units, so one set of coordinates serves every
// board size and the thumbnail. Both entry points at the end place that square with mapUnits, then
// paintFaceUnits picks the character by name. A character is painted from back to front, starting
// with its ground, and later shapes hide parts of earlier ones, so the order of calls is part of
// the drawing. The eye, cheek, ear and grin helpers leave their last pen and brush on the painter,
// so the code after them sets its own.
const QColor ink(0x3a, 0x26, 0x1c);

// Puts unit (0, 0) at the top left of `r` and (100, 100) at its bottom right. With `r` 200 pixels
// wide from x = 40, unit 50 lands at 40 + 50 * 2 = 140. The translation comes first, or the offset
// itself would be scaled. The mapping stays on the painter until the caller restores it.
void mapUnits(QPainter& p, const QRectF& r)
{
    p.translate(r.topLeft());
    p.scale(r.width() / 100.0, r.height() / 100.0);
}

// The width is in units and grows with the picture: the default 1.8 is 3.6 pixels on a square of
// 200 pixels.
QPen inkPen(double w = 1.8) { return QPen(ink, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Fills the whole unit square, so it has to come before the rest of a face. Pen, brush and
// transform are left as they were.
void paintGround(QPainter& p, const QColor& c)
{
    QRadialGradient g(QPointF(50, 40), 75);
    g.setColorAt(0, c.lighter(135));
    g.setColorAt(1, c.darker(115));
    p.fillRect(QRectF(0, 0, 100, 100), g);
    // Soft rays behind the head, the same on every face.
    p.save();
    p.translate(50, 55);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 30));
    // Twelve turns of 30 degrees close the circle. A ray is about 11 degrees wide, which leaves
    // gaps of about 19. At 90 units long the rays pass the farthest corner, some 74 units from the
    // centre, and so overrun the square; the clip in paintFacePicture cuts them off.
    for (int i = 0; i < 12; ++i) {
        QPainterPath ray;
        ray.moveTo(0, 0);
        ray.lineTo(-9, -90);
        ray.lineTo(9, -90);
        ray.closeSubpath();
        p.drawPath(ray);
        p.rotate(30);
    }
    p.restore();
}

// Skin lit from the upper left.
QRadialGradient skin(const QColor& c, QPointF centre, double radius)
{
    // For a head at (50, 55) with radius 36 the light sits at (37.4, 38.8) and the gradient radius
    // is 54. The plain colour is reached 32.4 units from the light, and the lower right rim, about
    // 56 units away, gets the darkest shade.
    QRadialGradient g(centre - QPointF(radius * 0.35, radius * 0.45), radius * 1.5);
    g.setColorAt(0, c.lighter(118));
    g.setColorAt(0.6, c);
    g.setColorAt(1, c.darker(130));
    return g;
}

// `look` moves the pupil and its highlight together. Nothing clips the pupil to the white, so
// `look` plus `pupil` has to stay within the radii: Zumi's 2.5 + 7 = 9.5 fits in 13.5.
void paintEye(QPainter& p, QPointF c, double rx, double ry, double pupil, QPointF look = {0, 0})
{
    p.setPen(inkPen(1.4));
    p.setBrush(Qt::white);
    p.drawEllipse(c, rx, ry);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1e, 0x16, 0x12));
    p.drawEllipse(c + look, pupil, pupil);
    p.setBrush(Qt::white);
    p.drawEllipse(c + look + QPointF(-pupil * 0.35, -pupil * 0.4), pupil * 0.35, pupil * 0.35);
}

void paintCheeks(QPainter& p, QPointF left, QPointF right, double r)
{
    for (QPointF c : {left, right}) {
        // The glow reaches alpha 0 exactly at the ellipse's radius, so the cheek shows no rim.
        QRadialGradient g(c, r);
        g.setColorAt(0, QColor(0xff, 0x5a, 0x6e, 120));
        g.setColorAt(1, QColor(0xff, 0x5a, 0x6e, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
}

// Called before the head is painted, which then covers the inner part of the ear. Bim's left ear
// spans x 13 to 25 and his head starts at 20.
void paintEar(QPainter& p, QPointF c, double rx, double ry, const QColor& skinColour)
{
    p.setPen(inkPen());
    p.setBrush(skin(skinColour, c, ry));
    p.drawEllipse(c, rx, ry);
}

// A wide open grin with a row of teeth and a tongue.
void paintGrin(QPainter& p, QPointF c, double halfWidth, double depth)
{
    QPainterPath mouth;
    mouth.moveTo(c.x() - halfWidth, c.y());
    mouth.quadTo(c.x(), c.y() + 2, c.x() + halfWidth, c.y());
    mouth.quadTo(c.x() + halfWidth * 0.8, c.y() + depth * 1.3, c.x(), c.y() + depth * 1.3);
    mouth.quadTo(c.x() - halfWidth * 0.8, c.y() + depth * 1.3, c.x() - halfWidth, c.y());
    mouth.closeSubpath();
    p.setPen(inkPen());
    p.setBrush(QColor(0x6e, 0x16, 0x1e));
    p.drawPath(mouth);
    // The clip lets teeth and tongue be plain shapes larger than the mouth. setClipPath replaces
    // the current clip instead of narrowing it, so the restore is needed to bring back the
    // picture's own.
    p.save();
    p.setClipPath(mouth);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(c.x() - halfWidth, c.y() - 2, halfWidth * 2, depth * 0.42 + 2));
    p.setBrush(QColor(0xf0, 0x6a, 0x7a));
    p.drawEllipse(QPointF(c.x(), c.y() + depth * 1.35), halfWidth * 0.55, depth * 0.55);
    p.restore();
    // The teeth and tongue have covered the inner half of the outline, so it is drawn again,
    // without a brush to keep them visible.
    p.setBrush(Qt::NoBrush);
    p.setPen(inkPen());
    p.drawPath(mouth);
}

void paintZumi(QPainter& p)
{
    paintGround(p, QColor(0xf0, 0x6c, 0xb4));
    const QColor yellow(0xff, 0xd6, 0x3a);
    const QPointF c(50, 55);
    // A curl of hair on top.
    p.setPen(QPen(ink, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath curl;
    curl.moveTo(50, 21);
    curl.cubicTo(48, 10, 60, 8, 60, 15);
    curl.cubicTo(60, 20, 53, 19, 55, 14);
    p.drawPath(curl);

    p.setPen(inkPen(2.0));
    p.setBrush(skin(yellow, c, 36));
    p.drawEllipse(c, 36, 35);

    paintCheeks(p, QPointF(27, 66), QPointF(73, 66), 7);
    paintEye(p, QPointF(37, 49), 11, 13.5, 7, QPointF(1.5, 2.5));
    paintEye(p, QPointF(63, 49), 11, 13.5, 7, QPointF(1.5, 2.5));
    p.setPen(inkPen(2.0));
    p.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree, counter-clockwise from three o'clock: from 30
    // through 120 degrees gives the top of the ellipse, an arched brow.
    p.drawArc(QRectF(28, 28, 16, 8), 30 * 16, 120 * 16);
    p.drawArc(QRectF(56, 28, 16, 8), 30 * 16, 120 * 16);
    // A small happy mouth.
    QPainterPath mouth;
    mouth.moveTo(42, 70);
    mouth.quadTo(50, 80, 58, 70);
    mouth.quadTo(50, 73, 42, 70);
    mouth.closeSubpath();
    p.setBrush(QColor(0x8a, 0x1e, 0x2a));
    p.drawPath(mouth);
}

void paintBim(QPainter& p)
{
    paintGround(p, QColor(0x1f, 0xa8, 0xa0));
    const QColor orange(0xff, 0xa5, 0x4c);
    const QRectF head(20, 22, 60, 66);
    paintEar(p, QPointF(19, 58), 6, 9, orange);
    paintEar(p, QPointF(81, 58), 6, 9, orange);
    p.setPen(inkPen(2.0));
    p.setBrush(skin(orange, head.center(), 38));
    p.drawRoundedRect(head, 7, 7);

    // A flat-top brush cut, square like the head.
    p.setBrush(QColor(0x3c, 0x2a, 0x1e));
    // Outlined with the pen still set from the head. The hair is one unit wider than the head on
    // each side, so it hides the head's upper edges.
    QPainterPath hair;
    hair.moveTo(19, 40);
    hair.lineTo(19, 22);
    hair.quadTo(19, 14, 27, 14);
    hair.lineTo(73, 14);
    hair.quadTo(81, 14, 81, 22);
    hair.lineTo(81, 40);
    hair.lineTo(75, 40);
    hair.lineTo(75, 31);
    hair.lineTo(25, 31);
    hair.lineTo(25, 40);
    hair.closeSubpath();
    p.drawPath(hair);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    for (double x = 26; x < 76; x += 5)
        p.drawLine(QPointF(x, 17), QPointF(x, 28));

    // Square eyes under heavy straight brows.
    p.setPen(inkPen(1.4));
    for (double x : {38.0, 62.0}) {
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(x - 7, 42, 14, 12), 2.5, 2.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1e, 0x16, 0x12));
        p.drawRect(QRectF(x - 3, 45, 6, 7));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(x - 2.4, 45.6, 2, 2));
        // Ink is set again for the brow and also for the next pass, whose eye outline would
        // otherwise be drawn with no pen.
        p.setPen(inkPen(1.4));
        p.setBrush(QColor(0x3c, 0x2a, 0x1e));
        p.drawRect(QRectF(x - 8, 36, 16, 3.5));
    }
    // A square nose and a square grin.
    p.setPen(inkPen(1.4));
    p.setBrush(orange.darker(115));
    p.drawRoundedRect(QRectF(46, 55, 8, 9), 2, 2);
    QRectF mouth(33, 69, 34, 11);
    p.setPen(inkPen(1.8));
    p.setBrush(Qt::white);
    p.drawRoundedRect(mouth, 2.5, 2.5);
    p.setPen(inkPen(1.0));
    p.drawLine(QPointF(33, 74.5), QPointF(67, 74.5));
    // The step is a fifth of the mouth's width of 34, so the lines at 39.8, 46.6, 53.4 and 60.2
    // make five equal columns of teeth.
    for (double x = 39.8; x < 67; x += 6.8)
        p.drawLine(QPointF(x, 69), QPointF(x, 80));
}

void paintMoustache(QPainter& p)
{
    paintGround(p, QColor(0x4a, 0x9a, 0xe8));
    const QColor rosy(0xf4, 0xb4, 0x94);
    const QPointF c(50, 54);
    paintEar(p, QPointF(19, 56), 6, 9, rosy);
    paintEar(p, QPointF(81, 56), 6, 9, rosy);
    p.setPen(inkPen(2.0));
    p.setBrush(skin(rosy, c, 36));
    p.drawEllipse(c, 31, 37);
    // The bald crown shines; grey tufts stand out over the ears.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(QPointF(40, 26), 8, 4);
    p.setPen(inkPen(1.4));
    p.setBrush(QColor(0xd8, 0xd8, 0xdc));
    // `side` mirrors the tuft about x = 50. It starts at 23 or 77, on the edge of the head at that
    // height, and bulges outwards over the ear.
    for (int side : {-1, 1}) {
        QPainterPath tuft;
        tuft.moveTo(50 + side * 27, 36);
        tuft.quadTo(50 + side * 38, 38, 50 + side * 36, 46);
        tuft.quadTo(50 + side * 40, 50, 50 + side * 33, 54);
        tuft.quadTo(50 + side * 29, 46, 50 + side * 27, 36);
        tuft.closeSubpath();
        p.drawPath(tuft);
    }

    // Small eyes under bushy grey brows.
    paintEye(p, QPointF(39, 47), 5, 5.5, 3.2);
    paintEye(p, QPointF(61, 47), 5, 5.5, 3.2);
    p.setPen(inkPen(1.2));
    p.setBrush(QColor(0x9a, 0x9a, 0xa2));
    p.drawEllipse(QPointF(38, 39), 8, 3);
    p.drawEllipse(QPointF(62, 39), 8, 3);

    // The mouth peeps out under the moustache.
    p.setPen(inkPen(1.6));
    p.setBrush(QColor(0x8a, 0x1e, 0x2a));
    // The span from 180 to 360 degrees is the lower half of the box, so the mouth fills only y 76
    // to 81.
    p.drawChord(QRectF(43, 71, 14, 10), 180 * 16, 180 * 16);

    // The great handlebar moustache, curled at both ends.
    QPainterPath m;
    // Runs from the centre along the right upper edge, round the curled tip at (86, 62) and back
    // underneath, then repeats this mirrored. Each x on the left is 100 minus its partner on the
    // right, so a change to one half needs the same change in the other.
    m.moveTo(50, 62);
    m.cubicTo(58, 56, 70, 60, 76, 66);
    m.cubicTo(80, 70, 86, 68, 86, 62);
    m.cubicTo(90, 66, 88, 76, 78, 76);
    m.cubicTo(68, 76, 60, 72, 50, 72);
    m.cubicTo(40, 72, 32, 76, 22, 76);
    m.cubicTo(12, 76, 10, 66, 14, 62);
    m.cubicTo(14, 68, 20, 70, 24, 66);
    m.cubicTo(30, 60, 42, 56, 50, 62);
    m.closeSubpath();
    QLinearGradient mg(0, 58, 0, 76);
    mg.setColorAt(0, QColor(0x9a, 0x5a, 0x2a));
    mg.setColorAt(1, QColor(0x4e, 0x2a, 0x12));
    p.setPen(inkPen(1.6));
    p.setBrush(mg);
    p.drawPath(m);
    p.setPen(QPen(QColor(255, 220, 180, 90), 0.8));
    for (int side : {-1, 1})
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(50 + side * (8 + i * 6), 63 + i * 0.6), QPointF(50 + side * (10 + i * 6), 70));

    // A big round nose sits on top of it.
    QRadialGradient nose(QPointF(47, 55), 9);
    nose.setColorAt(0, QColor(0xff, 0xb0, 0xa0));
    nose.setColorAt(1, QColor(0xd8, 0x72, 0x66));
    p.setPen(inkPen(1.6));
    p.setBrush(nose);
    p.drawEllipse(QPointF(50, 58), 7.5, 6.5);
}

void paintSkippy(QPainter& p)
{
    paintGround(p, QColor(0x6c, 0xc0, 0x3c));
    const QColor peach(0xf6, 0xc4, 0x9c);
    const QPointF c(50, 59);
    paintEar(p, QPointF(19, 60), 6, 8.5, peach);
    paintEar(p, QPointF(81, 60), 6, 8.5, peach);
    p.setPen(inkPen(2.0));
    p.setBrush(skin(peach, c, 34));
    p.drawEllipse(c, 31, 32);

    // A red cap: the crown over the brow and a peak pointing at the viewer.
    const QColor red(0xe0, 0x2a, 0x2a);
    QPainterPath crown;
    crown.moveTo(17, 45);
    crown.cubicTo(16, 14, 84, 14, 83, 45);
    crown.quadTo(50, 38, 17, 45);
    crown.closeSubpath();
    QLinearGradient cg(0, 18, 0, 45);
    cg.setColorAt(0, red.lighter(125));
    cg.setColorAt(1, red.darker(115));
    p.setPen(inkPen(2.0));
    p.setBrush(cg);
    p.drawPath(crown);
    p.setPen(QPen(QColor(0x90, 0x10, 0x10), 1.0));
    p.drawLine(QPointF(50, 19), QPointF(50, 40));
    // Painted after the crown to cover its lower edge: at x = 50 that edge is at y 41.5 and the
    // peak spans 39.5 to 47.
    QPainterPath peak;
    peak.moveTo(20, 44);
    peak.quadTo(50, 35, 80, 44);
    peak.quadTo(82, 50, 74, 50);
    peak.quadTo(50, 44, 26, 50);
    peak.quadTo(18, 50, 20, 44);
    peak.closeSubpath();
    p.setPen(inkPen(1.8));
    p.setBrush(red.darker(130));
    p.drawPath(peak);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(50, 18.5), 3, 2);
    p.setPen(inkPen(1.2));
    // The badge takes the white brush still set from the button above it.
    p.drawEllipse(QPointF(50, 31), 6, 5);
    p.setBrush(QColor(0x2a, 0x6a, 0xe0));
    p.setPen(Qt::NoPen);
    QPainterPath star;
    // Ten points 36 degrees apart, alternating between radius 4.0 and 1.7, make a five-pointed
    // star. Since y grows downwards, starting at minus 90 degrees puts the first tip at the top,
    // (50, 27.2).
    for (int i = 0; i < 10; ++i) {
        const double rr = (i % 2 == 0) ? 4.0 : 1.7;
        const double a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt(50 + rr * std::cos(a), 31.2 + rr * std::sin(a));
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    p.drawPath(star);

    paintEye(p, QPointF(39, 57), 6.5, 7.5, 4, QPointF(0.5, 0.5));
    paintEye(p, QPointF(61, 57), 6.5, 7.5, 4, QPointF(0.5, 0.5));

    // Freckles across the nose and cheeks.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xb8, 0x6a, 0x3a));
    const QPointF freckles[] = {{28, 66}, {32, 69}, {27, 71}, {33, 64.5}, {72, 66}, {68, 69}, {73, 71},
                                {67, 64.5}, {46, 63}, {54, 63}, {50, 61.5}};
    for (QPointF f : freckles)
        p.drawEllipse(f, 1.3, 1.3);
    p.setPen(inkPen(1.6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(46, 61, 8, 7), 200 * 16, 140 * 16);

    paintGrin(p, QPointF(50, 74), 15, 7);
}

void paintScruff(QPainter& p)
{
    paintGround(p, QColor(0x8e, 0x5a, 0xc8));
    const QColor brown(0xc0, 0x84, 0x52);
    const QPointF c(50, 58);
    paintEar(p, QPointF(20, 58), 6, 9, brown);
    paintEar(p, QPointF(80, 58), 6, 9, brown);
    p.setPen(inkPen(2.0));
    QPainterPath face;
    face.addEllipse(c, 30, 34);
    p.setBrush(skin(brown, c, 34));
    p.drawPath(face);

    // Stubble over the jaw: a shadow and a scatter of dots.
    p.save();
    // The jaw shape is wider and lower than the face, and this clip trims it to the face's
    // outline.
    p.setClipPath(face);
    QPainterPath jaw;
    jaw.moveTo(18, 64);
    jaw.quadTo(30, 62, 38, 68);
    jaw.quadTo(50, 64, 62, 68);
    jaw.quadTo(70, 62, 82, 64);
    jaw.lineTo(82, 100);
    jaw.lineTo(18, 100);
    jaw.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a, 0x2a, 0x3a, 55));
    p.drawPath(jaw);
    p.setBrush(QColor(0x2a, 0x1c, 0x1c, 170));
    for (int i = 0; i < 120; ++i) {
        // A fixed scatter, the same every time the picture is drawn.
        const double x = 20 + std::fmod(i * 37.17, 60.0);
        // Dot 1 lands at (57.17, 77.91). The test below drops dots above the wavy jaw line, while
        // the clip hides those beyond the chin, such as dot 2 at (34.34, 91.82).
        const double y = 64 + std::fmod(i * 13.91, 30.0);
        if (jaw.contains(QPointF(x, y)))
            p.drawEllipse(QPointF(x, y), 0.55, 0.55);
    }
    p.restore();

    // Half-closed sleepy eyes, one brow raised.
    for (double x : {39.0, 61.0}) {
        paintEye(p, QPointF(x, 52), 6.5, 6, 3.6, QPointF(0, 1.5));
        p.setPen(inkPen(1.4));
        p.setBrush(brown.darker(112));
        // The lid is the upper half of the same ellipse as the eye, so it fits the outline exactly
        // and its flat edge crosses the eye at y = 52, over the top of the pupil.
        p.drawChord(QRectF(x - 6.5, 46, 13, 12), 0, 180 * 16);
    }
    p.setPen(QPen(QColor(0x22, 0x16, 0x12), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(32, 42), QPointF(45, 43));
    p.drawLine(QPointF(55, 41), QPointF(68, 37));
    p.setPen(inkPen(1.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath nose;
    nose.moveTo(50, 55);
    nose.quadTo(46, 63, 50, 64);
    nose.quadTo(53, 64.5, 55, 62);
    p.drawPath(nose);
    // A lopsided smirk.
    QPainterPath smirk;
    smirk.moveTo(39, 74);
    smirk.quadTo(52, 78, 63, 70);
    p.setPen(inkPen(2.0));
    p.drawPath(smirk);
    p.drawLine(QPointF(63, 70), QPointF(65, 68.5));

    // The messy mop: spikes pointing every way.
    QPainterPath hair;
    hair.moveTo(18, 54);
    // Tips and the notches between them alternate from the left ear over the top to the right, so
    // the points must stay in this order. The lines after the loop return along the fringe.
    const QPointF spikes[] = {{10, 40}, {19, 38}, {12, 24}, {26, 28}, {24, 12}, {36, 22}, {42, 6},
                              {50, 20}, {60, 5},  {64, 21}, {78, 11}, {75, 27}, {90, 22}, {82, 37},
                              {92, 42}, {82, 54}};
    for (QPointF s : spikes)
        hair.lineTo(s);
    hair.quadTo(74, 38, 60, 36);
    hair.lineTo(62, 42);
    hair.lineTo(52, 36);
    hair.lineTo(46, 43);
    hair.lineTo(42, 36);
    hair.quadTo(26, 38, 18, 54);
    hair.closeSubpath();
    QLinearGradient hg(0, 5, 0, 54);
    hg.setColorAt(0, QColor(0x5a, 0x3a, 0x22));
    hg.setColorAt(1, QColor(0x22, 0x14, 0x0c));
    p.setPen(inkPen(1.8));
    p.setBrush(hg);
    p.drawPath(hair);
}

// Expects the painter to be in units already. Names match exactly, and an unknown one gets a grey
// ground with no face.
void paintFaceUnits(QPainter& p, const QString& item)
{
    if (item == QLatin1String("zumi"))
        paintZumi(p);
    else if (item == QLatin1String("bim"))
        paintBim(p);
    else if (item == QLatin1String("moustache"))
        paintMoustache(p);
    else if (item == QLatin1String("skippy"))
        paintSkippy(p);
    else if (item == QLatin1String("scruff"))
        paintScruff(p);
    else
        paintGround(p, QColor(0xa0, 0xa4, 0xac));
}

void paintFacePicture(QPainter& p, const QRectF& r, const QString& item, int /*n*/)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Set before mapUnits because `r` is in the caller's coordinates; afterwards it would be
    // scaled as if it were units.
    p.setClipRect(r, Qt::IntersectClip);
    mapUnits(p, r);
    paintFaceUnits(p, item);
    p.restore();
}

void paintFaceThumbnail(QPainter& p, const QRectF& r)
{
    // Scruff is the character left out of the four tiles. The array is static so that the lambda
    // can use it without a capture.
    static const char* const names[4] = {"zumi", "bim", "skippy", "moustache"};
    paintFourTiles(p, r, QColor(0x3a, 0x2a, 0x4a), [](QPainter& tp, const QRectF& t, int i) {
        mapUnits(tp, t);
        paintFaceUnits(tp, QLatin1String(names[i]));
    });
}

// Constructing this object calls registerTheme during static initialisation. No other code here
// refers to it.
const ThemeRegistration registration({"faces", paintFacePicture, paintFaceThumbnail});

}  // namespace
}  // namespace art
