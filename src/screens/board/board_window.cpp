/*
 * Turns Qt's pointer, key and focus events on the board into calls to std::function members, and
 * defines the widgets placed on it. Each of those members is tested before it is called, so one
 * left empty is skipped. Input reaches the window's event filter before the element under the
 * pointer, so a move over a piece can be reported twice: first in window pixels, then by the piece
 * in twips. Pieces and cells pass their own index back, so one handler can serve them all.
 */
#include "screens/board/board_window.h"

#include "ui/window_placement.h"

#include <QApplication>
#include <QWindow>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

namespace tessolo {

BoardWindow::BoardWindow()
    : ScreenWindow(gameWindowSize(), QColor())
{
    // Without tracking, Qt sends moves only while a button is held, and plain hovering over the
    // background would go unreported.
    setMouseTracking(true);
}

void BoardWindow::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (onBackgroundMove)
        onBackgroundMove();
}

void BoardWindow::keyPressEvent(QKeyEvent* event)
{
    if (onKey && onKey(event)) {
        event->accept();
        return;
    }
    ScreenWindow::keyPressEvent(event);
}

void BoardWindow::focusInEvent(QFocusEvent* event)
{
    ScreenWindow::focusInEvent(event);
    if (onFocusChange)
        onFocusChange();
}

void BoardWindow::focusOutEvent(QFocusEvent* event)
{
    ScreenWindow::focusOutEvent(event);
    if (onFocusChange)
        onFocusChange();
}

bool BoardWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The window's handle passes every input here first (ScreenWindow watches
    // it for keys), whichever element the pointer is on. A right-click,
    // pressed and let go in one place, opens the board menu once the release
    // has done what it always did; a right-button drag still only raises the
    // piece it holds.
    if (watched == windowHandle() && event->type() == QEvent::MouseMove && onPointerMove)
        onPointerMove(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (watched == windowHandle() && (event->type() == QEvent::MouseButtonPress ||
                                      event->type() == QEvent::MouseButtonRelease)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            const QPoint at = mouse->globalPosition().toPoint();
            if (event->type() == QEvent::MouseButtonPress) {
                rightPressAt_ = at;
            } else {
                // Manhattan distance adds both axes. With a drag distance of 10, a release 4 right
                // and 3 down of the press (7) is a click, while 8 and 5 (13) is a drag. A release
                // with no remembered press is never a click.
                const bool click = rightPressAt_ &&
                                   (at - *rightPressAt_).manhattanLength() <= QApplication::startDragDistance();
                rightPressAt_.reset();
                // Queued, so the menu opens from the event loop after this release has been
                // delivered. With the window as context object, the call is dropped if the window
                // is destroyed first.
                if (click)
                    QMetaObject::invokeMethod(
                        this, [this, at] { if (onContextMenu) onContextMenu(at); }, Qt::QueuedConnection);
            }
        }
    }
    return ScreenWindow::eventFilter(watched, event);
}

KeyCursorElement::KeyCursorElement(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("KeyCursor"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void KeyCursorElement::frame(const TwipRect& place, bool carrying)
{
    const QRect at = toPixelRect(place).adjusted(-kReach, -kReach, kReach, kReach);
    if (at != geometry())
        setGeometry(at);
    if (carrying != carrying_) {
        carrying_ = carrying;
        update();
    }
}

void KeyCursorElement::paintEvent(QPaintEvent*)
{
    // Yellow on black reads on every level's colour and on every picture; a
    // piece carried shows a wider frame.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    const int width = carrying_ ? 4 : 2;
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.drawRect(QRectF(rect()).adjusted(width + 1.5, width + 1.5, -width - 1.5, -width - 1.5));
    painter.setPen(QPen(QColor(255, 255, 0), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const double inset = 1 + width / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

ShapeElement::ShapeElement(QWidget* parent, const QString& name, const TwipRect& rect, const QColor& colour)
    : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // There is no paintEvent here: the palette's Window colour, filled in by Qt, is the whole
    // drawing.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
    placeAt(this, rect);
}

CellElement::CellElement(QWidget* parent, int index, const QString& name, const TwipRect& rect)
    : PictureElement(parent, name, rect, true), index_(index)
{
}

void CellElement::paintOver(QPainter& painter, const QRect& exposed)
{
    if (onPaint)
        onPaint(index_, painter, exposed);
}

PieceElement::PieceElement(QWidget* parent, int index, const QString& name, const TwipRect& rect)
    : PictureElement(parent, name, rect, true), index_(index)
{
}

void PieceElement::setLocked(bool locked)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, locked);
}

void PieceElement::mousePressEvent(QMouseEvent* event)
{
    event->accept();  // the press grabs the pointer: its moves come here until release
    if (onPress)
        onPress(index_);
}

void PieceElement::mouseMoveEvent(QMouseEvent* event)
{
    // An ignored move would pass on to the parent widget and could end up reported as a move over
    // the bare background.
    event->accept();
    const QPoint at = event->position().toPoint();
    if (onMove)
        onMove(index_, {toTwips(at.x()), toTwips(at.y())}, event->buttons());
}

void PieceElement::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (onRelease)
        onRelease(index_);
}

}  // namespace tessolo
