#include "ui/screen_window.h"

#include "ui/element_reading.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace tessolo {

namespace {

QIcon& gameWindowIcon()
{
    static QIcon icon;
    return icon;
}

}  // namespace

void setGameWindowIcon(const QIcon& icon)
{
    gameWindowIcon() = icon;
}

ScreenWindow::ScreenWindow(QSize clientSize, const QColor& background, QWidget* parent,
                           Qt::WindowFlags extraFlags)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | extraFlags)
{
    installElementReading();
    if (!gameWindowIcon().isNull())
        setWindowIcon(gameWindowIcon());
    setFixedSize(clientSize);
    setAutoFillBackground(true);
    if (background.isValid())
        setBackground(background);
}

void ScreenWindow::setBackground(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

void ScreenWindow::closeEvent(QCloseEvent* event)
{
    // The screen decides: its way out unloads it (or ends the game).
    event->ignore();
    if (closeHandler_)
        closeHandler_();
}

void ScreenWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape reaches the window when the focused element does not take it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !event->isAutoRepeat()) {
        event->accept();
        if (escapeLeaves_ && closeHandler_)
            closeHandler_();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ScreenWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (keyPressing_)
        keysUsed_ = true;
    if (shownOnce_)
        return;
    shownOnce_ = true;
    if (keysUsed_ && firstForKeys_ && !focusWidget())
        firstForKeys_->setFocus(Qt::TabFocusReason);
    if (!focusWidget())
        setFocus(Qt::OtherFocusReason);
    // Every key of this window passes its window handle first, whichever
    // element it goes to.
    if (QWindow* handle = windowHandle())
        handle->installEventFilter(this);
}

bool ScreenWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle()) {
        if (event->type() == QEvent::KeyPress) {
            // Until the game is back in its event loop, a window shown is one
            // this key opened.
            if (!keyPressing_) {
                keyPressing_ = true;
                QTimer::singleShot(0, [] { keyPressing_ = false; });
            }
            if (!keysUsed_) {
                keysUsed_ = true;
                if (QWidget* focused = focusWidget(); focused && focused != this)
                    focused->update();
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

namespace {

// The options that one choice is made among: the auto-exclusive radio
// buttons beside `option` (itself included).
std::vector<QRadioButton*> optionGroup(QRadioButton* option)
{
    std::vector<QRadioButton*> group;
    for (QObject* sibling : option->parentWidget()->children())
        if (auto* other = qobject_cast<QRadioButton*>(sibling); other && other->autoExclusive())
            group.push_back(other);
    return group;
}

// The stop that stands for `widget`: an option stands for its group, whose
// stop is its chosen option (or the first when none is chosen).
QWidget* stopFor(QWidget* widget, const std::vector<QWidget*>& inOrder)
{
    auto* option = qobject_cast<QRadioButton*>(widget);
    if (!option || !option->autoExclusive())
        return widget;
    const std::vector<QRadioButton*> group = optionGroup(option);
    for (QRadioButton* member : group)
        if (member->isChecked() && std::find(inOrder.begin(), inOrder.end(), member) != inOrder.end())
            return member;
    for (QWidget* candidate : inOrder)
        if (std::find(group.begin(), group.end(), candidate) != group.end())
            return candidate;
    return widget;
}

}  // namespace

std::vector<QWidget*> ScreenWindow::tabStops() const
{
    struct Stop {
        QWidget* widget;
        QRect place;  // in the window
    };
    std::vector<Stop> stops;
    for (QWidget* child : findChildren<QWidget*>()) {
        if (child->isWindow() || !isTabStop(child) || !child->isVisibleTo(this) || !child->isEnabled())
            continue;
        stops.push_back({child, QRect(child->mapTo(this, QPoint(0, 0)), child->size())});
    }
    // Lines from the top: an element whose top lies above the middle of a
    // line's first element reads on that line; along a line, left to right.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Stop& a, const Stop& b) { return a.place.top() < b.place.top(); });
    std::vector<QWidget*> inOrder;
    for (std::size_t first = 0; first < stops.size();) {
        const int middle = stops[first].place.top() + stops[first].place.height() / 2;
        std::size_t end = first + 1;
        while (end < stops.size() && stops[end].place.top() < middle)
            ++end;
        const auto from = stops.begin() + static_cast<std::ptrdiff_t>(first);
        const auto to = stops.begin() + static_cast<std::ptrdiff_t>(end);
        std::stable_sort(from, to, [](const Stop& a, const Stop& b) { return a.place.left() < b.place.left(); });
        for (auto it = from; it != to; ++it)
            inOrder.push_back(it->widget);
        first = end;
    }
    // One stop a group of options.
    std::vector<QWidget*> result;
    for (QWidget* widget : inOrder)
        if (stopFor(widget, inOrder) == widget)
            result.push_back(widget);
    return result;
}

bool ScreenWindow::focusNextPrevChild(bool next)
{
    QWidget* focused = focusWidget();
    // Qt asks for the next stop when the focused element hides (a command the
    // play takes away, a thumbnail of a closing chooser): the focus goes back
    // to the window rather than jumping to a command the player never chose.
    if (focused && focused != this && !focused->isVisibleTo(this)) {
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    const std::vector<QWidget*> stops = tabStops();
    if (stops.empty())
        return false;
    const auto at = focused ? std::find(stops.begin(), stops.end(), stopFor(focused, stops)) : stops.end();
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    std::ptrdiff_t index = 0;
    if (at == stops.end())
        index = next ? 0 : count - 1;
    else
        index = ((at - stops.begin()) + (next ? 1 : count - 1)) % count;
    stops[static_cast<std::size_t>(index)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

}  // namespace tessolo
