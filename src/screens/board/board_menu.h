#pragma once
// The board menu as a table: one row an item, in the order the menu shows
// them, each with its words, the key that does the same on the board, its
// kind (a command, a tick with the preference it keeps, or a list of
// choices) and what it does. buildBoardMenu() makes a menu of the rows in one
// loop; a menu of another make can read the same rows.
//
// A new item is a new row here (and its words in the translations).

#include "storage/preferences.h"

#include <QKeyCombination>
#include <QPoint>
#include <QPointer>
#include <QStringList>

#include <span>

class QMenu;

namespace tessolo {

class BoardScreen;

enum class MenuItemKind {
    Command,    // does something now; greyed while it cannot
    Tick,       // shows and sets one preference, kept across visits
    Choices,    // a submenu of choices; with no chosen() a list to read, choosing only closes it
    Separator,  // a line between groups of items
};

struct BoardMenuItem {
    MenuItemKind kind = MenuItemKind::Separator;
    const char* words = nullptr;  // its words' key in the "Board" context (QT_TRANSLATE_NOOP)
    const char* name = nullptr;   // its objectName, which the tests and a reader's tree read
    QKeyCombination key = Qt::Key_unknown;  // the board's key for the same, shown beside it
    // A command: whether it can be done now, and doing it.
    bool (*enabled)(const BoardScreen& board) = nullptr;
    void (*run)(BoardScreen& board) = nullptr;
    // A tick: the preference it shows and sets.
    bool Preferences::*tick = nullptr;
    // A list of choices: their words, the one chosen (-1 for none) and choosing one.
    QStringList (*choices)(const BoardScreen& board) = nullptr;
    int (*chosen)(const BoardScreen& board) = nullptr;
    void (*choose)(BoardScreen& board, int choice) = nullptr;
};

// The board menu's items, in their order.
std::span<const BoardMenuItem> boardMenuItems();

// A menu of `items` for `board` as it is now: a popup with no parent, which
// deletes itself when it closes.
QMenu* buildBoardMenu(std::span<const BoardMenuItem> items, BoardScreen& board);

// The board menu on view, and the ticks it keeps in the preferences file.
class BoardMenu {
public:
    BoardMenu() = default;
    BoardMenu(const BoardMenu&) = delete;
    BoardMenu& operator=(const BoardMenu&) = delete;
    ~BoardMenu();

    // Opens the menu of boardMenuItems() for `board` at `globalPos`, closing one on view.
    void open(BoardScreen& board, const QPoint& globalPos);
    void close();
    // The menu on view; null once it closed.
    QMenu* shown() const;

    const Preferences& ticks() const { return ticks_; }
    void readTicks();
    // Sets one tick and writes them all; a folder that keeps nothing keeps no ticks either.
    void setTick(bool Preferences::*tick, bool on);

private:
    QPointer<QMenu> menu_;
    Preferences ticks_;
};

}  // namespace tessolo
