#pragma once
// The widgets that only a board has: its window, which reports pointer moves
// over its bare background and a close from the window system, and the
// pieces, which report their moves and releases. The board screen decides
// what they mean.

#include "core/twips.h"
#include "ui/elements.h"

#include <QWidget>

#include <functional>

namespace tessolo {

class BoardWindow final : public QWidget {
    Q_OBJECT
public:
    BoardWindow();

    void setBackground(const QColor& colour);

    std::function<void()> onBackgroundMove;
    std::function<void()> onClose;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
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
    bool isLocked() const;

    // Pointer relative to the piece's corner, in twips.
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
