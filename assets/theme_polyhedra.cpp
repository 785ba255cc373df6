// The polyhedra theme: the star polyhedra and two tetrahedron compounds,
// rendered as real solids against one night-blue ground. Each solid has its
// own colouring, so that shape and colour both tell them apart: gold for the
// great stellated dodecahedron, ice blue for the great icosahedron, crimson
// for the small stellated dodecahedron, green for the great dodecahedron,
// and one colour per tetrahedron in the two compounds.

#include "polyhedra_geometry.h"
#include "theme_art.h"

#include <QRadialGradient>

namespace art {
namespace {

struct Look {
    const char* item;
    poly::Kind kind;
    poly::View view;
    std::vector<QColor> palette;
};

QColor rgb(unsigned v) { return QColor::fromRgb(QRgb(v)); }

const std::vector<Look>& looks()
{
    static const std::vector<Look> all = {
        {"greatstell", poly::Kind::GreatStellatedDodecahedron, {22, 24, 8},
         {rgb(0xf4b72e), rgb(0xe89a1c), rgb(0xf7cc52), rgb(0xdf9f26), rgb(0xf2bd3e), rgb(0xe9a92c)}},
        {"greaticos", poly::Kind::GreatIcosahedron, {18, 28, 0},
         {rgb(0x5ab8f0), rgb(0x8fd4f8), rgb(0x3a94dc), rgb(0x74c6f4), rgb(0xa8e0fc)}},
        {"smallstell", poly::Kind::SmallStellatedDodecahedron, {14, 20, 12},
         {rgb(0xe0303a), rgb(0xc41e2e), rgb(0xf04a4a), rgb(0xd42838), rgb(0xe83c44), rgb(0xb81a2a)}},
        {"tetra10", poly::Kind::CompoundOfTenTetrahedra, {20, 32, 6},
         // Warm oranges for one mirror family, violets for the other.
         {rgb(0xf58a24), rgb(0xf2a03a), rgb(0xe8781c), rgb(0xf6b048), rgb(0xec9030), rgb(0x9a58e0),
          rgb(0xb070ec), rgb(0x8848d0), rgb(0xa464e6), rgb(0x7c40c4)}},
        {"tetra5", poly::Kind::CompoundOfFiveTetrahedra, {24, 18, 4},
         {rgb(0xe23a3a), rgb(0xf4c430), rgb(0x3cb84c), rgb(0x2f7fe0), rgb(0xa45ad8)}},
        {"greatdodec", poly::Kind::GreatDodecahedron, {16, 26, 10},
         {rgb(0x30b870), rgb(0x22a060), rgb(0x48c884), rgb(0x2aa868), rgb(0x3cc07a), rgb(0x1c9454)}},
    };
    return all;
}

const Look* lookFor(const QString& item)
{
    for (const Look& l : looks())
        if (item == QLatin1String(l.item))
            return &l;
    return nullptr;
}

void paintGround(QPainter& p, const QRectF& r)
{
    QRadialGradient g(r.center() - QPointF(0, r.height() * 0.08), r.width() * 0.75);
    g.setColorAt(0, QColor(0x3a, 0x4a, 0x72));
    g.setColorAt(0.55, QColor(0x1a, 0x22, 0x3e));
    g.setColorAt(1, QColor(0x0a, 0x0d, 0x1a));
    p.fillRect(r, g);
}

void paintSolid(QPainter& p, const QRectF& r, const Look& look, double fill)
{
    poly::Solid solid = poly::makeSolid(look.kind);
    solid.palette = look.palette;
    const int size = std::max(1, int(std::lround(r.width())));
    const QImage image = poly::renderSolid(solid, size, look.view, fill);
    p.drawImage(QRectF(r.topLeft(), QSizeF(r.width(), r.height())), image);
}

void paintPolyhedronPicture(QPainter& p, const QRectF& r, const QString& item, int /*n*/)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    paintGround(p, r);
    if (const Look* look = lookFor(item))
        paintSolid(p, r, *look, 0.9);
    p.restore();
}

void paintPolyhedronThumbnail(QPainter& p, const QRectF& r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    paintGround(p, r);
    // Four of the solids, two by two.
    const char* names[4] = {"greatstell", "smallstell", "tetra5", "greaticos"};
    const double half = r.width() / 2;
    for (int i = 0; i < 4; ++i) {
        const QRectF cell(r.left() + (i % 2) * half, r.top() + (i / 2) * half, half, half);
        paintSolid(p, cell, *lookFor(QLatin1String(names[i])), 0.94);
    }
    p.restore();
}

const ThemeRegistration registration({"polyhedra", paintPolyhedronPicture, paintPolyhedronThumbnail});

}  // namespace
}  // namespace art
