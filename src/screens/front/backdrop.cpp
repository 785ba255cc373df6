#include "screens/front/backdrop.h"

#include "ui/screen_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#if TESSOLO_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#endif

namespace tessolo {

namespace {

// A click on the backdrop must not bring it over the game.
class BackdropWindow final : public ScreenWindow {
public:
    using ScreenWindow::ScreenWindow;

    // On an X display the server fills the window with its background pixel,
    // so the backdrop needs no screen-sized off-screen image of its own.
    // Returns false where the window must paint itself.
    bool letServerPaint(const QColor& colour);

    QPaintEngine* paintEngine() const override
    {
        return serverPainted_ ? nullptr : ScreenWindow::paintEngine();
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        event->accept();
        lower();
    }

private:
    bool serverPainted_ = false;
};

bool BackdropWindow::letServerPaint(const QColor& colour)
{
#if TESSOLO_HAVE_XCB
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* conn = x11 ? x11->connection() : nullptr;
    if (!conn)
        return false;
    // Painting straight to the window is what keeps Qt from giving it an image.
    setAttribute(Qt::WA_PaintOnScreen);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    serverPainted_ = true;
    const auto id = static_cast<xcb_window_t>(winId());

    // The pixel of the colour in the window's own colour map.
    xcb_colormap_t colourMap = XCB_NONE;
    if (xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(conn, xcb_get_window_attributes(conn, id), nullptr)) {
        colourMap = attributes->colormap;
        std::free(attributes);
    }
    std::uint32_t pixel = 0;
    bool havePixel = false;
    if (colourMap != XCB_NONE) {
        auto channel = [](int c) { return static_cast<std::uint16_t>(c * 257); };
        if (xcb_alloc_color_reply_t* reply = xcb_alloc_color_reply(
                conn,
                xcb_alloc_color(conn, colourMap, channel(colour.red()), channel(colour.green()),
                                channel(colour.blue())),
                nullptr)) {
            pixel = reply->pixel;
            havePixel = true;
            std::free(reply);
        }
    }
    if (!havePixel) {
        // No colour to give the server: paint through Qt after all.
        setAttribute(Qt::WA_PaintOnScreen, false);
        setAttribute(Qt::WA_NoSystemBackground, false);
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        setAutoFillBackground(true);
        serverPainted_ = false;
        return false;
    }
    xcb_change_window_attributes(conn, id, XCB_CW_BACK_PIXEL, &pixel);
    xcb_clear_area(conn, 0, id, 0, 0, 0, 0);
    xcb_flush(conn);
    return true;
#else
    (void)colour;
    return false;
#endif
}

// Tells a window manager what the backdrop is: the desktop's own kind of
// window, kept below every other, and no game window of its own, so neither the
// task bar nor the window switcher lists it. Written before the window is
// mapped; Qt keeps these states when it shows the window.
void describeToWindowManager(QWidget* window)
{
#if TESSOLO_HAVE_XCB
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* conn = x11 ? x11->connection() : nullptr;
    if (!conn)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    auto atom = [conn](const char* name) {
        xcb_atom_t result = XCB_ATOM_NONE;
        if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
                conn, xcb_intern_atom(conn, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr)) {
            result = reply->atom;
            std::free(reply);
        }
        return result;
    };
    const xcb_atom_t type = atom("_NET_WM_WINDOW_TYPE_DESKTOP");
    const xcb_atom_t states[] = {atom("_NET_WM_STATE_SKIP_TASKBAR"), atom("_NET_WM_STATE_SKIP_PAGER"),
                                 atom("_NET_WM_STATE_BELOW")};
    xcb_change_property(conn, XCB_PROP_MODE_REPLACE, id, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &type);
    xcb_change_property(conn, XCB_PROP_MODE_REPLACE, id, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 3, states);
    xcb_flush(conn);
#else
    (void)window;
#endif
}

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
    w->setAccessibleName(QCoreApplication::translate("Reading", "Tessolo backdrop"));
    w->move(area.topLeft());
    // No way out of its own: only unticking "Hide Desktop" removes it.
    w->setCloseHandler([] {});
    return w;
}

void Backdrop::formLoad()
{
    auto* w = static_cast<BackdropWindow*>(window());
    w->setBackground(colour());
    w->letServerPaint(colour());
    describeToWindowManager(w);
}

void Backdrop::show()
{
    QWidget* w = window();
    w->show();
    w->lower();
}

}  // namespace tessolo
