#include "ui/window_placement.h"

#include "board/board_variant.h"
#include "design/screen_layout.h"
#include "core/twips.h"
#include "ui/busy_pointer.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tessolo {

namespace {

QRect screenRect(const QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(QPoint(0, 0), gameWindowSize());
}

}  // namespace

QSize gameWindowSize()
{
    return {toPixels(kGameWindowWidth), toPixels(kGameWindowHeight)};
}

void placeform(QWidget* window)
{
    window->setFixedSize(gameWindowSize());
    // The hourglass, for as long as the window is being made ready and only
    // once that can be seen (ui/busy_pointer.h).
    startBusyMoment();
    centreOnScreen(window);
    checkBusyMoment();
}

void centreOnScreen(QWidget* window)
{
    // On a screen smaller than the window it overhangs every edge equally.
    window->move(centredOrigin(screenRect(window), window->size()));
}

}  // namespace tessolo
