#include "ui/text_fitting.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace tessolo {

void shrinkToFit(QLabel* label, const QFont& designed)
{
    constexpr int kSmallest = 8;
    const QRect room = label->contentsRect();
    const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QString text = label->text();
    QFont font = designed;
    const auto fits = [&](int pixels) {
        font.setPixelSize(pixels);
        return QFontMetrics(font).boundingRect(room, flags, text).height() <= room.height();
    };
    // Wrapped text grows with its type, so the largest size that fits is
    // found by halving the sizes between the smallest and the designed one:
    // a few measurements, each of which loads a font, instead of one for
    // every pixel size passed on the way down.
    const int designedPixels = designed.pixelSize();
    int chosen = designedPixels;
    if (designedPixels > kSmallest && !fits(designedPixels)) {
        int low = kSmallest;  // taken even when it does not fit
        int high = designedPixels - 1;
        while (low < high) {
            const int middle = (low + high + 1) / 2;
            if (fits(middle))
                low = middle;
            else
                high = middle - 1;
        }
        chosen = low;
    }
    font = designed;
    if (chosen != designedPixels)
        font.setPixelSize(chosen);
    label->setFont(font);
}

QRect textInk(const QLabel* label)
{
    const QRect room = label->contentsRect();
    const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    // Drawn on a canvas with room all round, so what would run past an edge shows.
    const int pad = std::max(room.width(), room.height());
    QImage canvas(room.size() + QSize(2 * pad, 2 * pad), QImage::Format_Alpha8);
    canvas.fill(0);
    {
        QPainter painter(&canvas);
        painter.setFont(label->font());
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(pad, pad), room.size()), flags | Qt::TextDontClip, label->text());
    }
    QRect ink;
    for (int y = 0; y < canvas.height(); ++y) {
        const uchar* line = canvas.constScanLine(y);
        for (int x = 0; x < canvas.width(); ++x)
            if (line[x] != 0)
                ink |= QRect(x, y, 1, 1);
    }
    return ink.isNull() ? ink : ink.translated(room.topLeft() - QPoint(pad, pad));
}

void fitWithin(QLabel* label, int minPixels)
{
    // Clear of the last row and column too, where cut words and whole ones
    // look alike.
    const QRect room = label->contentsRect().adjusted(0, 0, -1, -1);
    QFont font = label->font();
    while (font.pixelSize() > minPixels && !room.contains(textInk(label))) {
        font.setPixelSize(font.pixelSize() - 1);
        label->setFont(font);
    }
}

}  // namespace tessolo
