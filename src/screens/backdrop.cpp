#include "screens/backdrop.h"

#include "screens/screen_window.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace tessolo {

namespace {

// A click on the backdrop must not bring it over the game.
class BackdropWindow final : public ScreenWindow {
public:
    using ScreenWindow::ScreenWindow;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        event->accept();
        lower();
    }
};

}  // namespace

Backdrop::Backdrop(QObject* parent) : Screen(QStringLiteral("Grey"), parent) {}

QColor Backdrop::colour()
{
    return {49, 135, 215};
}

QWidget* Backdrop::createWindow()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    auto* w = new BackdropWindow(area.size(), Qt::white, nullptr,
                                 Qt::WindowStaysOnBottomHint | Qt::WindowDoesNotAcceptFocus);
    w->setAttribute(Qt::WA_ShowWithoutActivating);
    w->move(area.topLeft());
    // No way out of its own: only unticking "Hide Desktop" removes it.
    w->setCloseHandler([] {});
    return w;
}

void Backdrop::formLoad()
{
    static_cast<ScreenWindow*>(window())->setBackground(colour());
}

void Backdrop::show()
{
    QWidget* w = window();
    w->show();
    w->lower();
}

}  // namespace tessolo
