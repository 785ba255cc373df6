/*
 * Turns Qt mouse events into callbacks: handlers accept the event, then call the matching function
 * if one is set, with pieces adding their index and, for moves, the pointer in twips.
 */
#include "board/ui/board_window.h"

#include "ui/window_placement.h"

#include <QMouseEvent>

namespace tessolo {

BoardWindow::BoardWindow()
    : ScreenWindow(gameWindowSize(), QColor())
{
    // Without tracking, Qt reports moves only while a button is held, so plain hovering would
    // never reach onBackgroundMove.
    setMouseTracking(true);
}

void BoardWindow::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (onBackgroundMove)
        onBackgroundMove();
}

ShapeElement::ShapeElement(QWidget* parent, const QString& name, const TwipRect& rect, const QColor& colour)
    : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
    placeAt(this, rect);
}

PieceElement::PieceElement(QWidget* parent, int index, const TwipRect& rect)
    : PictureElement(parent, QStringLiteral("Image2_%1").arg(index), rect, true), index_(index)
{
}

void PieceElement::setLocked(bool locked)
{
    // While this is set, Qt delivers the pointer to what lies beneath, so none of the three
    // callbacks run.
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
    event->accept();
    // Local to the piece; during a drag it can be negative or beyond the piece's size.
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
