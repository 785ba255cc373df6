#pragma once
// A popup menu that a screen reader can walk, item by item, ticks and all.
//
// It looks and answers the mouse as Qt's menu does (it is one), but reads
// for itself: Qt 6.4 reads a menu's items only as plain menu items, gives a
// popup no place among the program's windows, and a tick no place in its
// menu, so Orca takes the menu and its ticks for objects already gone and
// says nothing for them. Here every item has its place in its menu and the
// menu its place in the game window it opens over (among the program's
// windows where it has none), so a reader that closes it is back in the same
// window and names no window again: each item reads as its words, its key
// and, for a tick, "check box" and whether it is ticked.
//
// From the keys it opens on its first item that can be chosen, so a reader
// says the menu and that item at once. Space on a tick turns it over and
// leaves the menu open on it (the reader says its new state); Return on a
// tick turns it over and closes the menu, as a click does, and the owner's
// window then says the tick's new state. Space on a command chooses it, as
// Return does.

#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

class QAccessibleInterface;
class QKeyEvent;

namespace tessolo {

class ScreenWindow;

// One row of a menu's table.
struct MenuRow {
    enum class Kind : std::uint8_t {
        Command,    // does something and closes the menu
        Tick,       // turned on or off
        Separator,  // a line between groups of items
        List,       // a list of words beside keys, in a menu of its own; choosing one only closes
    };
    Kind kind = Kind::Command;
    QString objectName;
    QString words;
    QKeySequence key;     // a command's key, shown beside its words
    bool enabled = true;  // whether a command can be chosen now
    bool ticked = false;  // a tick's state as the menu opens
    // A command chosen (false), or a tick turned to the state given.
    std::function<void(bool)> chosen;
    // A list's rows: what each key does, and the key as it is written.
    std::vector<std::pair<QString, QString>> list;
    // A list whose rows are choices: the one chosen now (ticked), and
    // choosing row i. Without it a list's rows only close the menu.
    std::function<void(int)> picked;
    int current = -1;
};

class ReadableMenu final : public QMenu {
    Q_OBJECT
public:
    // A menu named `name` for a reader, made of `rows`, that says through
    // `owner`'s window what a closing tick became. It deletes itself once closed.
    ReadableMenu(QWidget* owner, const QString& objectName, const QString& name, std::span<const MenuRow> rows);

    // Opens at `globalPos`; `fromKeys` puts it on its first item that can be
    // chosen, as a menu opened from the keys is.
    void open(const QPoint& globalPos, bool fromKeys);

    // A tick's new state in words: "Show mistakes: on".
    static QString tickSentence(const QAction* tick);

    // The element whose window the menu opened over.
    QWidget* owner() const { return owner_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QWidget> owner_;
    void addRow(const MenuRow& row);
    void tellChecked(QAction* tick);
    // Tells a reader that `item` is current, as moving onto it does.
    void tellCurrent(QAction* item);
};

// The reading of the program (which knows its open ReadableMenus among its
// windows), of a ReadableMenu and of its items; nothing for anything else.
// Installed with the game elements' reading.
QAccessibleInterface* readMenuPart(QObject* object);
// Whether `program` is the program's reading made by readMenuPart.
bool readsOpenMenus(const QAccessibleInterface* program);
// The reading of a game window, which holds the menus open over it.
QAccessibleInterface* readWindow(ScreenWindow* window);

}  // namespace tessolo
