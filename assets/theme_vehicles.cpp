// The vehicles theme of the 4x4 board: four bold side views, all facing the
// same way under one sky. The land vehicles stand on one road; the boat sails
// on the sea. Each differs from the others in outline as well as in colour:
// a tall white van, a long red truck, a low sedan, a sail.

#include "art_output.h"
#include "theme_art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace art {
namespace {

// Every picture is drawn in a 100 x 100 space mapped onto the piece.
void mapUnits(QPainter& p, const QRectF& r)
{
    // The painter applies the newest transform to a point first, so units are scaled and then
    // moved: with r 200 wide at left 300, x 50 lands at 50 * 2 + 300 = 400. Nothing is saved here,
    // so the caller must bracket the call with save() and restore().
    p.translate(r.topLeft());
    p.scale(r.width() / 100.0, r.height() / 100.0);
}

// Offsets and radii both grow with s, so the cloud keeps its form; at s = 1 it reaches from 12
// left of c to 13 right. The puffs are translucent and look denser where they overlap.
void paintCloud(QPainter& p, QPointF c, double s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawEllipse(c, 9 * s, 4.5 * s);
    p.drawEllipse(c + QPointF(-6 * s, 1.5 * s), 6 * s, 3.5 * s);
    p.drawEllipse(c + QPointF(6 * s, 1.2 * s), 7 * s, 3.5 * s);
    p.drawEllipse(c + QPointF(1 * s, -3 * s), 5 * s, 4 * s);
}

void paintSky(QPainter& p, double horizon)
{
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, QColor(0x4f, 0x9c, 0xe0));
    sky.setColorAt(1, QColor(0xcf, 0xe8, 0xfa));
    // The fill runs one unit past the horizon so that no background shows through the smoothed
    // seam. Callers must paint their ground or sea afterwards to cover that extra strip.
    p.fillRect(QRectF(0, 0, 100, horizon + 1), sky);
    paintCloud(p, QPointF(20, 14), 1.0);
    paintCloud(p, QPointF(78, 9), 0.8);
}

void paintRoad(QPainter& p)
{
    paintSky(p, 76);
    QLinearGradient verge(0, 72, 0, 80);
    verge.setColorAt(0, QColor(0x7c, 0xc0, 0x5a));
    verge.setColorAt(1, QColor(0x4d, 0x8f, 0x38));
    // The verge starts at 72, above the horizon of 76 given to paintSky, and so hides the lower
    // end of the sky.
    p.fillRect(QRectF(0, 72, 100, 8), verge);
    QLinearGradient road(0, 80, 0, 100);
    road.setColorAt(0, QColor(0x5a, 0x5e, 0x66));
    road.setColorAt(1, QColor(0x3a, 0x3d, 0x43));
    p.fillRect(QRectF(0, 80, 100, 20), road);
    p.fillRect(QRectF(0, 80, 100, 1.2), QColor(0xcf, 0xd2, 0xd6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf2, 0xf2, 0xe8));
    // Dashes begin at -4, 18, 40, 62 and 84. The first is cut by the picture's left edge, which
    // makes the road seem to run on beyond it.
    for (double x = -4; x < 100; x += 22)
        p.drawRect(QRectF(x, 93.5, 12, 2));
}

void paintShadow(QPainter& p, double x0, double x1, double y)
{
    QRadialGradient g(QPointF((x0 + x1) / 2, y), (x1 - x0) / 2);
    g.setColorAt(0, QColor(0, 0, 0, 110));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    // Moving to the shadow's centre, flattening and moving back keeps that centre fixed while the
    // circle and its gradient are squashed together. For 4 to 96 at y 86 the radius is 46, and the
    // height becomes 46 * 0.12, about 5.5 units either side of 86.
    p.translate((x0 + x1) / 2, y);
    p.scale(1, 0.12);
    p.translate(-(x0 + x1) / 2, -y);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF((x0 + x1) / 2, y), (x1 - x0) / 2, (x1 - x0) / 2);
    p.restore();
}

