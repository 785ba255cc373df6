#pragma once
// The top-level window of every screen: frameless, a fixed client size, a
// plain background colour. A close from the window system runs the screen's
// own way out instead of just vanishing.

#include <QColor>
#include <QSize>
#include <QWidget>

#include <functional>

namespace tessolo {

class ScreenWindow : public QWidget {
    Q_OBJECT
public:
    // An invalid `background` leaves the colour to the screen's load step.
    ScreenWindow(QSize clientSize, const QColor& background, QWidget* parent = nullptr,
                 Qt::WindowFlags extraFlags = {});

    void setBackground(const QColor& colour);

    // What a close from the window system does; the window itself stays until
    // the handler unloads its screen.
    void setCloseHandler(std::function<void()> handler) { closeHandler_ = std::move(handler); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> closeHandler_;
};

}  // namespace tessolo
