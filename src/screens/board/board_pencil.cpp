/*
 * Draws pencil marks as small copies of the pictures inside the grid's cells, through a paint hook
 * set on each cell. Two things are prepared ahead of painting: the scaled miniatures, renewed when
 * the pictures or the screen's pixel ratio change, and each cell's list of placed marks, renewed
 * when its marks change. Painting then only copies pixmaps. Places are worked out in device pixels
 * and turned back into logical ones for Qt, which keeps the miniatures sharp at fractional ratios.
 */
#include "screens/board/board_pencil.h"

#include "screens/board/board_window.h"
#include "ui/elements.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tessolo {

namespace {

// Rounds the edges, not the width, so rectangles that touch still touch after scaling. At ratio
// 1.25 an edge at 33 becomes 41 both as the end of one cell and as the start of the next.
QRect toDevice(const QRect& r, qreal ratio)
{
    const int left = static_cast<int>(std::lround(r.left() * ratio));
    const int top = static_cast<int>(std::lround(r.top() * ratio));
    // QRect::right() is the last pixel inside, so 1 is added to get the edge itself.
    const int right = static_cast<int>(std::lround((r.right() + 1) * ratio));
    const int bottom = static_cast<int>(std::lround((r.bottom() + 1) * ratio));
    return {left, top, right - left, bottom - top};
}

// The frame around a picked-out mark, just outside its miniature.
QRect aroundMark(const QRect& mark)
{
    // Two pixels a side are one black and one white line of drawPickedOutFrame() at width 1, so
    // the frame does not cover the mark.
    return mark.adjusted(-2, -2, 2, 2);
}

}  // namespace

// `cells` must be in the order of the board's cell numbers, as the lists here are indexed by them.
// The hooks hold `this`, so no cell may paint after this object is gone.
PencilDrawing::PencilDrawing(QWidget* window, const BoardVariant& variant, const std::vector<CellElement*>& cells)
    : QObject(window), variant_(variant), cells_(cells), marks_(variant.cellCount()), placed_(cells.size())
{
    setObjectName(QStringLiteral("PencilMarks"));
    for (CellElement* cell : cells_)
        cell->onPaint = [this](int k, QPainter& painter, const QRect& exposed) { paintCell(k, painter, exposed); };
}

// Pictures count from 1 and fill the slots row by row. In a 60 by 60 cell with 3 columns and 2
// rows, a slot is 20 by 30, the margin 2 and the miniature 16 square; picture 5 falls in column 1,
// row 1, and starts 22 right of and 37 below the cell's corner.
QRect PencilDrawing::deviceSlot(int cell, int picture, qreal ratio) const
{
    const QRect at = toDevice(toPixelRect(variant_.cellRect(cell)), ratio);
    const QSize grid = slotGrid(variant_.n);
    const int col = (picture - 1) % grid.width();
    const int row = (picture - 1) / grid.width();
    // Whole device pixels: neighbouring slots share no pixel, and every
    // miniature of a board has the same size.
    const int w = at.width() / grid.width();
    const int h = at.height() / grid.height();
    const int side = std::min(w, h);
    // At least 2, which at ratio 1 is just the room the picked-out frame needs within the slot.
    const int margin = std::max(2, side / 7);
    const int inner = side - 2 * margin;
    return {at.left() + col * w + (w - inner) / 2, at.top() + row * h + (h - inner) / 2, inner, inner};
}

QRect PencilDrawing::slotRect(int cell, int picture) const
{
    const qreal ratio = cells_.front()->devicePixelRatioF();
    const QRect d = deviceSlot(cell, picture, ratio);
    // Rounded outwards, so the logical rectangle covers the whole miniature: at ratio 1.5, device
    // pixels 25 to 41 become 16 to 28.
    return QRectF(d.left() / ratio, d.top() / ratio, d.width() / ratio, d.height() / ratio).toAlignedRect();
}

void PencilDrawing::showMarks(const PencilMarks& marks, const std::vector<QPixmap>& pictures)
{
    std::vector<qint64> keys;
    keys.reserve(pictures.size());
    for (const QPixmap& p : pictures)
        keys.push_back(p.cacheKey());
    const qreal ratio = cells_.front()->devicePixelRatioF();
    // The ratio counts as well as the pictures: a window moved to a screen of another scale needs
    // new miniatures.
    const bool samePictures = keys == pictureKeys_ && drawnRatio_ == ratio;
    if (marks == marks_ && samePictures)
        return;
    if (!samePictures) {
        pictures_ = pictures;
        pictureKeys_ = std::move(keys);
        // This still places the old marks; the loop below then skips no cell and places the new
        // ones.
        scaleMiniatures(ratio);
        drawnRatio_ = ratio;
    }
    for (int k = 0; k < variant_.cellCount(); ++k) {
        if (samePictures && marks.at(k) == marks_.at(k))
            continue;
        // Painted where its marks were and where they are now.
        const bool had = marks_.at(k) != 0;
        // Stored before placeMarks(), which reads marks_.
        marks_.set(k, marks.at(k));
        placeMarks(k, ratio);
        if (had || marks_.at(k) != 0)
            repaint(k);
    }
}

