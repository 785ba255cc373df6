#include "ui/screen_window.h"

#include <QCloseEvent>
#include <QPalette>

namespace tessolo {

ScreenWindow::ScreenWindow(QSize clientSize, const QColor& background, QWidget* parent,
                           Qt::WindowFlags extraFlags)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | extraFlags)
{
    setFixedSize(clientSize);
    setAutoFillBackground(true);
    if (background.isValid())
        setBackground(background);
}

void ScreenWindow::setBackground(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

void ScreenWindow::closeEvent(QCloseEvent* event)
{
    // The screen decides: its way out unloads it (or ends the game).
    event->ignore();
    if (closeHandler_)
        closeHandler_();
}

}  // namespace tessolo
