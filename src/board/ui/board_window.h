#pragma once
// The widgets that only a board has: its window, which also reports pointer
// moves over its bare background, and the pieces, which report their moves
// and releases. The board screen decides what they mean.

#include "core/twips.h"
#include "ui/elements.h"
#include "ui/screen_window.h"

#include <QWidget>

#include <functional>

namespace tessolo {

// The game window's size; its colour is the level's, given when the board loads.
class BoardWindow final : public ScreenWindow {
    Q_OBJECT
public:
    BoardWindow();

    std::function<void()> onBackgroundMove;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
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
    PieceElement(QWidget* parent, int index, const TwipRect& rect);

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
