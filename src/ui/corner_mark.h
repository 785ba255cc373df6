#pragma once
// The given-cell mark: a right-angled triangle in the top-right corner on
// white. The board draws its own mark with it and the asset generator the
// mark files of the blocks, so the two never drift apart.

#include <QColor>
#include <QImage>

namespace tessolo {

// The mark `side` pixels square, its triangle in `colour`.
QImage drawCornerMark(const QColor& colour, int side);

}  // namespace tessolo
