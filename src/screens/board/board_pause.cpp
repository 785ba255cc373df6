#include "screens/board/board_pause.h"

#include "design/kept_words.h"
#include "screens/board/board_elements.h"
#include "screens/board/board_window.h"
#include "ui/elements.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QEvent>

namespace tessolo {

BoardPause::BoardPause(const BoardVariant& variant) : variant_(variant) {}

void BoardPause::start(BoardElements& ui, const QColor& background)
{
    if (paused_)
        return;
    paused_ = true;
    window_ = ui.window;
    // One panel over the tray and the grid: the pieces cannot be seen or moved.
    const TwipRect first = variant_.trayRect(0);
    const TwipRect last = variant_.cellRect(variant_.cellCount() - 1);
    const TwipRect cover{first.left, first.top, last.left + last.width - first.left, last.top + last.height - first.top};
    if (!panel_) {
        CaptionStyle style;
        style.font = gameFont(Face::Arial, 18, true);
        style.text = Qt::black;
        style.alignment = Qt::AlignCenter;
        style.border = true;
        panel_ = new CaptionLabel(ui.window, QStringLiteral("PausePanel"), cover, pausedWords(), style);
    }
    panel_->setBackground(background);
    panel_->setAccessibleName(pausedWords());
    panel_->raise();
    panel_->show();
    qApp->installEventFilter(this);
}

bool BoardPause::end()
{
    if (!paused_)
        return false;
    paused_ = false;
    qApp->removeEventFilter(this);
    if (panel_)
        panel_->hide();
    return true;
}

bool BoardPause::eventFilter(QObject* watched, QEvent* event)
{
    // While paused, a click anywhere on the board goes on and does nothing else.
    if (!paused_ || !window_ || !watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != window_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (onClick)
            onClick();
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::ContextMenu:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

}  // namespace tessolo
