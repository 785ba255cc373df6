/*
 * Draws the catalogue's pictures and theme thumbnails into square images, then either writes them
 * as the game's JPEG files or shrinks them onto one PNG sheet per board size. Both writers go
 * through the same two render helpers, so a sheet draws its pictures afresh instead of reading the
 * JPEGs back. The helpers look up the theme's art and fall back to a plain tile, reporting which
 * happened through an optional flag. Missing art therefore ends up in a list of themes, while the
 * writers' return value speaks only of folders and files.
 */
#include "picture_sets.h"

#include "art_output.h"
#include "theme_art.h"

#include "board/board_variant.h"
#include "board/picture_catalogue.h"
#include "design/screen_layout.h"
#include "core/twips.h"

#include <QDir>
#include <QFontMetricsF>
#include <QSet>

namespace art {

namespace {

QString fromView(std::string_view s)
{
    // The length is passed because a string_view need not end in a null character.
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

void paintPlainTile(QPainter& p, const QRectF& r, const QString& label)
{
    p.fillRect(r, QColor(236, 236, 236));
    p.setPen(QColor(60, 60, 60));
    p.setFont(artFont(ArtFace::Sans, r.height() * 0.45, true));
    p.drawText(r, Qt::AlignCenter, label);
}

// `found` may be null, as for the contact sheets, which show a fallback tile without reporting it.
QImage renderPicture(const QString& theme, const QString& item, int n, int number, int side, bool* found = nullptr)
{
    QImage image = blankCanvas(side, side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const bool ok = paintThemePicture(p, QRectF(0, 0, side, side), theme, item, n, number);
    if (found)
        *found = ok;
    return image;
}

QImage renderThumbnail(const QString& theme, int side, bool* found = nullptr)
{
    QImage image = blankCanvas(side, side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const ThemeArt* art = findTheme(theme);
    // A theme can have picture art but no thumbnail painter, so the two are tested separately; the
    // fallback tile shows the theme's first letter.
    if (art && art->thumbnail)
        art->thumbnail(p, QRectF(0, 0, side, side));
    else
        paintPlainTile(p, QRectF(0, 0, side, side), theme.left(1).toUpper());
    if (found)
        *found = art && art->thumbnail;
    return image;
}

}  // namespace

int pictureSide(int boardsize)
{
    return 2 * tessolo::toPixels(tessolo::boardVariant(boardsize).cellSize);
}

int thumbnailSide()
{
    // The chooser's squares are the same on every board.
    return 2 * tessolo::toPixels(tessolo::boardLayout(0).at("Image4", 0).rect.width);
}

bool paintThemePicture(QPainter& p, const QRectF& r, const QString& theme, const QString& item, int n, int number)
{
    const ThemeArt* art = findTheme(theme);
    if (art && art->picture) {
        p.save();
        // Keeps the art inside its own square when several share one painter, as the cells of a
        // rule example do. The clip replaces one the caller had set until restore() brings it
        // back, along with pen, brush and font. The plain tile below has no such bracket and
        // leaves its pen and font on the painter.
        p.setClipRect(r);
        art->picture(p, r, item, n);
        p.restore();
        return true;
    }
    paintPlainTile(p, r, QString::number(number));
    return false;
}

bool writePictureSets(const QString& gameDir, QStringList& missingThemes)
{
    bool ok = true;
    QSet<QString> thumbnailsDone;
    auto noteMissing = [&](const QString& theme) {
        if (!missingThemes.contains(theme))
            missingThemes.append(theme);
    };
    for (int size = 0; size < tessolo::kBoardSizes; ++size) {
        const int n = tessolo::boardVariant(size).n;
        for (const tessolo::PictureSet& set : tessolo::pictureCatalogue(size)) {
            const QString theme = fromView(set.theme);
            for (std::size_t i = 0; i < set.pictures.size(); ++i) {
                bool found = false;
                // Pictures are numbered from 1 while the file names are indexed from 0, so
                // pictures[0] is picture 1.
                const int number = static_cast<int>(i) + 1;
                const QImage image =
                    renderPicture(theme, fromView(tessolo::pictureItem(set, number)), n, number, pictureSide(size), &found);
                if (!found)
                    noteMissing(theme);
                // The write stands before `&& ok`, so one failure is remembered without skipping
                // the files that follow.
                ok = writeGameJpeg(gameDir, set.pictures[i], image) && ok;
            }
            // A theme's thumbnail is one file shared by every size offering it.
            const QString thumbnail = fromView(set.thumbnail);
            if (!thumbnailsDone.contains(thumbnail)) {
                // Keyed by file name and marked before writing: the first set that names a
                // thumbnail draws it, and a failed write is not tried again for a later size.
                thumbnailsDone.insert(thumbnail);
                bool found = false;
                const QImage image = renderThumbnail(theme, thumbnailSide(), &found);
                if (!found)
                    noteMissing(theme);
                ok = writeGameJpeg(gameDir, set.thumbnail, image) && ok;
            }
        }
    }
    return ok;
}

bool writeContactSheets(const QString& dir)
{
    if (!QDir().mkpath(dir))
        return false;
    bool ok = true;
    for (int size = 0; size < tessolo::kBoardSizes; ++size) {
        const tessolo::BoardVariant& variant = tessolo::boardVariant(size);
        const auto sets = tessolo::pictureCatalogue(size);
        // As the board shows them: the files at twice the size, scaled down smoothly.
        const int piece = tessolo::toPixels(variant.cellSize);
        const int thumb = tessolo::toPixels(tessolo::boardLayout(size).at("Image4", 0).rect.width);
        const int gap = 8;
        const int labelWidth = 110;
        const int rowHeight = qMax(piece, thumb) + gap;
        // With 4 pieces of 104 pixels and a thumbnail of 72, this gives 110 + 72 + 16 + 4 * 112 =
        // 646. The width counts on a set having no more than variant.n pictures.
        const int width = labelWidth + thumb + gap * 2 + variant.n * (piece + gap);
        const int height = gap + static_cast<int>(sets.size()) * rowHeight;

        QImage sheet(width, height, QImage::Format_RGB32);
        const tessolo::Rgb bg = variant.shapes.front().colour;
        // A new QImage's pixels are uninitialised, so the fill must come before any drawing. The
        // colour is that of the first region shape, so the variant needs at least one.
        sheet.fill(QColor(bg.r, bg.g, bg.b));
        QPainter p(&sheet);
        p.setRenderHint(QPainter::Antialiasing);
        p.setFont(artFont(ArtFace::Sans, 14, true));
        int y = gap;
        for (const tessolo::PictureSet& set : sets) {
            const QString theme = fromView(set.theme);
            // Set again for each row, because the picture frames below leave the pen black.
            p.setPen(Qt::white);
            p.drawText(QRectF(gap, y, labelWidth - gap, rowHeight - gap), Qt::AlignVCenter | Qt::AlignLeft, theme);
            int x = labelWidth;
            const QImage t = renderThumbnail(theme, thumbnailSide())
                                 .scaled(thumb, thumb, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            p.drawImage(x, y, t);
            x += thumb + gap * 2;
            for (std::size_t i = 0; i < set.pictures.size(); ++i) {
                const int number = static_cast<int>(i) + 1;
                const QImage picture = renderPicture(theme, fromView(tessolo::pictureItem(set, number)), variant.n,
                                                     number, pictureSide(size))
                                           .scaled(piece, piece, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                p.drawImage(x, y, picture);
                p.setPen(QColor(0, 0, 0));
                p.setBrush(Qt::NoBrush);
                // The half-pixel offset centres the one-pixel pen on the ring of pixels just
                // outside the picture, so the frame covers none of it.
                p.drawRect(QRectF(x - 0.5, y - 0.5, piece + 1, piece + 1));
                x += piece + gap;
            }
            y += rowHeight;
        }
        // Painting has to be finished before the sheet is encoded.
        p.end();
        const QString name = QStringLiteral("contact-%1x%1.png").arg(variant.n);
        ok = writeFileIfChanged(QDir(dir).filePath(name), encodePng(sheet)) && ok;
    }
    return ok;
}

}  // namespace art