void paintWheel(QPainter& p, QPointF c, double r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1c, 0x1d, 0x20));
    p.drawEllipse(c, r, r);
    // The gradient's centre lies up and to the left of the axle, so the hub seems lit from the
    // same side as a raised dome. Both discs drawn after the tyre are sized from r, so a wheel
    // scales as a whole.
    QRadialGradient hub(c - QPointF(r * 0.2, r * 0.2), r * 0.6);
    hub.setColorAt(0, QColor(0xf4, 0xf5, 0xf7));
    hub.setColorAt(1, QColor(0x8a, 0x8f, 0x98));
    p.setBrush(hub);
    p.drawEllipse(c, r * 0.55, r * 0.55);
    p.setBrush(QColor(0x4a, 0x4e, 0x55));
    p.drawEllipse(c, r * 0.18, r * 0.18);
}

// A dark arch cut into the body above each wheel.
void paintArch(QPainter& p, QPointF c, double r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x26, 0x28, 0x2c));
    // This is a whole disc painted over the body, not a hole in its path, so it must follow the
    // body and precede paintWheel. For r = 8.5 its radius is 10.37, leaving a dark ring of 1.87
    // around the tyre.
    p.drawEllipse(c, r * 1.22, r * 1.22);
}

// A body colour with light from above: bright at the roof, deeper at the sill.
QLinearGradient bodyShade(const QColor& c, double top, double bottom)
{
    // The gradient is fixed in picture units, not to the shape being filled, so top and bottom
    // should be the body's own limits. With 30 and 79 the plain colour falls at 30 + 0.55 * 49,
    // about y 57.
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, c.lighter(118));
    g.setColorAt(0.55, c);
    g.setColorAt(1, c.darker(125));
    return g;
}

QLinearGradient glassShade(double top, double bottom)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, QColor(0xa8, 0xd4, 0xf0));
    g.setColorAt(1, QColor(0x2c, 0x4c, 0x70));
    return g;
}

