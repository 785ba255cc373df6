#include "front_art.h"

#include "art_output.h"
#include "picture_sets.h"
#include "rule_examples.h"

#include "board/board_variant.h"
#include "board/picture_catalogue.h"
#include "design/screen_layout.h"
#include "core/twips.h"
#include "ui/tagline.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace art {

namespace {

QSize elementSize(int widthTwips, int heightTwips)
{
    return {tessolo::toPixels(widthTwips), tessolo::toPixels(heightTwips)};
}

QColor toColour(tessolo::Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

// The letter tiles take the colours of the boards' regions in turn, so the
// title already looks like a board.
QColor tileColour(int i)
{
    const auto colours = tessolo::everyRegionColour();
    return toColour(colours[static_cast<std::size_t>(i) % colours.size()].rgb);
}

const QColor kInk = tessolo::kTaglineInk;

QString item(const tessolo::PictureSet& set, int picture)
{
    const std::string_view name = tessolo::pictureItem(set, picture);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// "TESSOLO" as a row of rounded letter tiles centred in `area`.
void paintTitleTiles(QPainter& p, const QRectF& area)
{
    const QString word = QStringLiteral("TESSOLO");
    const int count = static_cast<int>(word.size());
    const double gapShare = 0.12;
    const double tile = qMin(area.width() / (count + (count - 1) * gapShare), area.height());
    const double gap = tile * gapShare;
    const double total = count * tile + (count - 1) * gap;
    double x = area.left() + (area.width() - total) / 2;
    const double y = area.top() + (area.height() - tile) / 2;
    const QFont font = artFont(ArtFace::Rounded, tile * 0.74, true);
    p.setFont(font);
    for (int i = 0; i < count; ++i) {
        const QRectF r(x, y, tile, tile);
        const double radius = tile * 0.18;
        // A soft shadow below and right, then the tile with a light top.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawRoundedRect(r.translated(tile * 0.05, tile * 0.06), radius, radius);
        const QColor base = tileColour(i);
        QLinearGradient shade(r.topLeft(), r.bottomLeft());
        shade.setColorAt(0, base.lighter(135));
        shade.setColorAt(1, base.darker(112));
        p.setBrush(shade);
        p.drawRoundedRect(r, radius, radius);
        p.setPen(QPen(base.darker(150), qMax(1.0, tile * 0.03)));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        p.setPen(Qt::white);
        p.drawText(r.adjusted(0, -tile * 0.04, 0, 0), Qt::AlignCenter, word.mid(i, 1));
        x += tile + gap;
    }
}

// The name's tiles; with `tagline`, above an empty place for the tagline,
// which the screens draw over the picture in the player's language
// (ui/tagline.h).
QImage drawTitle(QSize size, bool tagline)
{
    QImage image = blankCanvas(size.width(), size.height());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (tagline) {
        paintTitleTiles(p, tessolo::taglineTilesArea(size));
    } else {
        paintTitleTiles(p, QRectF(0, 0, size.width(), size.height())
                               .adjusted(size.height() * 0.08, size.height() * 0.12, -size.height() * 0.08,
                                         -size.height() * 0.12));
    }
    return image;
}

// The board banner: the tiles on a white card with a blue edge, since it
// lies on the board's level colour.
QImage drawBanner(QSize size)
{
    QImage image = drawTitle(size, false);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, size.width() - 2, size.height() - 2));
    return image;
}

// The opening picture: a solved 4x4 board in the cards theme, one piece
// lifted out of its cell as if being dragged in.
QImage drawOpening(QSize size)
{
    QImage image = blankCanvas(size.width(), size.height());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    const tessolo::BoardVariant& variant = tessolo::boardVariant(0);
    const RuleExample example = makeRuleExample(0);
    const tessolo::PictureSet* cards = nullptr;
    for (const tessolo::PictureSet& set : tessolo::pictureCatalogue(0))
        if (set.theme == "cards")
            cards = &set;
    if (!cards)
        cards = &tessolo::pictureCatalogue(0).front();
    const QString theme = QString::fromLatin1(cards->theme.data(), static_cast<qsizetype>(cards->theme.size()));

    QRectF span;
    for (const tessolo::RegionShape& shape : variant.shapes)
        span |= QRectF(shape.rect.left, shape.rect.top, shape.rect.width, shape.rect.height);
    const double margin = size.width() * 0.06;
    const double scale = (qMin(size.width(), size.height()) - 2 * margin) / span.width();
    auto map = [&](const tessolo::TwipRect& r) {
        return QRectF(margin + (r.left - span.left()) * scale, margin + (r.top - span.top()) * scale, r.width * scale,
                      r.height * scale);
    };
    // A rounded backing so the board sits like a tray on the page.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 232, 250));
    p.drawRoundedRect(QRectF(margin * 0.4, margin * 0.4, size.width() - margin * 0.8, size.height() - margin * 0.8),
                      margin, margin);
    for (const tessolo::RegionShape& shape : variant.shapes) {
        p.setBrush(toColour(shape.colour));
        p.drawRect(map(shape.rect));
    }
    const int n = variant.n;
    const int lifted = n * 1 + 2;  // the piece on its way: row 1, column 2
    QRectF liftedFrom;
    int liftedPicture = 0;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const int k = n * r + c;
            const QRectF cell = map(variant.cellRect(k));
            p.fillRect(cell, Qt::white);
            const int picture = example.solution.grid.at(c, r);
            if (k == lifted) {
                liftedFrom = cell;
                liftedPicture = picture;
            } else {
                paintThemePicture(p, cell, theme, item(*cards, picture), n, picture);
            }
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(cell);
            p.setPen(Qt::NoPen);
        }
    }
    // The lifted piece: up and to the right of its cell, with a shadow.
    const QRectF piece = liftedFrom.translated(liftedFrom.width() * 0.28, -liftedFrom.height() * 0.32);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawRect(piece.translated(3, 4));
    p.fillRect(piece, Qt::white);
    paintThemePicture(p, piece, theme, item(*cards, liftedPicture), n, liftedPicture);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(piece);
    return image;
}

