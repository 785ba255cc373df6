/*
 * Pushes a wait cursor at most once per busy moment and pops it from a zero-delay timer, all
 * through one shared state.
 */
#include "ui/busy_pointer.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>

namespace tessolo {

namespace {

struct BusyMoment {
    QElapsedTimer since;
    bool running = false;
    bool shown = false;
    int delayMs = 100;
};

BusyMoment& moment()
{
    static BusyMoment busy;
    return busy;
}

bool onWindowThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    // Without an application, or with one that has no GUI, the cast gives null and the answer is
    // false.
    return qobject_cast<const QGuiApplication*>(app) && QThread::currentThread() == app->thread();
}

void endBusyMoment()
{
    BusyMoment& busy = moment();
    // Override cursors stack, so only a moment that pushed one may pop.
    if (busy.shown)
        QGuiApplication::restoreOverrideCursor();
    busy.running = false;
    busy.shown = false;
}

}  // namespace

void startBusyMoment()
{
    BusyMoment& busy = moment();
    // A start within a running moment keeps the first clock and queues no second end.
    if (busy.running || !onWindowThread())
        return;
    busy.running = true;
    busy.since.start();
    QTimer::singleShot(0, QCoreApplication::instance(), &endBusyMoment);
    checkBusyMoment();
}

void checkBusyMoment()
{
    BusyMoment& busy = moment();
    // At a delay of 100, 99 ms elapsed shows nothing and 100 does.
    if (!busy.running || busy.shown || !onWindowThread() || busy.since.elapsed() < busy.delayMs)
        return;
    busy.shown = true;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void setBusyPointerDelay(int milliseconds)
{
    moment().delayMs = milliseconds;
}

}  // namespace tessolo