// Pen widths are in units and scale with the picture: 1.1 becomes 2.2 pixels on a piece 200 pixels
// wide.
QPen outline(double w = 1.0) { return QPen(QColor(0x22, 0x24, 0x2a), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

void paintBeacon(QPainter& p, const QRectF& r, const QColor& c)
{
    p.setPen(outline(0.6));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, c.lighter(160));
    g.setColorAt(1, c);
    p.setBrush(g);
    p.drawRoundedRect(r, 1.2, 1.2);
    // The glow goes on after the lamp and tints whatever is already there, so the bodywork must be
    // painted first. It fades to zero alpha at its rim, which leaves no visible edge. A lamp 9
    // wide glows to a radius of 12.6.
    QRadialGradient glow(r.center(), r.width() * 1.4);
    glow.setColorAt(0, QColor(c.red(), c.green(), c.blue(), 90));
    glow.setColorAt(1, QColor(c.red(), c.green(), c.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(r.center(), r.width() * 1.4, r.width() * 1.4);
}

void paintAmbulance(QPainter& p)
{
    paintRoad(p);
    paintShadow(p, 4, 96, 86);

    const QColor white(0xf6, 0xf7, 0xf9);
    QPainterPath body;
    // The box roof at y 30 steps down to the cab roof at 40 at x 64, and the sill is at 79. The
    // seam, window, beacons and axles below use these same numbers, so moving the outline means
    // moving them too.
    body.moveTo(6, 30);
    body.lineTo(64, 30);
    body.lineTo(64, 40);
    body.lineTo(79, 40);
    body.quadTo(84, 40, 87, 46);
    body.lineTo(92, 56);
    body.quadTo(94, 59, 94, 63);
    body.lineTo(94, 76);
    body.quadTo(94, 79, 91, 79);
    body.lineTo(9, 79);
    body.quadTo(6, 79, 6, 76);
    body.closeSubpath();
    p.setPen(outline(1.1));
    p.setBrush(bodyShade(white, 30, 79));
    p.drawPath(body);

    // A chequered band of red and yellow runs the length of the van.
    p.save();
    // setClipPath replaces the clip in force by default, so until restore() the body alone bounds
    // the band. The body must therefore stay inside the picture.
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    // Squares 4 wide starting at 6 reach x 94, the van's nose, when i is 21. The last one starts
    // there and is clipped away.
    for (int i = 0; i < 23; ++i) {
        p.setBrush(i % 2 == 0 ? QColor(0xd8, 0x1e, 0x2a) : QColor(0xff, 0xd2, 0x1f));
        p.drawRect(QRectF(6 + i * 4, 64, 4, 5));
    }
    p.restore();

    // The rear door seam and the cab's window.
    p.setPen(QPen(QColor(0x9a, 0xa0, 0xaa), 0.7));
    // The seam carries the step between box and cab, at x 64, down almost to the sill.
    p.drawLine(QPointF(64, 41), QPointF(64, 78));
    QPainterPath window;
    window.moveTo(67, 43);
    window.lineTo(79, 43);
    window.quadTo(82, 43, 84, 47);
    window.lineTo(88, 56);
    window.lineTo(67, 56);
    window.closeSubpath();
    p.setPen(outline(0.8));
    p.setBrush(glassShade(43, 56));
    p.drawPath(window);

    // The red cross on the side of the box.
    const QPointF cross(35, 47);
    p.setPen(QPen(QColor(0x8c, 0x10, 0x18), 0.8));
    p.setBrush(QColor(0xe0, 0x1b, 0x24));
    QPainterPath plus;
    plus.addRect(QRectF(cross.x() - 5, cross.y() - 13, 10, 26));
    plus.addRect(QRectF(cross.x() - 13, cross.y() - 5, 26, 10));
    // simplified() merges the two bars into one outline. Without it the default odd-even fill
    // would leave the overlapping centre square empty, and the pen would draw the bars' edges
    // across the cross.
    p.drawPath(plus.simplified());

    // Each lamp's bottom edge rests on its roof: 35 + 5 = 40 on the cab here, and 25 + 5 = 30 on
    // the box below.
    paintBeacon(p, QRectF(68, 35, 9, 5), QColor(0x1e, 0x6b, 0xff));
    paintBeacon(p, QRectF(8, 25, 7, 5), QColor(0x1e, 0x6b, 0xff));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xe6, 0x8a));
    p.drawRoundedRect(QRectF(91.5, 62, 2.5, 4), 0.8, 0.8);

    // The arches are finished before the wheels begin, so no arch can cover a tyre. The axles sit
    // on the sill line at 79, so half of each wheel rises into the body.
    for (double x : {22.0, 78.0})
        paintArch(p, QPointF(x, 79), 8.5);
    for (double x : {22.0, 78.0})
        paintWheel(p, QPointF(x, 79), 8.5);
}

void paintFireEngine(QPainter& p)
{
    paintRoad(p);
    paintShadow(p, 2, 98, 86);

    const QColor red(0xd6, 0x1f, 0x1f);
    QPainterPath body;
    body.moveTo(3, 46);
    body.lineTo(72, 46);
    body.lineTo(72, 36);
    body.lineTo(86, 36);
    body.quadTo(90, 36, 92, 41);
    body.lineTo(96, 54);
    body.quadTo(97, 57, 97, 60);
    body.lineTo(97, 76);
    body.quadTo(97, 79, 94, 79);
    body.lineTo(6, 79);
    body.quadTo(3, 79, 3, 76);
    body.closeSubpath();
    p.setPen(outline(1.1));
    p.setBrush(bodyShade(red, 36, 79));
    p.drawPath(body);

    // Silver lockers along the body, and a white band below them.
    p.setPen(QPen(QColor(0x7a, 0x10, 0x10), 0.6));
    // Lockers are 19 wide at a pitch of 22, so they start at 6, 28 and 50 with gaps of 3.
    for (int i = 0; i < 3; ++i) {
        const QRectF locker(6 + i * 22, 49, 19, 14);
        QLinearGradient g(locker.topLeft(), locker.bottomLeft());
        g.setColorAt(0, QColor(0xe8, 0xea, 0xee));
        g.setColorAt(1, QColor(0x9c, 0xa2, 0xac));
        p.setBrush(g);
        p.drawRoundedRect(locker, 1, 1);
        p.setPen(QPen(QColor(0x80, 0x86, 0x90), 0.4));
        for (double y = locker.top() + 2.5; y < locker.bottom() - 1; y += 2.5)
            p.drawLine(QPointF(locker.left() + 1, y), QPointF(locker.right() - 1, y));
        // The slats changed the pen, so the dark red edge is set again for the next locker.
        p.setPen(QPen(QColor(0x7a, 0x10, 0x10), 0.6));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The band stops half a unit inside the body's sides at 3 and 97. It needs no clip because
    // those sides are straight at this height.
    p.drawRect(QRectF(3.5, 66, 93, 3));

    QPainterPath window;
    window.moveTo(75, 39);
    window.lineTo(86, 39);
    window.quadTo(88.5, 39, 89.5, 42);
    window.lineTo(93, 53);
    window.lineTo(75, 53);
    window.closeSubpath();
    p.setPen(outline(0.8));
    p.setBrush(glassShade(39, 53));
    p.drawPath(window);

    // The ladder lies along the roof, its foot over the cab.
    const double top = 36.5, bottom = 44;
    p.setPen(QPen(QColor(0x55, 0x58, 0x5e), 0.8));
    QLinearGradient rail(0, top, 0, bottom);
    rail.setColorAt(0, QColor(0xf4, 0xf6, 0xf8));
    rail.setColorAt(1, QColor(0xa6, 0xac, 0xb6));
    p.setBrush(rail);
    // The rungs run from y 38 to 42.5 and overlap both rails slightly. The rails are drawn
    // afterwards and hide the rung ends.
    for (double x = 3; x < 72; x += 4.5)
        p.drawRect(QRectF(x, top + 1.5, 1.3, bottom - top - 3));
    p.drawRect(QRectF(1, top, 73, 2.2));
    p.drawRect(QRectF(1, bottom - 2.2, 73, 2.2));
    p.setBrush(QColor(0x6a, 0x6e, 0x76));
    // These two brackets fill the gap between the ladder's lower edge at 44 and the deck at 46.
    p.drawRect(QRectF(60, bottom, 3, 2));
    p.drawRect(QRectF(14, bottom, 3, 2));

    paintBeacon(p, QRectF(77, 31, 9, 5), QColor(0x1e, 0x6b, 0xff));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xe6, 0x8a));
    p.drawRoundedRect(QRectF(94.5, 60, 2.5, 4), 0.8, 0.8);

    // The front pair of arches in this list, at 17 and 36, have a radius of 9.76 and so just
    // merge, which makes the two axles read as one group.
    for (double x : {17.0, 36.0, 83.0})
        paintArch(p, QPointF(x, 79), 8);
    for (double x : {17.0, 36.0, 83.0})
        paintWheel(p, QPointF(x, 79), 8);
}

