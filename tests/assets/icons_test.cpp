// The program's icons as the build drew them: every size a desktop asks for,
// the emblem on a transparent square, and the scalable one the same drawing.

#include "icons.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QXmlStreamReader>

#include <vector>

namespace {

const QString kIconDir = QStringLiteral(TESSOLO_ICON_DIR);
const QString kName = QStringLiteral(TESSOLO_APP_ID);

QString pngPath(int side)
{
    return kIconDir + QStringLiteral("/hicolor/%1x%1/apps/%2.png").arg(side).arg(kName);
}

// A point of the 96-unit design in an icon of `side` pixels.
QPoint at(double x, double y, int side)
{
    return {static_cast<int>(x * side / 96), static_cast<int>(y * side / 96)};
}

bool near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

TEST(Icons, EverySizeIsTheEmblemOnATransparentSquare)
{
    ASSERT_EQ(art::iconSides().front(), 16);
    ASSERT_EQ(art::iconSides().back(), 512);
    for (int side : art::iconSides()) {
        SCOPED_TRACE(side);
        const QImage icon(pngPath(side));
        ASSERT_FALSE(icon.isNull()) << pngPath(side).toStdString();
        EXPECT_EQ(icon.size(), QSize(side, side));
        EXPECT_TRUE(icon.hasAlphaChannel());
        // Outside the roundel nothing; at its middle the white disc between the tiles.
        EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0);
        EXPECT_EQ(icon.pixelColor(side - 1, side - 1).alpha(), 0);
        EXPECT_EQ(icon.pixelColor(at(48, 48, side)).alpha(), 255);
        if (side >= 48) {
            EXPECT_TRUE(near(icon.pixelColor(at(48, 48, side)), Qt::white, 8));
            // The blue ring, left of the disc.
            const QColor ring = icon.pixelColor(at(9, 48, side));
            EXPECT_GT(ring.blue(), 120);
            EXPECT_LT(ring.red(), 60);
        }
    }
}

// The window icon the program builds in: plain pixels that make the same
// picture as the PNG of that size, once both are made ready to draw.
TEST(Icons, TheWindowIconsPlainPixelsAreThePngsPixels)
{
    ASSERT_EQ(art::windowIconSides(), (std::vector<int>{16, 32, 48, 64}));
    for (int side : art::windowIconSides()) {
        SCOPED_TRACE(side);
        QFile file(kIconDir + QStringLiteral("/window/%1.rgba").arg(side));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray pixels = file.readAll();
        ASSERT_EQ(pixels.size(), side * side * 4);
        EXPECT_EQ(pixels, art::windowIconPixels(side));
        const QImage plain(reinterpret_cast<const uchar*>(pixels.constData()), side, side, side * 4,
                           QImage::Format_RGBA8888);
        const QImage png(pngPath(side));
        ASSERT_FALSE(png.isNull());
        EXPECT_EQ(plain.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  png.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        // Not a blank square: the emblem is there, on a transparent corner.
        EXPECT_EQ(plain.pixelColor(at(48, 48, side)).alpha(), 255);
        EXPECT_EQ(plain.pixelColor(0, 0).alpha(), 0);
    }
}

TEST(Icons, TheScalableIconIsTheSameDrawing)
{
    QFile file(kIconDir + QStringLiteral("/hicolor/scalable/apps/%1.svg").arg(kName));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), art::iconSvg());
    file.seek(0);

    QXmlStreamReader svg(&file);
    QString viewBox;
    int ellipses = 0;
    std::vector<QRectF> tiles;
    std::vector<QColor> tileFills;
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = svg.attributes();
        if (svg.name() == QLatin1String("svg"))
            viewBox = a.value(QLatin1String("viewBox")).toString();
        else if (svg.name() == QLatin1String("ellipse"))
            ++ellipses;
        else if (svg.name() == QLatin1String("rect")) {
            tiles.emplace_back(a.value(QLatin1String("x")).toDouble(), a.value(QLatin1String("y")).toDouble(),
                               a.value(QLatin1String("width")).toDouble(), a.value(QLatin1String("height")).toDouble());
            tileFills.emplace_back(a.value(QLatin1String("fill")).toString());
        }
    }
    ASSERT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    EXPECT_EQ(viewBox, QStringLiteral("0 0 96 96"));
    EXPECT_EQ(ellipses, 2 + 4);  // ring and disc, a dot on each tile
    ASSERT_EQ(tiles.size(), 4u);

    // Each tile where the SVG puts it shows the SVG's colour in the drawn PNG,
    // near its corner (clear of the dot and of the rounding).
    const QImage big(pngPath(512));
    for (std::size_t q = 0; q < tiles.size(); ++q) {
        SCOPED_TRACE(q);
        const QColor shown = big.pixelColor(at(tiles[q].left() + 4, tiles[q].top() + 4, 512));
        EXPECT_TRUE(near(shown, tileFills[q], 2)) << shown.name().toStdString() << " "
                                                  << tileFills[q].name().toStdString();
    }
}

}  // namespace
