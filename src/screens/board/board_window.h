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
    // Every pointer move over the window, on whichever element it lies (a
    // given piece lets the pointer through to its cell): where, in the
    // window's pixels. Seen before the element under the pointer sees it.
    std::function<void(QPoint at)> onPointerMove;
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

// A cell of the grid: a framed place that also draws, when the board gives
// it a way to, what the player wrote in it (the pencil marks), so that
// writing in a cell adds no layer that every move over the grid repaints.
class CellElement final : public PictureElement {
    Q_OBJECT
public:
    CellElement(QWidget* parent, int index, const QString& name, const TwipRect& rect);

    // Draws over the cell's frame within `exposed`, in the cell's pixels.
    std::function<void(int index, QPainter& painter, const QRect& exposed)> onPaint;

protected:
    void paintOver(QPainter& painter, const QRect& exposed) override;

private:
    int index_;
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
