#pragma once
// The pause: one panel covers the tray and the grid, so that the pieces can
// be neither seen nor moved, and while it shows a click anywhere on the board
// goes on and does nothing else. The board screen stops and restarts the
// clock and says what happened.

#include "board/board_variant.h"

#include <QColor>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace tessolo {

struct BoardElements;
class CaptionLabel;

class BoardPause final : public QObject {
    Q_OBJECT
public:
    explicit BoardPause(const BoardVariant& variant);

    bool paused() const { return paused_; }
    // Covers the board of `ui` in the level's colour `background`, with
    // `words` on the cover (the pause's own, or a graded puzzle being dealt).
    void start(BoardElements& ui, const QColor& background, const QString& words);
    // Takes the cover away; false when there was no pause.
    bool end();

    // A click on the board while paused.
    std::function<void()> onClick;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const BoardVariant& variant_;
    QPointer<QWidget> window_;
    void stopWatching();

    QPointer<CaptionLabel> panel_;
    QPointer<QWidget> keyCursor_;
    bool paused_ = false;
    bool watching_ = false;   // the event filter is in place
    bool pressHeld_ = false;  // a press on the board not yet let go
    bool cursorHidden_ = false;
};

}  // namespace tessolo
