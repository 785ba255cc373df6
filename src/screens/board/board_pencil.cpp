#include "screens/board/board_pencil.h"

#include "ui/elements.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tessolo {

namespace {

// The grid with the region rectangles around it: the cells' area.
QRect cellsArea(const BoardVariant& v)
{
    QRect area;
    for (int k = 0; k < v.cellCount(); ++k)
        area = area.united(toPixelRect(v.cellRect(k)));
    return area;
}

QRect toDevice(const QRect& r, qreal ratio)
{
    const int left = static_cast<int>(std::lround(r.left() * ratio));
    const int top = static_cast<int>(std::lround(r.top() * ratio));
    const int right = static_cast<int>(std::lround((r.right() + 1) * ratio));
    const int bottom = static_cast<int>(std::lround((r.bottom() + 1) * ratio));
    return {left, top, right - left, bottom - top};
}

}  // namespace

PencilLayer::PencilLayer(QWidget* window, const BoardVariant& variant) : QWidget(window), variant_(variant)
{
    setObjectName(QStringLiteral("PencilMarks"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(cellsArea(variant));
    hide();
}

QRect PencilLayer::deviceSlot(int cell, int picture, qreal ratio) const
{
    const QRect at = toDevice(toPixelRect(variant_.cellRect(cell)).translated(-pos()), ratio);
    const QSize grid = slotGrid(variant_.n);
    const int col = (picture - 1) % grid.width();
    const int row = (picture - 1) / grid.width();
    // Whole device pixels: neighbouring slots share no pixel, and every
    // miniature of a board has the same size.
    const int w = at.width() / grid.width();
    const int h = at.height() / grid.height();
    const int side = std::min(w, h);
    const int margin = std::max(2, side / 7);
    const int inner = side - 2 * margin;
    return {at.left() + col * w + (w - inner) / 2, at.top() + row * h + (h - inner) / 2, inner, inner};
}

QRect PencilLayer::slotRect(int cell, int picture) const
{
    const qreal ratio = devicePixelRatioF();
    const QRect d = deviceSlot(cell, picture, ratio);
    return QRectF(d.left() / ratio, d.top() / ratio, d.width() / ratio, d.height() / ratio).toAlignedRect();
}

void PencilLayer::showMarks(const PencilMarks& marks, const std::vector<QPixmap>& pictures)
{
    std::vector<qint64> keys;
    for (const QPixmap& p : pictures)
        keys.push_back(p.cacheKey());
    const qreal ratio = devicePixelRatioF();
    const bool samePictures = keys == pictureKeys_ && drawnRatio_ == ratio;
    if (marks == marks_ && samePictures && drawnRatio_ == ratio)
        return;
    if (!samePictures) {
        pictures_ = pictures;
        pictureKeys_ = std::move(keys);
        miniatures_.clear();
    }
    marks_ = marks;
    drawPixmap();
    drawnRatio_ = ratio;
    shapeToMarks();
    setVisible(!marks_.none());
    update();
}

void PencilLayer::setPickedOut(int picture)
{
    if (picture == pickedOut_)
        return;
    pickedOut_ = picture;
    shapeToMarks();
    update();
}

void PencilLayer::shapeToMarks()
{
    // The layer is only where its marks are (and their frames): a piece
    // moving over the rest of the grid never makes it paint.
    // One rectangle a marked cell, around its marks, keeps the shape simple.
    QRegion shape;
    QRect cell;
    int cellOf = -1;
    for (const PlacedMark& mark : placed_) {
        const QRect at = mark.picture == pickedOut_ ? mark.rect.adjusted(-2, -2, 2, 2) : mark.rect;
        if (mark.cell != cellOf && !cell.isNull()) {
            shape += cell;
            cell = QRect();
        }
        cellOf = mark.cell;
        cell = cell.united(at);
    }
    if (!cell.isNull())
        shape += cell;
    if (shape.isEmpty())
        clearMask();
    else
        setMask(shape);
}

void PencilLayer::drawPixmap()
{
    const qreal ratio = devicePixelRatioF();
    if (miniatures_.empty() && !pictures_.empty()) {
        // Scaled once a picture set and ratio, from the pieces' own pictures,
        // opaque, with a thin dark edge that keeps a light miniature apart
        // from a light region: drawn, each is a plain copy of its pixels.
        const QSize side = deviceSlot(0, 1, ratio).size();
        for (const QPixmap& picture : pictures_) {
            QImage mini(side, QImage::Format_RGB32);
            mini.fill(QColor(32, 32, 32));
            if (!picture.isNull()) {
                QPainter painter(&mini);
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.drawPixmap(QRect(1, 1, side.width() - 2, side.height() - 2), picture);
            }
            QPixmap drawn = QPixmap::fromImage(mini);
            drawn.setDevicePixelRatio(ratio);
            miniatures_.push_back(drawn);
        }
    }
    // Where each mark lies, in the layer's pixels: painting walks these.
    placed_.clear();
    for (int k = 0; k < marks_.cellCount(); ++k)
        for (int p = 1; p <= variant_.n && p <= static_cast<int>(miniatures_.size()); ++p)
            if (marks_.has(k, p)) {
                const QRect d = deviceSlot(k, p, ratio);
                placed_.push_back({QPointF(d.left() / ratio, d.top() / ratio), slotRect(k, p), k, p});
            }
}

void PencilLayer::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Only the marks the exposed part holds: a piece moving over the grid
    // uncovers a strip of a cell or two.
    const QRegion& exposed = event->region();
    for (const PlacedMark& mark : placed_)
        if (exposed.intersects(mark.rect))
            painter.drawPixmap(mark.corner, miniatures_[static_cast<std::size_t>(mark.picture - 1)]);
    if (pickedOut_ > 0)
        for (const PlacedMark& mark : placed_)
            if (mark.picture == pickedOut_)
                drawPickedOutFrame(painter, mark.rect.adjusted(-2, -2, 2, 2), 1);
}

void drawPickedOutFrame(QPainter& painter, const QRect& at, int width)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    // Black outside, white inside: one of the two stands out on any colour.
    for (int i = 0; i < width; ++i) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(at.adjusted(i, i, -1 - i, -1 - i));
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(at.adjusted(width + i, width + i, -1 - width - i, -1 - width - i));
    }
}

}  // namespace tessolo
