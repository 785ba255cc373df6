#include "ui/window_placement.h"

#include "board/screen_layout.h"
#include "core/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tessolo {

namespace {

// The game window: 15360 x 11520 twips.
constexpr int kWindowWidth = 15360 / kTwipsPerPixel;
constexpr int kWindowHeight = 11520 / kTwipsPerPixel;

QRect screenRect(const QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, kWindowWidth, kWindowHeight);
}

}  // namespace

void placeform(QWidget* window)
{
    window->setFixedSize(kWindowWidth, kWindowHeight);
    // The hourglass shows only while the window is being placed.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    centreOnScreen(window);
    QGuiApplication::restoreOverrideCursor();
}

void centreOnScreen(QWidget* window)
{
    // On a screen smaller than the window it overhangs every edge equally.
    window->move(centredOrigin(screenRect(window), window->size()));
}

}  // namespace tessolo