// The publisher's emblem, "Tessolo Games": four tiles in the quarter colours
// making a square, above the name. Drawn on a 100 x 139 design and scaled.
QImage drawLogo(QSize size)
{
    QImage image = blankCanvas(size.width(), size.height());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QSizeF design(100, 139);
    const double scale = qMin(size.width() / design.width(), size.height() / design.height());
    p.translate((size.width() - design.width() * scale) / 2, (size.height() - design.height() * scale) / 2);
    p.scale(scale, scale);

    paintEmblem(p, emblemGeometry(QRectF(8, 4, 84, 84)));

    p.setPen(kInk);
    p.setFont(artFont(ArtFace::Rounded, 21, true));
    p.drawText(QRectF(0, 92, 100, 24), Qt::AlignCenter, QStringLiteral("Tessolo"));
    p.setPen(QColor(255, 128, 0));
    p.setFont(artFont(ArtFace::Sans, 15, true));
    p.drawText(QRectF(0, 115, 100, 20), Qt::AlignCenter, QStringLiteral("GAMES"));
    return image;
}

}  // namespace

EmblemGeometry emblemGeometry(const QRectF& badge)
{
    EmblemGeometry e;
    e.badge = badge;
    e.face = badge.adjusted(6, 6, -6, -6);
    const auto& quarters = tessolo::boardVariant(0).shapes;
    const double tile = 24;
    const double gap = 4;
    const QPointF origin(badge.center().x() - tile - gap / 2, badge.center().y() - tile - gap / 2);
    for (int q = 0; q < 4; ++q) {
        const auto at = static_cast<std::size_t>(q);
        e.tiles[at] = QRectF(origin.x() + (q % 2) * (tile + gap), origin.y() + (q / 2) * (tile + gap), tile, tile);
        e.tileColours[at] = toColour(quarters[at].colour);
        e.dotRadii[at] = 3.0 + q;
    }
    return e;
}

void paintEmblem(QPainter& p, const EmblemGeometry& e)
{
    // A blue roundel holding the four tiles.
    QLinearGradient ring(e.badge.topLeft(), e.badge.bottomRight());
    ring.setColorAt(0, e.ringFrom);
    ring.setColorAt(1, e.ringTo);
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    p.drawEllipse(e.badge);
    p.setBrush(Qt::white);
    p.drawEllipse(e.face);
    for (std::size_t q = 0; q < e.tiles.size(); ++q) {
        p.setBrush(e.tileColours[q]);
        p.drawRoundedRect(e.tiles[q], e.tileRadius, e.tileRadius);
    }
    // A white dot on each tile: four different pictures, one per quarter.
    p.setBrush(Qt::white);
    for (std::size_t q = 0; q < e.tiles.size(); ++q)
        p.drawEllipse(e.tiles[q].center(), e.dotRadii[q], e.dotRadii[q]);
}

const std::vector<FrontPicture>& frontPictures()
{
    // Each picture at the size of the element that shows it, its file and
    // size as the screens' design gives them.
    auto shownBy = [](const tessolo::ScreenLayout& screen, std::string_view element, FrontKind kind) {
        const tessolo::ElementPlace& e = screen.at(element);
        return FrontPicture{e.text, elementSize(e.rect.width, e.rect.height), kind};
    };
    static const std::vector<FrontPicture> pictures{
        // The title and rules screens' logos are large enough for the tagline.
        shownBy(tessolo::titleLayout(), "Image1_0", FrontKind::TitleWithTagline),
        shownBy(tessolo::rulesLayout(), "Image1_0", FrontKind::TitleWithTagline),
        shownBy(tessolo::startLayout(), "Image1_0", FrontKind::Title),
        // The boards' banner, the same on every board.
        {tessolo::kBannerFile,
         elementSize(tessolo::boardLayout(1).at("Image6").rect.width, tessolo::boardLayout(1).at("Image6").rect.height),
         FrontKind::Banner},
        shownBy(tessolo::titleLayout(), "Image1_1", FrontKind::Opening),
        // The start and rules screens show the same emblem at the same size.
        shownBy(tessolo::startLayout(), "Image2", FrontKind::Logo),
        shownBy(tessolo::titleLayout(), "Image2", FrontKind::Logo),
    };
    return pictures;
}

QImage drawFrontPicture(const FrontPicture& picture)
{
    switch (picture.kind) {
    case FrontKind::Title: return drawTitle(picture.size, false);
    case FrontKind::TitleWithTagline: return drawTitle(picture.size, true);
    case FrontKind::Banner: return drawBanner(picture.size);
    case FrontKind::Opening: return drawOpening(picture.size);
    case FrontKind::Logo: return drawLogo(picture.size);
    }
    return {};
}

bool writeFrontArt(const QString& gameDir)
{
    bool ok = true;
    for (const FrontPicture& picture : frontPictures())
        ok = writeGameJpeg(gameDir, picture.file, drawFrontPicture(picture)) && ok;
    return ok;
}

}  // namespace art
