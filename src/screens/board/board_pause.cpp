#include "screens/board/board_pause.h"

#include "screens/board/board_elements.h"
#include "screens/board/board_window.h"
#include "ui/elements.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QRegion>
#include <QWindow>

#include <algorithm>

namespace tessolo {

BoardPause::BoardPause(const BoardVariant& variant) : variant_(variant) {}

void BoardPause::start(BoardElements& ui, const QColor& background, const QString& words)
{
    if (paused_)
        return;
    paused_ = true;
    window_ = ui.window;
    // One panel over every tray place and the whole grid with its outlines:
    // the pieces cannot be seen or moved. It leaves the rules text beside
    // the grid to be read.
    TwipRect cover = variant_.cellRect(0);
    const auto reach = [&cover](const TwipRect& r) {
        const int right = std::max(cover.left + cover.width, r.left + r.width);
        const int bottom = std::max(cover.top + cover.height, r.top + r.height);
        cover.left = std::min(cover.left, r.left);
        cover.top = std::min(cover.top, r.top);
        cover.width = right - cover.left;
        cover.height = bottom - cover.top;
    };
    for (int k = 0; k < variant_.cellCount(); ++k) {
        const TwipRect cell = variant_.cellRect(k);
        reach({cell.left - variant_.shapeLead, cell.top - variant_.shapeLead,
               cell.width + variant_.shapeLead + variant_.shapeTrail,
               cell.height + variant_.shapeLead + variant_.shapeTrail});
        reach(variant_.trayRect(k));
    }
    // A panel of the visit's own window: an earlier window may not be gone yet.
    if (!panel_ || panel_->parentWidget() != ui.window) {
        CaptionStyle style;
        style.font = gameFont(Face::Arial, 18, true);
        style.text = Qt::black;
        style.alignment = Qt::AlignCenter;
        style.border = true;
        panel_ = new CaptionLabel(ui.window, QStringLiteral("PausePanel"), cover, words, style);
    }
    panel_->setText(words);
    QRegion shape(QRect(QPoint(0, 0), panel_->size()));
    if (ui.ruleText)
        shape -= QRegion(ui.ruleText->geometry().translated(-panel_->pos()));
    panel_->setMask(shape);
    panel_->setBackground(background);
    panel_->setAccessibleName(words);
    panel_->raise();
    panel_->show();
    // The key cursor's frame reaches past the grid: it goes with the pieces.
    cursorHidden_ = ui.keyCursor && ui.keyCursor->isVisible();
    if (cursorHidden_)
        ui.keyCursor->hide();
    keyCursor_ = ui.keyCursor;
    if (!watching_)
        qApp->installEventFilter(this);
    watching_ = true;
}

bool BoardPause::end()
{
    if (!paused_)
        return false;
    paused_ = false;
    if (!pressHeld_)
        stopWatching();
    if (panel_)
        panel_->hide();
    if (cursorHidden_ && keyCursor_)
        keyCursor_->show();
    cursorHidden_ = false;
    return true;
}

void BoardPause::stopWatching()
{
    if (watching_)
        qApp->removeEventFilter(this);
    watching_ = false;
    pressHeld_ = false;
}

bool BoardPause::eventFilter(QObject* watched, QEvent* event)
{
    // While paused, a click anywhere on the board goes on and does nothing
    // else. The press that goes on is one gesture with its moves and its
    // release: they are swallowed too, or the piece under it would be dragged
    // from where no press reached it. The window's handle sees every input
    // first, whichever element is under the pointer and whether or not the
    // panel is still there.
    if ((!paused_ && !pressHeld_) || !window_ || watched != window_->windowHandle())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        pressHeld_ = true;
        if (paused_ && onClick)
            onClick();
        return true;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
            if (!paused_)
                stopWatching();
            else
                pressHeld_ = false;
        }
        return true;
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