void paintPoliceCar(QPainter& p)
{
    paintRoad(p);
    paintShadow(p, 4, 96, 86);

    const QColor white(0xf6, 0xf7, 0xf9);
    const QColor blue(0x1f, 0x4f, 0xc8);
    QPainterPath body;
    body.moveTo(5, 60);
    body.quadTo(5, 56, 10, 55.5);
    body.lineTo(24, 54);
    body.lineTo(34, 42);
    body.quadTo(36, 40, 40, 40);
    body.lineTo(60, 40);
    body.quadTo(64, 40, 67, 43);
    body.lineTo(77, 54);
    body.lineTo(90, 56);
    body.quadTo(95, 57, 95, 62);
    body.lineTo(95, 73);
    body.quadTo(95, 78, 90, 78);
    body.lineTo(10, 78);
    body.quadTo(5, 78, 5, 73);
    body.closeSubpath();
    p.setPen(outline(1.1));
    p.setBrush(bodyShade(white, 40, 78));
    p.drawPath(body);

    // Blue doors and sills, with a chequered band of blue and yellow.
    p.save();
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    // The gradient starts at 58 but the sill strip starts at 70, already 0.6 of the way down, so
    // the strip shows the plain blue and its darker end, not the light top.
    p.setBrush(bodyShade(blue, 58, 78));
    p.drawRect(QRectF(0, 70, 100, 10));
    // The squares start at the car's tail, x 5. The last runs from 93 to 97 and the clip halves it
    // at the nose, x 95.
    for (int i = 0; i < 23; ++i) {
        p.setBrush(i % 2 == 0 ? blue : QColor(0xff, 0xd2, 0x1f));
        p.drawRect(QRectF(5 + i * 4, 61, 4, 5));
    }
    p.restore();

    QPainterPath glass;
    glass.moveTo(27, 54);
    glass.lineTo(36, 43.5);
    glass.quadTo(37.5, 42.5, 40, 42.5);
    glass.lineTo(60, 42.5);
    glass.quadTo(62.5, 42.5, 64.5, 45);
    glass.lineTo(73, 54);
    glass.closeSubpath();
    p.setPen(outline(0.8));
    p.setBrush(glassShade(42.5, 54));
    p.drawPath(glass);
    // The glass is one path; this thick line over it forms the pillar that divides it into two
    // windows. The thinner door seam continues below at the same x.
    p.setPen(QPen(QColor(0x22, 0x24, 0x2a), 2.2));
    p.drawLine(QPointF(50, 42.8), QPointF(50, 54));
    p.setPen(QPen(QColor(0x9a, 0xa0, 0xaa), 0.6));
    p.drawLine(QPointF(50, 55), QPointF(50, 77));

    // The light bar: red and blue halves.
    p.setPen(outline(0.6));
    p.setBrush(QColor(0x30, 0x32, 0x38));
    p.drawRect(QRectF(40, 38, 20, 2));
    // The lamps stand on the bar, which stands on the roof at 40. Blue is painted second, so its
    // glow also falls across the red lamp.
    paintBeacon(p, QRectF(40, 33, 10, 5), QColor(0xf0, 0x1e, 0x2c));
    paintBeacon(p, QRectF(50, 33, 10, 5), QColor(0x1e, 0x6b, 0xff));

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xe6, 0x8a));
    // The headlamp ends flush with the nose at 95 and the tail lamp below starts at 5, so the car
    // faces right.
    p.drawRoundedRect(QRectF(91.5, 59, 3.5, 3.5), 0.8, 0.8);
    p.setBrush(QColor(0xe0, 0x2a, 0x2a));
    p.drawRoundedRect(QRectF(5, 58.5, 2.5, 3.5), 0.8, 0.8);

    for (double x : {23.0, 77.0})
        paintArch(p, QPointF(x, 78), 8);
    for (double x : {23.0, 77.0})
        paintWheel(p, QPointF(x, 78), 8);
}

