// The flags theme: six national flags in their true colours and proportions,
// each laid like a sheet of cloth on one soft grey-blue ground, so that a row
// of pieces reads as a set and every flag is known at a glance.

#include "theme_art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace art {
namespace {

// Flag colours as the nations themselves define them.
const QColor ukBlue(0x01, 0x21, 0x69);
const QColor ukRed(0xc8, 0x10, 0x2e);
const QColor usaRed(0xb2, 0x22, 0x34);
const QColor usaBlue(0x3c, 0x3b, 0x6e);
const QColor saRed(0xe0, 0x3c, 0x31);
const QColor saBlue(0x00, 0x14, 0x89);
const QColor saGreen(0x00, 0x77, 0x49);
const QColor saGold(0xff, 0xb8, 0x1c);
const QColor deRed(0xdd, 0x00, 0x00);
const QColor deGold(0xff, 0xce, 0x00);
const QColor frBlue(0x00, 0x23, 0x95);
const QColor frRed(0xed, 0x29, 0x39);

// A star of `points` points centred on `c`, one point straight up.
QPainterPath starPath(QPointF c, double outer, double inner, int points)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double radius = (i % 2 == 0) ? outer : inner;
        const double a = -M_PI / 2 + i * M_PI / points;
        const QPointF pt(c.x() + radius * std::cos(a), c.y() + radius * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Each flag paints itself in its own units, (0,0) to (w,h); the caller maps
// those units onto the cloth.
struct FlagShape {
    double w, h;
    void (*paint)(QPainter& p);
};

void paintUnionJack(QPainter& p)  // 60 x 30
{
    p.fillRect(QRectF(0, 0, 60, 30), ukBlue);
    p.setClipRect(QRectF(0, 0, 60, 30), Qt::IntersectClip);

    QPen white(Qt::white, 6, Qt::SolidLine, Qt::FlatCap);
    p.setPen(white);
    p.drawLine(QPointF(0, 0), QPointF(60, 30));
    p.drawLine(QPointF(60, 0), QPointF(0, 30));

    // The red saltire is counterchanged: in each quarter it lies on the
    // anticlockwise side of the white, touching the white's centre line, so
    // the broad white is uppermost next to the hoist.
    const QPointF centre(30, 15);
    const QPointF corners[4] = {{0, 0}, {60, 0}, {60, 30}, {0, 30}};
    const QRectF quarters[4] = {{0, 0, 30, 15}, {30, 0, 30, 15}, {30, 15, 30, 15}, {0, 15, 30, 15}};
    p.setPen(QPen(ukRed, 2, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < 4; ++i) {
        const QPointF d = corners[i] - centre;
        const double len = std::hypot(d.x(), d.y());
        // Unit normal pointing to the anticlockwise side of the arm as seen on
        // screen (y grows downwards).
        const QPointF normal(d.y() / len, -d.x() / len);
        const QPointF shift = normal * 1.0;
        p.save();
        p.setClipRect(quarters[i], Qt::IntersectClip);
        p.drawLine(centre + shift - d * 0.2, corners[i] + shift + d * 0.2);
        p.restore();
    }

    p.fillRect(QRectF(25, 0, 10, 30), Qt::white);
    p.fillRect(QRectF(0, 10, 60, 10), Qt::white);
    p.fillRect(QRectF(27, 0, 6, 30), ukRed);
    p.fillRect(QRectF(0, 12, 60, 6), ukRed);
}

void paintUsa(QPainter& p)  // 1.9 x 1
{
    for (int i = 0; i < 13; ++i)
        p.fillRect(QRectF(0, i / 13.0, 1.9, 1 / 13.0 + 0.0005), i % 2 == 0 ? usaRed : QColor(Qt::white));
    p.fillRect(QRectF(0, 0, 0.76, 7 / 13.0), usaBlue);
    // Nine rows of stars, six and five in turn: fifty in all.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const double r = 0.0616 / 2;
    for (int row = 0; row < 9; ++row) {
        const bool longRow = row % 2 == 0;
        const int count = longRow ? 6 : 5;
        for (int k = 0; k < count; ++k) {
            const double x = 0.063 + (longRow ? 2 * k : 2 * k + 1) * 0.063;
            const double y = 0.054 + row * 0.054;
            p.drawPath(starPath(QPointF(x, y), r, r * 0.382, 5));
        }
    }
}

void paintSouthAfrica(QPainter& p)  // 9 x 6
{
    p.fillRect(QRectF(0, 0, 9, 3), saRed);
    p.fillRect(QRectF(0, 3, 9, 3), saBlue);
    p.setClipRect(QRectF(0, 0, 9, 6), Qt::IntersectClip);

    // The centre lines of the Y start at the hoist's corners, meet at the
    // centre of the flag and run on to the middle of the fly.
    QPainterPath pall;
    pall.moveTo(0, 0);
    pall.lineTo(4.5, 3);
    pall.lineTo(0, 6);
    pall.moveTo(4.5, 3);
    pall.lineTo(9.5, 3);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(pall);

    QPainterPath triangle;
    triangle.moveTo(0, 0);
    triangle.lineTo(4.5, 3);
    triangle.lineTo(0, 6);
    triangle.closeSubpath();
    p.save();
    p.setClipPath(triangle, Qt::IntersectClip);
    p.setPen(QPen(saGold, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::black);
    p.drawPath(triangle);
    p.restore();

    p.setPen(QPen(saGreen, 1.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(pall);
}

void paintGermany(QPainter& p)  // 5 x 3
{
    p.fillRect(QRectF(0, 0, 5, 1), Qt::black);
    p.fillRect(QRectF(0, 1, 5, 1), deRed);
    p.fillRect(QRectF(0, 2, 5, 1), deGold);
}

void paintFrance(QPainter& p)  // 3 x 2
{
    p.fillRect(QRectF(0, 0, 1, 2), frBlue);
    p.fillRect(QRectF(1, 0, 1, 2), Qt::white);
    p.fillRect(QRectF(2, 0, 1, 2), frRed);
}

void paintAustralia(QPainter& p)  // 60 x 30
{
    p.fillRect(QRectF(0, 0, 60, 30), ukBlue);
    p.save();
    p.scale(0.5, 0.5);
    paintUnionJack(p);
    p.restore();

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The Commonwealth Star in the lower hoist, three tenths of the flag's
    // height across.
    p.drawPath(starPath(QPointF(15, 22.5), 4.5, 4.5 * 4 / 9, 7));
    // The Southern Cross in the fly.
    const double big = 30.0 / 14;
    p.drawPath(starPath(QPointF(45, 5), big, big * 4 / 9, 7));          // Gamma
    p.drawPath(starPath(QPointF(37.5, 13.125), big, big * 4 / 9, 7));   // Beta
    p.drawPath(starPath(QPointF(51.67, 11.125), big, big * 4 / 9, 7));  // Delta
    p.drawPath(starPath(QPointF(45, 25), big, big * 4 / 9, 7));         // Alpha
    p.drawPath(starPath(QPointF(48, 16.25), 1.25, 1.25 * 4 / 9, 5));    // Epsilon
}

const FlagShape* flagFor(const QString& item)
{
    static const FlagShape uk{60, 30, paintUnionJack};
    static const FlagShape usa{1.9, 1, paintUsa};
    static const FlagShape sa{9, 6, paintSouthAfrica};
    static const FlagShape germany{5, 3, paintGermany};
    static const FlagShape australia{60, 30, paintAustralia};
    static const FlagShape france{3, 2, paintFrance};
    if (item == QLatin1String("uk")) return &uk;
    if (item == QLatin1String("usa")) return &usa;
    if (item == QLatin1String("sa")) return &sa;
    if (item == QLatin1String("germany")) return &germany;
    if (item == QLatin1String("australia")) return &australia;
    if (item == QLatin1String("france")) return &france;
    return nullptr;
}

void paintGround(QPainter& p, const QRectF& r)
{
    QRadialGradient g(r.center() - QPointF(0, r.height() * 0.15), r.width() * 0.8);
    g.setColorAt(0, QColor(0xf2, 0xf5, 0xf8));
    g.setColorAt(1, QColor(0xb4, 0xc2, 0xd2));
    p.fillRect(r, g);
}

// Paints one flag as cloth `width` wide with its top-left corner at `topLeft`:
// a soft shadow, the flag itself, then a few gentle folds of light and shade.
void paintCloth(QPainter& p, const FlagShape& flag, QPointF topLeft, double width)
{
    const double height = width * flag.h / flag.w;
    const QRectF cloth(topLeft, QSizeF(width, height));
    const double unit = width / 60;

    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 4; i >= 1; --i) {
        p.setBrush(QColor(20, 30, 50, 18));
        p.drawRoundedRect(cloth.translated(unit * 0.6, unit * 1.0).adjusted(-i * unit * 0.5, -i * unit * 0.5,
                                                                           i * unit * 0.5, i * unit * 0.5),
                          i * unit, i * unit);
    }

    p.save();
    p.setClipRect(cloth, Qt::IntersectClip);
    p.translate(topLeft);
    p.scale(width / flag.w, height / flag.h);
    flag.paint(p);
    p.restore();

    QLinearGradient folds(cloth.topLeft(), cloth.topRight());
    folds.setColorAt(0.00, QColor(255, 255, 255, 0));
    folds.setColorAt(0.18, QColor(255, 255, 255, 46));
    folds.setColorAt(0.38, QColor(0, 0, 0, 30));
    folds.setColorAt(0.62, QColor(255, 255, 255, 40));
    folds.setColorAt(0.84, QColor(0, 0, 0, 34));
    folds.setColorAt(1.00, QColor(255, 255, 255, 16));
    p.fillRect(cloth, folds);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 70), std::max(1.0, unit * 0.35)));
    p.drawRect(cloth);
    p.restore();
}

void paintFlagPicture(QPainter& p, const QRectF& r, const QString& item, int /*n*/)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    paintGround(p, r);
    const FlagShape* flag = flagFor(item);
    if (!flag) {
        // A plain white flag stands in for a picture this set does not know.
        static const FlagShape blank{3, 2, [](QPainter& q) { q.fillRect(QRectF(0, 0, 3, 2), QColor(0xf4, 0xf4, 0xf0)); }};
        flag = &blank;
    }
    const double width = r.width() * 0.9;
    const double height = width * flag->h / flag->w;
    paintCloth(p, *flag, QPointF(r.center().x() - width / 2, r.center().y() - height / 2), width);
    p.restore();
}

void paintFlagThumbnail(QPainter& p, const QRectF& r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    paintGround(p, r);
    // Four flags of the set, two by two, each a little askew like cards laid down.
    const char* names[4] = {"uk", "usa", "sa", "germany"};
    const double angles[4] = {-6, 5, 4, -5};
    const double width = r.width() * 0.44;
    for (int i = 0; i < 4; ++i) {
        const FlagShape* flag = flagFor(QLatin1String(names[i]));
        const double height = width * flag->h / flag->w;
        const QPointF c(r.left() + r.width() * (i % 2 == 0 ? 0.27 : 0.73),
                        r.top() + r.height() * (i < 2 ? 0.3 : 0.7));
        p.save();
        p.translate(c);
        p.rotate(angles[i]);
        paintCloth(p, *flag, QPointF(-width / 2, -height / 2), width);
        p.restore();
    }
    p.restore();
}

const ThemeRegistration registration({"flags", paintFlagPicture, paintFlagThumbnail});

}  // namespace
}  // namespace art
