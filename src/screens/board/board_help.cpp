/*
 * Draws the board's visual help on one layer over the grid: region outlines, hint frames,
 * picked-out rims and the corners that mark repeated pictures. Each setter stores its part and, if
 * that changed, goes through showIfNeeded, which shows or hides the layer and asks for a repaint;
 * paintEvent then draws from the stored parts alone. Places come from the variant in the window's
 * twips and are turned into the layer's pixels by subtracting its position, so they hold only for
 * the geometry the constructor sets.
 */
#include "screens/board/board_help.h"

#include "board/hint_solver.h"
#include "screens/board/board_pencil.h"
#include "ui/elements.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace tessolo {

namespace {

// The grid with the region rectangles around it: where the layer lies.
QRect gridArea(const BoardVariant& v)
{
    // Starts empty, and uniting an empty rectangle with another gives the other. What is painted
    // outside this area is clipped.
    QRect area;
    for (const RegionShape& shape : v.shapes)
        area = area.united(toPixelRect(shape.rect));
    return area;
}

}  // namespace

// Keeps a reference to the variant, which must outlive the layer. It hides itself at once, since a
// child is otherwise shown along with its window.
BoardHelpLayer::BoardHelpLayer(QWidget* window, const BoardVariant& variant) : QWidget(window), variant_(variant)
{
    setObjectName(QStringLiteral("BoardHelp"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(gridArea(variant));
    hide();
}

QRect BoardHelpLayer::cellRect(int cell) const
{
    // Turned into pixels before it is shifted, so the layer's own offset adds no rounding.
    return toPixelRect(variant_.cellRect(cell)).translated(-pos());
}

// Bars are worked out in the window's twips; the lambda turns each into the layer's pixels.
std::vector<QRect> BoardHelpLayer::outlineBars() const
{
    const BoardVariant& v = variant_;
    std::vector<QRect> bars;
    const int gap = v.cellPitch - v.cellSize;  // twips between neighbouring cells
    auto bar = [&](int left, int top, int width, int height) {
        bars.push_back(toPixelRect({left, top, width, height}).translated(-pos()));
    };
    const int half = toTwips(kOutlineWidth) / 2;
    // A negative block for the first cell stands for a board without blocks, which gets its
    // diagonals framed instead.
    if (!v.shapes.empty() && v.blockOf({0, 0}) >= 0) {
        // Between two neighbouring cells of different blocks, across the gap's middle.
        for (int r = 0; r < v.n; ++r)
            for (int c = 0; c < v.n; ++c) {
                const TwipRect cell = v.cellRect(r * v.n + c);
                // Looking only right and down meets each pair of neighbours once. With cells of
                // 100 and a gap of 10, a cell at 0 and a half width of 2 give a bar from 103 to
                // 107, about the gap's middle at 105. It runs from -5 to 105 down the side, where
                // the next row's bar begins, so a line has no breaks.
                if (c + 1 < v.n && v.blockOf({c, r}) != v.blockOf({c + 1, r}))
                    bar(cell.left + v.cellSize + gap / 2 - half, cell.top - gap / 2, 2 * half, v.cellPitch);
                if (r + 1 < v.n && v.blockOf({c, r}) != v.blockOf({c, r + 1}))
                    bar(cell.left - gap / 2, cell.top + v.cellSize + gap / 2 - half, v.cellPitch, 2 * half);
            }
        return bars;
    }
    // No blocks: a frame close around each cell of a diagonal, inside the
    // rectangle behind the grid.
    for (int i = 0; i < v.n; ++i)
        for (int k : {i * v.n + i, i * v.n + (v.n - 1 - i)}) {
            // With an odd n the middle cell is on both diagonals (n = 5, i = 2 gives 12 twice);
            // its bars are then filled twice in one opaque colour, which does not show.
            const TwipRect cell = v.cellRect(k);
            // The frame's outer edge: a clearance of 2 pixels, then the line's own width.
            const int out = toTwips(2) + 2 * half;
            bar(cell.left - out, cell.top - out, v.cellSize + 2 * out, 2 * half);
            bar(cell.left - out, cell.top + v.cellSize + out - 2 * half, v.cellSize + 2 * out, 2 * half);
            bar(cell.left - out, cell.top - out, 2 * half, v.cellSize + 2 * out);
            bar(cell.left + v.cellSize + out - 2 * half, cell.top - out, 2 * half, v.cellSize + 2 * out);
        }
    return bars;
}

QRect BoardHelpLayer::mistakeCorner(int cell) const
{
    const QRect at = cellRect(cell);
    // Two fifths of the cell, but at least 16 pixels: a cell 60 wide gives 24, one 30 wide gives
    // 12 and so 16. QRect's bottom() is the last row inside, hence the + 1 below.
    const int side = std::max(16, at.width() * 2 / 5);
    return {at.left(), at.bottom() + 1 - side, side, side};
}

void BoardHelpLayer::setOutlines(bool on)
{
    // An unchanged value costs no repaint, so the ticks can be applied again after a move that
    // alters nothing.
    if (on == outlines_)
        return;
    outlines_ = on;
    showIfNeeded();
}

void BoardHelpLayer::setMistakes(std::vector<int> cells)
{
    if (cells == mistakes_)
        return;
    mistakes_ = std::move(cells);
    showIfNeeded();
}

void BoardHelpLayer::setPointer(std::vector<int> cells)
{
    if (cells == pointer_)
        return;
    pointer_ = std::move(cells);
    showIfNeeded();
}

void BoardHelpLayer::setPickedOut(std::vector<int> cells)
{
    if (cells == pickedOut_)
        return;
    pickedOut_ = std::move(cells);
    showIfNeeded();
}

void BoardHelpLayer::showTicks(const Preferences& ticks, std::span<const int16_t> placed)
{
    setOutlines(ticks.outlineRegions);
    // Stays empty when the tick is off, which clears corners drawn earlier. Cells are gathered in
    // ascending order, so equal sets compare equal in setMistakes.
    std::vector<int> mistakes;
    if (ticks.showMistakes) {
        const std::vector<bool> repeated = repeatedCells(variant_, placed);
        for (int k = 0; k < variant_.cellCount(); ++k)
            if (repeated[static_cast<std::size_t>(k)])
                mistakes.push_back(k);
    }
    setMistakes(std::move(mistakes));
}

void BoardHelpLayer::showIfNeeded()
{
    const bool needed = outlines_ || !mistakes_.empty() || !pointer_.empty() || !pickedOut_.empty();
    if (needed) {
        // Raised each time, because widgets made or raised since would otherwise cover it.
        raise();
        show();
    } else {
        hide();
    }
    update();
}

void BoardHelpLayer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (outlines_)
        for (const QRect& bar : outlineBars())
            painter.fillRect(bar, QColor(16, 16, 16));

    // A pointer frame: white between two black lines, so it reads on any colour.
    for (int cell : pointer_) {
        // drawRect with a 1-pixel pen reaches one pixel past the QRect's right and bottom, hence +
        // 1 there against - 2 at the left and top. For a cell on pixels 0 to 59 the outer black
        // line falls on -5 and 64, the inner one on -1 and 60.
        const QRect at = cellRect(cell).adjusted(-kPointerWidth - 2, -kPointerWidth - 2, kPointerWidth + 1,
                                                 kPointerWidth + 1);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(at);
        painter.drawRect(at.adjusted(kPointerWidth + 1, kPointerWidth + 1, -kPointerWidth - 1, -kPointerWidth - 1));
        painter.setPen(QPen(Qt::white, kPointerWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // The middle of the white band: for that cell the 3-pixel pen is centred on -2.5 and 62.5
        // and fills -4 to -2 and 61 to 63, exactly between the black lines.
        const qreal inset = 1 + kPointerWidth / 2.0;
        painter.drawRect(QRectF(at).adjusted(inset, inset, -inset + 1, -inset + 1));
    }

    for (int cell : pickedOut_)
        drawPickedOutFrame(painter, cellRect(cell), kPickedOutWidth);

    // A crossed corner: a black-edged white triangle with a black cross, a
    // shape of its own, at the corner opposite the given pieces' marks.
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Drawn last, so a corner stays readable over the frames; its slanted edges are why smoothing
    // is on again.
    for (int cell : mistakes_) {
        const QRectF at = mistakeCorner(cell);
        QPainterPath corner;
        corner.moveTo(at.topLeft());
        corner.lineTo(at.bottomLeft());
        corner.lineTo(at.bottomRight());
        corner.closeSubpath();
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(Qt::white);
        painter.drawPath(corner);
        const qreal s = at.width();
        // Nearer the right angle at the bottom left, so the cross stays inside the triangle: with
        // s = 20 it is centred on (6, 14) with arms of 3.2, and its top right end, (9.2, 10.8), is
        // still below the slanted edge.
        const QPointF centre(at.left() + s * 0.3, at.top() + s * 0.7);
        const qreal arm = s * 0.16;
        painter.setPen(QPen(Qt::black, std::max(2.0, s / 10), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
        painter.drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
    }
}

}  // namespace tessolo