void paintWaves(QPainter& p, double y, const QColor& c, double amplitude, double phase)
{
    QPainterPath wave;
    wave.moveTo(0, 100);
    wave.lineTo(0, y);
    // Each turn adds a crest and a trough over 10 units, ending exactly at x 100. A quadratic
    // curve rises half way to its control point, so amplitude 2 at y 77 gives a surface between 76
    // and 78. The phase shifts just the control points, which leans the waves without moving their
    // ends.
    for (double x = 0; x < 100; x += 10) {
        wave.quadTo(x + 2.5 + phase, y - amplitude, x + 5, y);
        wave.quadTo(x + 7.5 + phase, y + amplitude, x + 10, y);
    }
    wave.lineTo(100, 100);
    wave.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(wave);
}

void paintBoat(QPainter& p)
{
    paintSky(p, 64);
    QLinearGradient sea(0, 64, 0, 100);
    sea.setColorAt(0, QColor(0x2f, 0x8f, 0xc8));
    sea.setColorAt(1, QColor(0x0e, 0x3f, 0x7a));
    p.fillRect(QRectF(0, 64, 100, 36), sea);

    // Mast, then the two sails, white with an orange edge.
    p.setPen(outline(0.9));
    p.setBrush(QColor(0x8a, 0x5a, 0x2c));
    // The mast reaches down to 68, below the deck at 63, so that the hull, painted later, hides
    // its foot.
    p.drawRect(QRectF(48.5, 10, 2.2, 58));

    QPainterPath main;
    main.moveTo(51.5, 12);
    main.quadTo(70, 36, 84, 62);
    main.lineTo(51.5, 62);
    main.closeSubpath();
    QPainterPath jib;
    jib.moveTo(47.5, 16);
    jib.lineTo(47.5, 62);
    jib.lineTo(18, 62);
    jib.quadTo(34, 40, 47.5, 16);
    jib.closeSubpath();
    for (const QPainterPath* sail : {&main, &jib}) {
        // Both sails use one gradient fixed in picture units, so the light runs across them as a
        // single sheet and the right-hand sail ends darker.
        QLinearGradient g(20, 20, 80, 60);
        g.setColorAt(0, QColor(0xff, 0xff, 0xff));
        g.setColorAt(1, QColor(0xd4, 0xdc, 0xe6));
        p.setPen(outline(0.9));
        p.setBrush(g);
        p.drawPath(*sail);
    }
    p.save();
    // The clip trims a plain rectangle to the sail's slanted edge. The restore() after it matters,
    // since the hull and waves would otherwise be confined to the sail.
    p.setClipPath(main);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0x8a, 0x1c));
    p.drawRect(QRectF(50, 54, 40, 8));
    p.restore();
    p.save();
    p.setClipPath(jib);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0x8a, 0x1c));
    p.drawRect(QRectF(10, 54, 40, 8));
    p.restore();

    // The hull sits in the water: navy above, a gold line at the deck.
    QPainterPath hull;
    hull.moveTo(8, 63);
    hull.lineTo(94, 63);
    hull.quadTo(88, 74, 80, 79);
    hull.lineTo(22, 79);
    hull.quadTo(14, 74, 8, 63);
    hull.closeSubpath();
    p.setPen(outline(1.0));
    p.setBrush(bodyShade(QColor(0x1a, 0x2c, 0x5e), 63, 79));
    p.drawPath(hull);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xc8, 0x2a));
    p.drawRect(QRectF(10.5, 65, 82, 2));
    p.setBrush(QColor(0xf2, 0xf4, 0xf8));
    for (double x : {58.0, 66.0, 74.0})
        p.drawEllipse(QPointF(x, 71), 1.6, 1.6);

    // The waves follow the hull and cover its bottom edge at 79, which sets the boat in the water.
    // The nearer, darker wave comes last so that it overlaps the first.
    paintWaves(p, 77, QColor(0x2a, 0x7c, 0xc0, 220), 2.0, 0);
    paintWaves(p, 86, QColor(0x1a, 0x5c, 0xa0, 235), 2.4, 1.5);
    p.setPen(QPen(QColor(255, 255, 255, 150), 0.8));
    for (double x : {6.0, 30.0, 62.0, 88.0})
        p.drawLine(QPointF(x, 93), QPointF(x + 6, 93));
}

