#pragma once
// The top-level window of every screen: frameless, a fixed client size, a
// plain background colour. A close from the window system runs the screen's
// own way out instead of just vanishing, and so does Escape, unless the
// screen says otherwise.
//
// Keys: Tab and Shift+Tab walk the elements that take the focus in reading
// order (top to bottom, and left to right along a line), whatever order they
// were made in; a group of options is one stop, at its chosen option, and the
// arrows move between its options, as on every desktop. Until a screen gives
// the focus to an element, the window holds it itself, so Space or Return
// presses nothing until the player asks for an element with Tab. The first
// key pressed in the window lets its elements show their focus frame; a
// window opened by a key (Return on the title's "OK") shows it at once, as
// the player is at the keys already, while one opened by a click does not.

#include <QColor>
#include <QIcon>
#include <QSize>
#include <QWidget>

#include <functional>
#include <vector>

namespace tessolo {

// The icon every game window carries for task bars and switchers; set once,
// before the first window is made. Each window is given it on its own: an
// icon set for the whole program is handed to the window system twice for
// every window made, its menus' popups among them.
void setGameWindowIcon(const QIcon& icon);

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

    // Whether Escape runs the close handler (it does unless told otherwise).
    void setEscapeLeaves(bool leaves) { escapeLeaves_ = leaves; }

    // Whether a key has been pressed in this window since it was made, or the
    // window was opened by a key.
    bool keysUsed() const { return keysUsed_; }

    // The element that takes the focus at once when a key opens the window,
    // so the player can use it without a Tab first; a click leaves the focus
    // with the window.
    void setFirstForKeys(QWidget* element) { firstForKeys_ = element; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The elements Tab stops at now, in reading order.
    std::vector<QWidget*> tabStops() const;

    std::function<void()> closeHandler_;
    bool escapeLeaves_ = true;
    bool keysUsed_ = false;
    bool shownOnce_ = false;
    QWidget* firstForKeys_ = nullptr;
    // A key press is being handled in some game window right now.
    static inline bool keyPressing_ = false;
};

}  // namespace tessolo
