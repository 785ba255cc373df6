// The hourglass shows only once making a window ready has lasted long enough
// to be seen, and goes when the window thread is free again.

#include "ui/busy_pointer.h"
#include "ui/window_placement.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>

namespace tessolo {
namespace {

Qt::CursorShape shownPointer()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

TEST(BusyPointer, ShowsTheHourglassOnlyOnceTheMomentCanBeSeen)
{
    QWidget window;
    // Placed at once: no hourglass, and none left behind.
    placeform(&window);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    QCoreApplication::processEvents();
    checkBusyMoment();  // no moment running: nothing shows
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // A moment that outlasts the delay shows the hourglass at the next step,
    // until the event loop runs again.
    setBusyPointerDelay(30);
    startBusyMoment();
    checkBusyMoment();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    QThread::msleep(40);
    checkBusyMoment();
    EXPECT_EQ(shownPointer(), Qt::WaitCursor);
    checkBusyMoment();
    QCoreApplication::processEvents();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // With no delay the placing itself shows it.
    setBusyPointerDelay(0);
    placeform(&window);
    EXPECT_EQ(shownPointer(), Qt::WaitCursor);
    QCoreApplication::processEvents();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    setBusyPointerDelay(100);
}

}  // namespace
}  // namespace tessolo
