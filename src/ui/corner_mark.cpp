#include "ui/corner_mark.h"

#include <QPainter>
#include <QPointF>

namespace tessolo {

QImage drawCornerMark(const QColor& colour, int side)
{
    QImage mark(side, side, QImage::Format_RGB32);
    mark.fill(Qt::white);
    QPainter painter(&mark);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // The right angle sits in the corner the mark covers on the piece.
    const QPointF corner[] = {{0.0, 0.0}, {double(side), 0.0}, {double(side), double(side)}};
    painter.drawPolygon(corner, 3);
    return mark;
}

}  // namespace tessolo
