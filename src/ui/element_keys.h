#pragma once
// The keys of every screen's elements: Space or Return presses the element
// that has the focus, and a focus frame shows which one that is, but only in a
// window where a key has been pressed, so that a player with the mouse never
// sees a frame the game never drew before.

class QColor;
class QKeyEvent;
class QPainter;
class QRect;
class QWidget;

namespace tessolo {

// Whether `event` presses the focused element: Space, Return or Enter, alone
// and not repeated by a held key (a held key must not press on into the next
// screen).
bool isPressKey(const QKeyEvent* event);

// Whether `element` is to show its focus frame: it has the focus, in a game
// window where a key has been pressed.
bool showsFocusFrame(const QWidget* element);

// The focus frame: two pixels of `colour` a pixel inside `area`'s edge, so an
// element's own border stays in view, and a black line inside those, so that
// the frame stands out at least 3:1 on every colour an element is drawn in.
void drawFocusFrame(QPainter& painter, const QRect& area, const QColor& colour);

}  // namespace tessolo
