/*
 * Turns a constant table of items into the rows of the board's menu, and keeps the tick
 * preferences that the menu shows and sets. The table holds words, plain function pointers and
 * pointers to Preferences members, so one loop can build every row without knowing the single
 * items. Words, ticks and enabled states are read once, as the menu opens, and a menu already open
 * does not follow later changes. Choosing a row calls back into the board screen. A tick is
 * changed in the copy held in memory, then the whole set is written out.
 */
#include "screens/board/board_menu.h"

#include "design/kept_words.h"
#include "screens/board/board_screen.h"

#include <QCoreApplication>

namespace tessolo {

namespace {

// For the table's keys, which reach translate() as a variable: the QT_TRANSLATE_NOOP around each
// literal is what lets the translation tools find the words, so a key without it would show
// untranslated.
QString boardWords(const char* key)
{
    return QCoreApplication::translate("Board", key);
}

// The board's keys, each beside what it does, as the Keys list reads them.
std::vector<std::pair<QString, QString>> keyList(const BoardScreen& board)
{
    // The highest digit follows the board: with n at 6 the list reads "1 to 6", and the Shift row
    // further down changes with it.
    const QString pictures = QCoreApplication::translate("Board", "1 to %1").arg(board.variant().n);
    return {
        {QCoreApplication::translate("Board", "Move the cursor"), QCoreApplication::translate("Board", "Arrow keys")},
        {QCoreApplication::translate("Board", "Lift or drop a piece"), QCoreApplication::translate("Board", "Space")},
        {QCoreApplication::translate("Board", "Put a picture into the cell"), pictures},
        {QCoreApplication::translate("Board", "Mark a picture in the cell, or unmark it"),
         QCoreApplication::translate("Board", "Shift+1 to %1").arg(board.variant().n)},
        {QCoreApplication::translate("Board", "Mark a picture by dropping its piece"),
         QCoreApplication::translate("Board", "Ctrl+drop")},
        {QCoreApplication::translate("Board", "Send the cell's piece home"),
         QCoreApplication::translate("Board", "Delete")},
        {QCoreApplication::translate("Board", "Put a lifted piece back"),
         QCoreApplication::translate("Board", "Escape")},
        {QCoreApplication::translate("Board", "Read the cursor's row"), QStringLiteral("R")},
        {QCoreApplication::translate("Board", "Read the cursor's column"), QStringLiteral("C")},
        {QCoreApplication::translate("Board", "Read the cursor's region"), QStringLiteral("G")},
        {QCoreApplication::translate("Board", "Read the clock and the level"), QStringLiteral("T")},
        {QCoreApplication::translate("Board", "Read these keys aloud"), QCoreApplication::translate("Board", "K or F1")},
        {QCoreApplication::translate("Board", "Hint"), QStringLiteral("H")},
        {QCoreApplication::translate("Board", "Undo"), QCoreApplication::translate("Board", "Ctrl+Z")},
        {QCoreApplication::translate("Board", "Redo"), QCoreApplication::translate("Board", "Ctrl+Shift+Z")},
        {pauseItemWords(), QStringLiteral("P")},
        {QCoreApplication::translate("Board", "This menu"), QCoreApplication::translate("Board", "Shift+F10")},
    };
}

using Kind = MenuRow::Kind;

// The order here is the order on screen. An empty {} is a separator, since that is the default
// kind. boardMenuRows() checks for a missing text, key or enabled, but not for a missing run, tick
// or choices: a Command must have its run, a Tick its tick and a List its choices.
const BoardMenuItem kItems[] = {
    // First, where a player looks as the board opens, the kept puzzle, or
    // the one a Continue replaced (only when there is one other than the
    // puzzle in play).
    {.kind = Kind::Command,
     .name = "ContinueUnfinished",
     .text = [](const BoardScreen& b) {
         // Without a kept puzzle the empty text makes boardMenuRows() leave the row out. The
         // separator after it then finds no row before it and goes too, so the menu starts with
         // Hint.
         const std::optional<KeptPuzzle> kept = b.puzzleToContinue();
         return kept ? continueItemText(*kept) : QString();
     },
     .run = [](BoardScreen& b) { b.continueKept(); }},
    {},
    {.kind = Kind::Command,
     .words = QT_TRANSLATE_NOOP("Board", "Hint"),
     .name = "Hint",
     .key = Qt::Key_H,
     // The chooser takes the caption area the hint is shown in.
     .enabled = [](const BoardScreen& b) { return !b.play().chooserOpen() && b.play().hint().has_value(); },
     .run = [](BoardScreen& b) { b.hintAsked(); }},
    {},
    {.kind = Kind::Command,
     .words = QT_TRANSLATE_NOOP("Board", "Undo"),
     .name = "Undo",
     .key = Qt::CTRL | Qt::Key_Z,
     .enabled = [](const BoardScreen& b) { return b.play().canUndo(); },
     .run = [](BoardScreen& b) { b.playKey({BoardKey::Undo}); }},
    {.kind = Kind::Command,
     .words = QT_TRANSLATE_NOOP("Board", "Redo"),
     .name = "Redo",
     .key = Qt::CTRL | Qt::SHIFT | Qt::Key_Z,
     .enabled = [](const BoardScreen& b) { return b.play().canRedo(); },
     .run = [](BoardScreen& b) { b.playKey({BoardKey::Redo}); }},
    {},
    {.kind = Kind::Tick,
     .words = QT_TRANSLATE_NOOP("Board", "Show mistakes"),
     .name = "ShowMistakes",
     .tick = &Preferences::showMistakes},
    {.kind = Kind::Tick,
     .words = QT_TRANSLATE_NOOP("Board", "Outline the regions"),
     .name = "OutlineRegions",
     .tick = &Preferences::outlineRegions},
    {},
    // Pencil marks: the pictures a player thinks may go into an empty cell.
    {.kind = Kind::Tick, .words = QT_TRANSLATE_NOOP("Board", "Pencil"), .name = "Pencil", .tick = &Preferences::pencil},
    {.kind = Kind::Tick,
     .words = QT_TRANSLATE_NOOP("Board", "Tidy the marks"),
     .name = "TidyMarks",
     .tick = &Preferences::tidyMarks},
    {.kind = Kind::Tick,
     .words = QT_TRANSLATE_NOOP("Board", "Pick out the same picture"),
     .name = "PickOutSame",
     .tick = &Preferences::pickOutSame},
    {.kind = Kind::Command,
     .words = QT_TRANSLATE_NOOP("Board", "Fill in every possible mark"),
     .name = "FillMarks",
     .enabled = [](const BoardScreen& b) { return !b.play().chooserOpen(); },
     .run = [](BoardScreen& b) { b.fillMarks(); }},
    {.kind = Kind::Command,
     .words = QT_TRANSLATE_NOOP("Board", "Clear the marks"),
     .name = "ClearMarks",
     .enabled = [](const BoardScreen& b) { return !b.play().marks().none(); },
     .run = [](BoardScreen& b) { b.clearMarks(); }},
    {},
    {.kind = Kind::Command,
     .name = "Pause",
     .text = [](const BoardScreen&) { return pauseItemWords(); },
     .key = Qt::Key_P,
     .run = [](BoardScreen& b) { b.pause(); }},
    {},
    // The board's keys, each with what it does; choosing one only closes the menu.
    {.kind = Kind::List, .words = QT_TRANSLATE_NOOP("Board", "Keys"), .name = "BoardKeys", .choices = keyList},
};

}  // namespace

// The table is static, so the span stays good for the whole run of the program.
std::span<const BoardMenuItem> boardMenuItems()
{
    return kItems;
}

// The rows' actions hold `board` by reference, so the board must outlive them. From the items they
// copy only the function or member pointer, so the table itself may go once this returns.
std::vector<MenuRow> boardMenuRows(std::span<const BoardMenuItem> items, BoardScreen& board)
{
    std::vector<MenuRow> rows;
    for (const BoardMenuItem& item : items) {
        MenuRow row;
        row.kind = item.kind;
        if (item.kind == Kind::Separator) {
            // A line only between two items.
            if (!rows.empty() && rows.back().kind != Kind::Separator)
                rows.push_back(std::move(row));
            // A separator is done with here, before its null name and words would be read.
            continue;
        }
        row.objectName = QString::fromLatin1(item.name);
        // Words made for the board win over the fixed key when an item has both.
        row.words = item.text ? item.text(board) : boardWords(item.words);
        if (row.words.isEmpty())
            continue;
        switch (item.kind) {
        case Kind::Command:
            // Qt::Key_unknown is the table's default and means no key: the row's shortcut is then
            // left unset rather than showing an odd one.
            if (item.key != QKeyCombination(Qt::Key_unknown))
                row.key = QKeySequence(item.key);
            // An item without an enabled function can always be chosen.
            row.enabled = !item.enabled || item.enabled(board);
            // A command has no on or off state, so the bool is ignored.
            row.chosen = [&board, run = item.run](bool) { run(board); };
            break;
        case Kind::Tick:
            row.ticked = board.preferences().*item.tick;
            // Goes through the board rather than straight to the preferences, so that the screen
            // takes part in the change.
            row.chosen = [&board, tick = item.tick](bool on) { board.setTick(tick, on); };
            break;
        case Kind::List:
            row.list = item.choices(board);
            break;
        // Not reached, as separators went on to the next item above; with it the switch names each
        // kind and needs no default.
        case Kind::Separator:
            break;
        }
        rows.push_back(std::move(row));
    }
    // Left over when the items after the last line were all skipped: a command, a line and an item
    // with empty words give two rows, and the line is taken off. One pop is enough, since two
    // lines never stand together.
    if (!rows.empty() && rows.back().kind == Kind::Separator)
        rows.pop_back();
    return rows;
}

BoardMenu::~BoardMenu()
{
    delete menu_.data();  // the menu has no parent to take it along
}

void BoardMenu::open(BoardScreen& board, QWidget* window, const QPoint& globalPos, bool fromKeys)
{
    // Closed before the rows are made, so that they are read from the board with no earlier menu
    // on view.
    close();
    const std::vector<MenuRow> rows = boardMenuRows(boardMenuItems(), board);
    // A menu of its own, not a child of the window: the window's elements
    // keep their order, and a popup needs no parent to stay in front.
    menu_ = new ReadableMenu(window, QStringLiteral("BoardMenu"), QCoreApplication::translate("Board", "Board menu"),
                             rows);
    menu_->open(globalPos, fromKeys);
}

void BoardMenu::close()
{
    // Null before the first open and after the menu object is destroyed; closing then does
    // nothing.
    if (menu_)
        menu_->close();
}

QMenu* BoardMenu::shown() const
{
    // The QPointer turns null by itself when the menu object is destroyed; nothing in this class
    // clears it.
    return menu_;
}

// To be called before the first setTick(): that writes the whole set, so without the stored ticks
// read first it would write the defaults over them.
void BoardMenu::readTicks()
{
    ticks_ = readPreferences();
}

KeptFileResult BoardMenu::setTick(bool Preferences::*tick, bool on)
{
    // The copy in memory changes first and keeps the new value even if the write fails, so the
    // tick still holds for this run; the caller learns of the failure from the result.
    ticks_.*tick = on;
    return writePreferences(ticks_);
}

}  // namespace tessolo
