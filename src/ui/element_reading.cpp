#include "ui/element_reading.h"

#include "ui/screen_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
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
        }
        return QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString given = widget()->accessibleName();
            if (!given.isEmpty() || element_.reading() == Reading::Picture)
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
        if (isPressable(element_.reading()))
            s.focusable = true;
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (isPressable(element_.reading())) {
            if (!names.contains(setFocusAction()))
                names.prepend(setFocusAction());
            names.prepend(pressAction());
        }
        return names;
    }

    void doAction(const QString& action) override
    {
        const bool pressable = isPressable(element_.reading()) && widget()->isEnabled();
        if (action == pressAction() && pressable)
            element_.press();
        else if (action == setFocusAction() && pressable)
            widget()->setFocus(Qt::OtherFocusReason);
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == pressAction() && isPressable(element_.reading()))
            return {QStringLiteral("Space"), QStringLiteral("Return")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    ReadableElement& element_;
};

QAccessibleInterface* readElement(const QString&, QObject* object)
{
    // A game window reads as a window by its screen's name, not as a filler.
    if (auto* window = qobject_cast<ScreenWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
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
    return (widget->focusPolicy() & Qt::TabFocus) != 0;
}

void installElementReading()
{
    static const bool installed = [] {
        QAccessible::installFactory(readElement);
        return true;
    }();
    (void)installed;
}

}  // namespace tessolo
