#pragma once
// The colour an element shows on screen just inside its top-left corner,
// clear of its border and of its text: its own fill, or what lies behind it.

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace tessolo::testing {

inline QColor cornerColour(QWidget* element)
{
    const QPoint inside(3, 3);
    if (element->isVisible()) {
        QWidget* top = element->window();
        return top->grab(QRect(element->mapTo(top, inside), QSize(1, 1))).toImage().pixelColor(0, 0);
    }
    // Not on view: the element drawn by itself, over its window's background.
    return element->grab(QRect(inside, QSize(1, 1))).toImage().pixelColor(0, 0);
}

}  // namespace tessolo::testing
