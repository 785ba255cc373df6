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
    const bool samePictures = keys == pictureKeys_ && drawn_.devicePixelRatio() == ratio;
    if (marks == marks_ && samePictures && !drawn_.isNull())
        return;
    if (!samePictures) {
        pictures_ = pictures;
        pictureKeys_ = std::move(keys);
        miniatures_.clear();
    }
    marks_ = marks;
    drawPixmap();
    setVisible(!marks_.none());
    update();
}

void PencilLayer::setPickedOut(int picture)
{
    if (picture == pickedOut_)
        return;
    pickedOut_ = picture;
    update();
}

void PencilLayer::drawPixmap()
{
    const qreal ratio = devicePixelRatioF();
    if (miniatures_.empty() && !pictures_.empty()) {
        // Scaled once a picture set and ratio, from the pieces' own pictures.
        const QSize side = deviceSlot(0, 1, ratio).size();
        for (const QPixmap& picture : pictures_)
            miniatures_.push_back(picture.scaled(side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    QPixmap pixmap(toDevice(QRect(QPoint(0, 0), size()), ratio).size());
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        for (int k = 0; k < marks_.cellCount(); ++k) {
            for (int p = 1; p <= variant_.n && p <= static_cast<int>(miniatures_.size()); ++p) {
                if (!marks_.has(k, p))
                    continue;
                const QRect at = deviceSlot(k, p, ratio);
                QPixmap mini = miniatures_[static_cast<std::size_t>(p - 1)];
                mini.setDevicePixelRatio(1);
                painter.drawPixmap(at.topLeft(), mini);
                // A thin dark edge keeps a light miniature apart from a light region.
                painter.setPen(QPen(QColor(32, 32, 32), 1));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(at.adjusted(0, 0, -1, -1));
            }
        }
    }
    pixmap.setDevicePixelRatio(ratio);
    drawn_ = pixmap;
}

void PencilLayer::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const qreal ratio = drawn_.devicePixelRatio();
    for (const QRect& r : event->region()) {
        const QRectF source(r.left() * ratio, r.top() * ratio, r.width() * ratio, r.height() * ratio);
        painter.drawPixmap(QRectF(r), drawn_, source);
    }
    if (pickedOut_ > 0)
        for (int k = 0; k < marks_.cellCount(); ++k)
            if (marks_.has(k, pickedOut_))
                drawPickedOutFrame(painter, slotRect(k, pickedOut_).adjusted(-2, -2, 2, 2), 1);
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
