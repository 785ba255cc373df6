#include "ui/screen.h"

#include <QCoreApplication>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tessolo {

namespace {

// Hands the memory a closed window held back to the system. The C library
// keeps freed memory for the next allocation; the next screen seldom needs
// all of it, and what it keeps still counts against the game: against the
// peak memory of a whole game, held within 1.15x the bare window's in
// `make bench`.
void returnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

Screen::Screen(const QString& name, QObject* parent) : QObject(parent)
{
    setObjectName(name);
}

Screen::~Screen()
{
    delete window_.data();
}

QWidget* Screen::window()
{
    if (!window_) {
        window_ = createWindow();
        window_->setObjectName(objectName());
        formLoad();
    }
    return window_;
}

void Screen::show()
{
    QWidget* w = window();
    w->show();
    w->raise();
    w->activateWindow();
}

void Screen::unload()
{
    if (!window_)
        return;
    formUnload();
    forgetElements();
    QWidget* w = window_.data();
    window_ = nullptr;
    w->hide();
    // The click that unloads a screen may still be running inside it.
    w->deleteLater();
    // Queued after the deletion, so it runs once the window is gone.
    if (QCoreApplication* app = QCoreApplication::instance())
        QTimer::singleShot(0, app, &returnFreedMemory);
}

}  // namespace tessolo