void paintUnknown(QPainter& p)
{
    // An unmatched name still gets a complete background, just with no vehicle on it.
    paintRoad(p);
}

void paintVehicleUnits(QPainter& p, const QString& item)
{
    // The match is exact and case-sensitive. The chosen painter fills the whole 100 x 100 space,
    // background included, so mapUnits must already have been applied.
    if (item == QLatin1String("ambulance"))
        paintAmbulance(p);
    else if (item == QLatin1String("fire"))
        paintFireEngine(p);
    else if (item == QLatin1String("police"))
        paintPoliceCar(p);
    else if (item == QLatin1String("boat"))
        paintBoat(p);
    else
        paintUnknown(p);
}

void paintVehiclePicture(QPainter& p, const QRectF& r, const QString& item, int /*n*/)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The clip is set before mapUnits because r is in the caller's coordinates; afterwards its
    // numbers would be read as units. Intersecting keeps a narrower clip set by the caller.
    p.setClipRect(r, Qt::IntersectClip);
    mapUnits(p, r);
    paintVehicleUnits(p, item);
    p.restore();
}

void paintVehicleThumbnail(QPainter& p, const QRectF& r)
{
    // The four pictures of the set as small tiles, two by two.
    static const char* const names[4] = {"ambulance", "fire", "police", "boat"};
    // The names array is static, so the lambda can read it with an empty capture list. The index i
    // must stay within 0 to 3.
    paintFourTiles(p, r, QColor(0x2a, 0x3a, 0x52), [](QPainter& tp, const QRectF& t, int i) {
        mapUnits(tp, t);
        // Crop a little of the sky and road so the vehicle fills the tile.
        tp.translate(50, 58);
        // Scaling by 1.12 about (50, 58) leaves roughly x 5.4 to 94.6 and y 6.2 to 95.5 in view,
        // so the ambulance, from 6 to 94, just fits.
        tp.scale(1.12, 1.12);
        tp.translate(-50, -58);
        paintVehicleUnits(tp, QLatin1String(names[i]));
    });
}

// Constructing this object during static initialisation is what announces the theme, so it must
// stay even though nothing refers to it by name. registerTheme keeps one entry per theme name, so
// the name must be unique.
const ThemeRegistration registration({"vehicles", paintVehiclePicture, paintVehicleThumbnail});

}  // namespace
}  // namespace art