void PencilDrawing::setPickedOut(int picture)
{
    if (picture == pickedOut_)
        return;
    // Both pictures matter: cells with the old one must lose their frame and cells with the new
    // one gain it. Zero or less picks out none. No place changes, as paintCell() looks at
    // pickedOut_ while painting.
    const int was = std::exchange(pickedOut_, picture);
    for (int k = 0; k < variant_.cellCount(); ++k)
        if ((was > 0 && marks_.has(k, was)) || (picture > 0 && marks_.has(k, picture)))
            repaint(k);
}

void PencilDrawing::scaleMiniatures(qreal ratio)
{
    // Scaled once a picture set and ratio, from the pieces' own pictures,
    // opaque, with a thin dark edge that keeps a light miniature apart from a
    // light region: drawn, each is a plain copy of its pixels.
    miniatures_.clear();
    const QSize side = deviceSlot(0, 1, ratio).size();
    for (const QPixmap& picture : pictures_) {
        QImage mini(side, QImage::Format_RGB32);
        mini.fill(QColor(32, 32, 32));
        // A null picture leaves a plain dark square, so that picture p stays at index p - 1.
        if (!picture.isNull()) {
            QPainter painter(&mini);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(QRect(1, 1, side.width() - 2, side.height() - 2), picture);
        }
        QPixmap drawn = QPixmap::fromImage(mini);
        // Set only after the painting above, which counts in device pixels; from here on a 16
        // pixel miniature at ratio 2 takes up 8 logical pixels.
        drawn.setDevicePixelRatio(ratio);
        miniatures_.push_back(drawn);
    }
    for (int k = 0; k < variant_.cellCount(); ++k)
        if (marks_.at(k) != 0) {
            placeMarks(k, ratio);
            repaint(k);
        }
}

void PencilDrawing::placeMarks(int cell, qreal ratio)
{
    std::vector<PlacedMark>& placed = placed_[static_cast<std::size_t>(cell)];
    placed.clear();
    const QPoint origin = toPixelRect(variant_.cellRect(cell)).topLeft();
    // The bound on miniatures_ keeps paintCell()'s index in range; before any pictures are given,
    // nothing is placed.
    for (int p = 1; p <= variant_.n && p <= static_cast<int>(miniatures_.size()); ++p)
        if (marks_.has(cell, p)) {
            const QRect d = deviceSlot(cell, p, ratio);
            // The corner stays fractional to land on the device pixel; the whole-number rectangle
            // serves the exposure test and the frame. Both are relative to the cell, whose painter
            // starts at its own corner.
            placed.push_back({QPointF(d.left() / ratio - origin.x(), d.top() / ratio - origin.y()),
                              slotRect(cell, p).translated(-origin), p});
        }
}

void PencilDrawing::repaint(int cell)
{
    // Only asks for a paint: Qt joins several requests into one, so repainting a cell twice in one
    // change costs little.
    cells_[static_cast<std::size_t>(cell)]->update();
}

void PencilDrawing::paintCell(int cell, QPainter& painter, const QRect& exposed) const
{
    // Only the marks the exposed part holds: a piece moving over the grid
    // uncovers a strip of a cell or two.
    for (const PlacedMark& mark : placed_[static_cast<std::size_t>(cell)]) {
        const bool framed = mark.picture == pickedOut_;
        // A framed mark is tested with its frame, or a strip that uncovers only the frame would
        // leave it half erased.
        if (!exposed.intersects(framed ? aroundMark(mark.rect) : mark.rect))
            continue;
        painter.drawPixmap(mark.corner, miniatures_[static_cast<std::size_t>(mark.picture - 1)]);
        if (framed)
            drawPickedOutFrame(painter, aroundMark(mark.rect), 1);
    }
}

// The lines lie inside `at` and take 2 * width pixels a side: width 2 gives black at 0 and 1,
// white at 2 and 3. The painter keeps the pen, brush and hint set here.
void drawPickedOutFrame(QPainter& painter, const QRect& at, int width)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    // Black outside, white inside: one of the two stands out on any colour.
    for (int i = 0; i < width; ++i) {
        painter.setPen(QPen(Qt::black, 1));
        // A one pixel pen draws a rectangle one pixel larger than its size, hence the extra -1 on
        // the right and bottom.
        painter.drawRect(at.adjusted(i, i, -1 - i, -1 - i));
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(at.adjusted(width + i, width + i, -1 - width - i, -1 - width - i));
    }
}

}  // namespace tessolo
