#pragma once
// The widgets that only a board has: its window, which also reports pointer
// moves over its bare background and hands its keys to the board, the pieces,
// which report their moves and releases, and the keyboard cursor. The board
// screen decides what they mean.

#include "core/twips.h"
#include "ui/elements.h"
#include "ui/screen_window.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace tessolo {

// The game window's size; its colour is the level's, given when the board loads.
class BoardWindow final : public ScreenWindow {
    Q_OBJECT
public:
    BoardWindow();

    std::function<void()> onBackgroundMove;
    // A key that no element took; true when the board played it. Keys it
    // leaves go on to the window's own (Escape: the way out).
    std::function<bool(QKeyEvent* event)> onKey;
    // The keyboard focus came to the window or left it for an element.
    std::function<void()> onFocusChange;
    // A right-click anywhere on the board: the board menu, at the pointer.
    std::function<void(const QPoint& globalPos)> onContextMenu;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<QPoint> rightPressAt_;
};

// The keyboard cursor: a frame around the place it stands on, drawn in front
// of everything and let through by the pointer. It shows only once a key has
// been pressed in the window, so a player with the mouse never sees it.
class KeyCursorElement final : public QWidget {
    Q_OBJECT
public:
    explicit KeyCursorElement(QWidget* parent);

    // Frames `place` (twips), `carrying` when a lifted piece lies under it.
    void frame(const TwipRect& place, bool carrying);

    // How far the frame reaches beyond the place on each side, in pixels.
    static constexpr int kReach = 4;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool carrying_ = false;
};

// A filled rectangle without outline; the pointer passes through it to the window.
class ShapeElement final : public QWidget {
    Q_OBJECT
public:
    ShapeElement(QWidget* parent, const QString& name, const TwipRect& rect, const QColor& colour);
};

class PieceElement final : public PictureElement {
    Q_OBJECT
public:
    PieceElement(QWidget* parent, int index, const QString& name, const TwipRect& rect);

    // A given piece takes no pointer events at all, but looks like any other.
    void setLocked(bool locked);

    // Pointer relative to the piece's corner, in twips.
    std::function<void(int index)> onPress;
    std::function<void(int index, TwipPoint pointer, Qt::MouseButtons buttons)> onMove;
    std::function<void(int index)> onRelease;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int index_;
};

}  // namespace tessolo
