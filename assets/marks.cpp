#include "marks.h"

#include "art_output.h"

#include "board/board_variant.h"
#include "core/twips.h"
#include "ui/corner_mark.h"

#include <set>
#include <string>

namespace art {

QColor markColour(const tessolo::BoardVariant& variant, tessolo::Cell cell)
{
    const int block = variant.blockOf(cell);
    const tessolo::Rgb c = block < 0 ? variant.builtInMarkColour : variant.regionColours[static_cast<std::size_t>(block)].rgb;
    return QColor(c.r, c.g, c.b);
}

bool writeMarks(const QString& gameDir)
{
    bool ok = true;
    // Boards whose marks come from files: the board names a mark file from
    // the given cell, so walk the cells and write each region's file once.
    for (int size = 0; size < tessolo::kBoardSizes; ++size) {
        const tessolo::BoardVariant& variant = tessolo::boardVariant(size);
        if (variant.markPictures == tessolo::MarkPictures::BuiltIn)
            continue;
        const int side = tessolo::toPixels(variant.markSize);
        std::set<std::string> written;
        for (int k = 0; k < variant.cellCount(); ++k) {
            const tessolo::Cell cell{k % variant.n, k / variant.n};
            const std::string file = variant.markFile(cell);
            if (written.insert(file).second)
                ok = writeGameJpeg(gameDir, file, tessolo::drawCornerMark(markColour(variant, cell), side)) && ok;
        }
    }
    return ok;
}

}  // namespace art
