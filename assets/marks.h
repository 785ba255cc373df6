#pragma once
// The given-cell marks: a right-angled triangle in the top-right corner on
// white, in the colour of the region the given cell lies in, so a glance
// tells which quarter (4x4) or rectangle (6x6) a given picture belongs to.

#include "board/board_variant.h"

#include <QColor>
#include <QString>

namespace art {

// The colour of the mark of a given cell: that of the cell's block, or the
// board's own colour where the board has no blocks.
QColor markColour(const tessolo::BoardVariant& variant, tessolo::Cell cell);

// "Images\corner1.jpg" .. "corner4.jpg" and "Images\corner6x61.jpg" ..
// "corner6x66.jpg", named and coloured after the boards' own tables.
bool writeMarks(const QString& gameDir);

}  // namespace art
