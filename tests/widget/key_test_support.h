#pragma once
// Keys for the widget tests, sent through a window's real input path (its
// window handle), as the keyboard's keys arrive; and what has the focus.

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <string>

namespace tessolo::testing {

inline void key(QWidget* window, Qt::Key k, Qt::KeyboardModifiers modifiers = {})
{
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->windowHandle(), nullptr);
    QTest::keyClick(window->windowHandle(), k, modifiers);
}

// The element of `window` that has the focus, by name; "window" while the
// window holds the focus itself.
inline QString focusName(QWidget* window)
{
    const QWidget* focused = window->focusWidget();
    return !focused || focused == window ? QStringLiteral("window") : focused->objectName();
}

// The names of the focused elements after each of `count` presses of Tab (or
// Shift+Tab), one line.
inline std::string tabWalk(QWidget* window, int count, bool backwards = false)
{
    QStringList names;
    for (int i = 0; i < count; ++i) {
        key(window, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        names << focusName(window);
    }
    return names.join(QLatin1Char(' ')).toStdString();
}

// Waits until `window` is the active window, so that its focused element has
// the focus (and shows it).
inline bool waitActive(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// The colour of a pixel of `element` as it draws itself now.
inline QColor pixelOf(QWidget* element, QPoint at)
{
    return element->grab().toImage().pixelColor(at);
}

}  // namespace tessolo::testing
