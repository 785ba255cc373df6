#pragma once
// What an element is to a player who cannot point or cannot see: how a
// screen reader reads it, and whether keys can press it. The game's own
// elements (captions and pictures) carry a Reading; one accessibility factory
// turns it into the role, name, state and press action a screen reader sees.
// A press from a key or from a screen reader takes the same path as a click.

#include <QString>

class QWidget;

#include <cstdint>

namespace tessolo {

enum class Reading : std::uint8_t {
    Text,     // read as it shows: a heading, the clock, the level
    Picture,  // a picture, read by the name its screen gives it
    Button,   // a command or level button: Tab reaches it, Space or Return presses it
    Link,     // the web link, pressed as a command is
    Alert,    // text a reader says as it appears (an alert): the verdict
    Folded,   // read with another element: a fastest time, read in its row
    Place,    // a place on a board (a cell, a tray place): read as its words alone, no role word after them
};

constexpr bool isPressable(Reading reading)
{
    return reading == Reading::Button || reading == Reading::Link;
}

// The side of an element that its screen-reader interface reads. An element
// that can be pressed is a stop of its window's Tab walk (ScreenWindow),
// without a focus policy of its own, so a click never moves the focus.
class ReadableElement {
public:
    virtual Reading reading() const = 0;
    // The words the element shows, read as its name unless its screen names it.
    virtual QString shownText() const = 0;
    // A press from a key or a screen reader: what a click does.
    virtual void press() = 0;
    // Whether a screen reader is to take the element for the focus: the board
    // cursor's place is, while the board window itself holds the keys.
    virtual bool readerFocused() const { return false; }

protected:
    ~ReadableElement() = default;
};

// Whether Tab stops at `widget`: a game element that can be pressed, or any
// other widget that takes the focus from Tab (a tick box, an option, a name box).
bool isTabStop(const QWidget* widget);

// Lets Qt's accessibility ask the game's elements (and windows) how they read.
// Installed once, by the first element or window; it costs nothing until a
// screen reader asks.
//
// Qt 6.4 tells a reader of a new name by sending the object itself where the
// name belongs, which Orca cannot speak ("bad content sent to speak"); so no
// name change of the program's goes to a reader, and a widget with the
// keyboard focus whose name changes (a caption from "Change Pictures" to
// "Show Rules", the name box's prompt) says its new name instead. A reader
// asks for a name each time it reads one, so none is read stale.
void installElementReading();

// Tells a screen reader that `element` now has the focus: the board cursor's
// place, which readerFocused() reports.
void giveReaderFocus(QWidget* element);

}  // namespace tessolo
