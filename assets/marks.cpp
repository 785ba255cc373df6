#include "marks.h"

#include "art_output.h"

#include "board/board_variant.h"
#include "core/twips.h"

#include <QPainter>
#include <QPolygonF>

#include <set>
#include <string>

namespace art {

QImage drawMark(const QColor& colour, int side)
{
    QImage image = blankCanvas(side, side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The right angle sits in the corner the mark covers on the piece.
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(side, 0), QPointF(side, side)}));
    return image;
}

QColor markColour(const tessolo::BoardVariant& variant, tessolo::Cell cell)
{
    tessolo::Rgb c = variant.builtInMarkColour;
    if (variant.markPictures != tessolo::MarkPictures::BuiltIn) {
        const tessolo::TwipRect r = variant.cellRect(variant.n * cell.r + cell.c);
        for (const tessolo::RegionShape& shape : variant.shapes)
            if (r.left >= shape.rect.left && r.top >= shape.rect.top &&
                r.left + r.width <= shape.rect.left + shape.rect.width &&
                r.top + r.height <= shape.rect.top + shape.rect.height)
                c = shape.colour;
    }
    return QColor(c.r, c.g, c.b);
}

bool writeMarks(const QString& gameDir)
{
    bool ok = true;
    // Boards whose marks come from files: the board names a mark file from
    // the given cell, so walk the cells and write each region's file once.
    for (int size = 0; size < 3; ++size) {
        const tessolo::BoardVariant& variant = tessolo::boardVariant(size);
        if (variant.markPictures == tessolo::MarkPictures::BuiltIn)
            continue;
        const int side = tessolo::toPixels(variant.markSize);
        std::set<std::string> written;
        for (int k = 0; k < variant.cellCount(); ++k) {
            const tessolo::Cell cell{k % variant.n, k / variant.n};
            const std::string file = variant.markFile(cell);
            if (written.insert(file).second)
                ok = writeGameJpeg(gameDir, file, drawMark(markColour(variant, cell), side)) && ok;
        }
    }
    return ok;
}

}  // namespace art
