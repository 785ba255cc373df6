#include "ui/element_reading.h"

#include "ui/readable_menu.h"
#include "ui/screen_window.h"
#include "ui/spoken_notices.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace tessolo {

namespace {

// A game element as a screen reader sees it. Qt keeps one of these per
// element, made on first ask, so everything is read off the element each time:
// a caption that changes ("OK" to "Cancel") reads as it shows.
class ElementAccessible final : public QAccessibleWidget {
public:
    ElementAccessible(QWidget* widget, ReadableElement& element) : QAccessibleWidget(widget), element_(element) {}

    QAccessible::Role role() const override
    {
        switch (element_.reading()) {
        case Reading::Text:
        case Reading::Folded: return QAccessible::StaticText;
        case Reading::Picture: return QAccessible::Graphic;
        case Reading::Button: return QAccessible::Button;
        case Reading::Link: return QAccessible::Link;
        case Reading::Alert: return QAccessible::AlertMessage;
        // A reader names no role for a filler: a place's own words tell what it is.
        case Reading::Place: return QAccessible::Client;
        }
        return QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString given = widget()->accessibleName();
            if (!given.isEmpty() || element_.reading() == Reading::Picture || element_.reading() == Reading::Place)
                return given;
            return element_.shownText();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // A folded element is read with another one, so a reader passes it by.
        if (element_.reading() == Reading::Folded)
            s.invisible = true;
        // These elements have no focus policy of their own, so Qt's base state would not call them
        // focusable.
        if (isPressable(element_.reading()))
            s.focusable = true;
        if (element_.readerFocused()) {
            s.focusable = true;
            s.focused = true;
        }
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // Prepending in this order puts the press action first: an empty base list becomes press,
        // set focus. The check avoids naming set focus twice when Qt has already listed it.
        if (isPressable(element_.reading())) {
            if (!names.contains(setFocusAction()))
                names.prepend(setFocusAction());
            names.prepend(pressAction());
        }
        return names;
    }

    void doAction(const QString& action) override
    {
        // A disabled element still lists its actions, but press and set focus then go to Qt's own
        // handling instead of reaching press().
        const bool pressable = isPressable(element_.reading()) && widget()->isEnabled();
        if (action == pressAction() && pressable)
            element_.press();
        else if (action == setFocusAction() && pressable)
            widget()->setFocus(Qt::OtherFocusReason);
        else
            QAccessibleWidget::doAction(action);
    }

private:
    ReadableElement& element_;
};

// A line of a window's spoken notices: a notification whose name is its sentence.
class NoticeAccessible final : public QAccessibleWidget {
public:
    explicit NoticeAccessible(SpokenNotice* notice)
        : QAccessibleWidget(notice, QAccessible::Notification), notice_(notice)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? notice_->sentence : QString();
    }

private:
    SpokenNotice* notice_;
};

QAccessibleInterface* readElement(const QString&, QObject* object)
{
    if (QAccessibleInterface* menuPart = readMenuPart(object))
        return menuPart;
    // A game window reads as a window by its screen's name, not as a filler.
    if (auto* window = qobject_cast<ScreenWindow*>(object))
        return readWindow(window);
    if (auto* notices = qobject_cast<SpokenNotices*>(object))
        return new QAccessibleWidget(notices, QAccessible::StatusBar);
    if (auto* notice = qobject_cast<SpokenNotice*>(object))
        return new NoticeAccessible(notice);
    auto* widget = qobject_cast<QWidget*>(object);
    auto* element = dynamic_cast<ReadableElement*>(object);
    if (!widget || !element)
        return nullptr;
    return new ElementAccessible(widget, *element);
}

}  // namespace

bool isTabStop(const QWidget* widget)
{
    if (const auto* element = dynamic_cast<const ReadableElement*>(widget))
        return isPressable(element->reading());
    // TabFocus is one bit of the policy: StrongFocus and WheelFocus contain it, ClickFocus and
    // NoFocus do not.
    return (widget->focusPolicy() & Qt::TabFocus) != 0;
}

namespace {

void passOnUpdate(QAccessibleEvent* event);

// No name change reaches the reader bridge (see the header): a window's or a
// name box's no more than an element's, since a reader that holds that
// object as its focus or its window speaks what came in place of the name.
// Qt reuses a gone object's reader path for the next one it makes, so even
// a new object's first name can arrive as the old focus's. A widget with
// the keys says its new name instead; every other update goes on as it came.
void filterUpdate(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::NameChanged) {
        auto* widget = qobject_cast<QWidget*>(event->object());
        if (widget && widget->hasFocus() && widget->isVisible() && !widget->isWindow()) {
            if (QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(widget))
                SpokenNotices::of(widget).say(reading->text(QAccessible::Name));
        }
        return;
    }
    passOnUpdate(event);
}

void passOnUpdate(QAccessibleEvent* event)
{
    // While a handler is installed, updateAccessibility calls it and stops there. Taking
    // filterUpdate out lets the event reach the platform; left in, the two functions would call
    // each other without end.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(filterUpdate);
}

}  // namespace

void installElementReading()
{
    static const bool installed = [] {
        QAccessible::installFactory(readElement);
        QAccessible::installUpdateHandler(filterUpdate);
        // The program's reading may have been made before the factory was
        // there: made again, it knows the open menus.
        if (qApp)
            if (QAccessibleInterface* program = QAccessible::queryAccessibleInterface(qApp))
                if (!readsOpenMenus(program))
                    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(program));
        return true;
    }();
    (void)installed;
}

void giveReaderFocus(QWidget* element)
{
    // An open menu holds the keys, and the reader's focus with them.
    if (!QAccessible::isActive() || QApplication::activePopupWidget())
        return;
    QAccessibleEvent event(element, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

}  // namespace tessolo
