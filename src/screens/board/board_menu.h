#pragma once
// The board menu as a table: one row an item, in the order the menu shows
// them, each with its words, the key that does the same on the board, its
// kind (a command, a tick with the preference it keeps, or a list of
// choices) and what it does. boardMenuRows() reads the table in one loop
// into the rows of a menu a screen reader can walk (ui/readable_menu.h) for
// the board as it is when the menu opens.
//
// A new item is a new row here (and its words in the translations).

#include "storage/preferences.h"
#include "ui/readable_menu.h"

#include <QKeyCombination>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <span>
#include <utility>
#include <vector>

class QMenu;
class QWidget;

namespace tessolo {

class BoardScreen;

struct BoardMenuItem {
    MenuRow::Kind kind = MenuRow::Kind::Separator;
    const char* words = nullptr;  // its words' key in the "Board" context (QT_TRANSLATE_NOOP)
    const char* name = nullptr;   // its objectName, which the tests and a reader's tree read
    // Or its words made for the board as it is; a row whose words come out
    // empty is left out, with the line that follows it.
    QString (*text)(const BoardScreen& board) = nullptr;
    QKeyCombination key = Qt::Key_unknown;  // a command's key on the board, shown beside it
    // A command: whether it can be done now (always, without), and doing it.
    bool (*enabled)(const BoardScreen& board) = nullptr;
    void (*run)(BoardScreen& board) = nullptr;
    // A tick: the preference it shows and sets.
    bool Preferences::*tick = nullptr;
    // A list: its choices, each as its words and the key written beside them.
    std::vector<std::pair<QString, QString>> (*choices)(const BoardScreen& board) = nullptr;
    // A list of choices: the one chosen now, and choosing one (without, its
    // rows only close the menu).
    int (*current)(const BoardScreen& board) = nullptr;
    void (*pick)(BoardScreen& board, int choice) = nullptr;
};

// The board menu's items, in their order.
std::span<const BoardMenuItem> boardMenuItems();

// The rows of a menu of `items` for `board` as it is now.
std::vector<MenuRow> boardMenuRows(std::span<const BoardMenuItem> items, BoardScreen& board);

// The board menu on view, and the ticks it keeps in the preferences file.
class BoardMenu {
public:
    BoardMenu() = default;
    BoardMenu(const BoardMenu&) = delete;
    BoardMenu& operator=(const BoardMenu&) = delete;
    ~BoardMenu();

    // Opens the menu of boardMenuItems() for `board` at `globalPos`, closing
    // one on view; `fromKeys` puts it on its first item, as the keys open it.
    void open(BoardScreen& board, QWidget* window, const QPoint& globalPos, bool fromKeys);
    void close();
    // The menu on view; null once it closed.
    QMenu* shown() const;

    const Preferences& ticks() const { return ticks_; }
    void readTicks();
    // Sets one tick and writes them all (a folder that keeps nothing keeps no
    // ticks either); says why they were not kept.
    KeptFileResult setTick(bool Preferences::*tick, bool on);
    // Keeps the grade of graded puzzles chosen on board size `boardsize`
    // (its key; empty for puzzles by level) with the ticks.
    KeptFileResult setGrade(int boardsize, const QByteArray& gradeKey);

private:
    QPointer<ReadableMenu> menu_;
    Preferences ticks_;
};

}  // namespace tessolo
