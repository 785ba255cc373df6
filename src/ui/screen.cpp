#include "ui/screen.h"

namespace tessolo {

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
}

}  // namespace tessolo
