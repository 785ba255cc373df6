#include "ui/text_fitting.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace tessolo {

namespace {

// The largest pixel size from `designed` down to `smallest` at which `fits`
// holds, `smallest` when none does. The words of a caption grow with their
// type, so the sizes between are halved: a few measurements, each of which
// loads a font and draws, instead of one for every pixel size on the way down.
template <typename Fits>
int largestFitting(int designed, int smallest, Fits fits)
{
    if (designed <= smallest || fits(designed))
        return designed;
    int low = smallest;  // taken even when it does not fit
    int high = designed - 1;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

}  // namespace

void shrinkToFit(QLabel* label, const QFont& designed)
{
    const QRect room = label->contentsRect();
    const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QString text = label->text();
    QFont font = designed;
    const int chosen = largestFitting(designed.pixelSize(), 8, [&](int pixels) {
        font.setPixelSize(pixels);
        return QFontMetrics(font).boundingRect(room, flags, text).height() <= room.height();
    });
    font = designed;
    if (chosen != designed.pixelSize())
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
    const QFont designed = label->font();
    QFont font = designed;
    const int chosen = largestFitting(designed.pixelSize(), minPixels, [&](int pixels) {
        font.setPixelSize(pixels);
        label->setFont(font);
        return room.contains(textInk(label));
    });
    font = designed;
    if (chosen != designed.pixelSize())
        font.setPixelSize(chosen);
    label->setFont(font);
}

}  // namespace tessolo
