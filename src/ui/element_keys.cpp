#include "ui/element_keys.h"

#include "ui/screen_window.h"

#include <QColor>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QRect>

namespace tessolo {

bool isPressKey(const QKeyEvent* event)
{
    const int key = event->key();
    return (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && !event->isAutoRepeat()
           && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool showsFocusFrame(const QWidget* element)
{
    if (!element->hasFocus())
        return false;
    const auto* window = qobject_cast<const ScreenWindow*>(element->window());
    return window && window->keysUsed();
}

void drawFocusFrame(QPainter& painter, const QRect& area, const QColor& colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // A two-pixel pen centred on the line 2 pixels in covers pixels 1 and 2.
    painter.drawRect(QRectF(area).adjusted(2, 2, -2, -2));
    // A dark line inside it keeps the frame in view where its colour is
    // close to the element's own (yellow on the magenta level button).
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(area).adjusted(3.5, 3.5, -3.5, -3.5));
    painter.restore();
}

}  // namespace tessolo
