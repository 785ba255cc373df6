#include "screens/board/board_menu.h"

#include "screens/board/board_screen.h"
#include "ui/element_reading.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

namespace tessolo {

namespace {

QString boardWords(const char* key)
{
    return QCoreApplication::translate("Board", key);
}

// The board's keys, each beside what it does, as the Keys list reads them.
QStringList keyList(const BoardScreen& board)
{
    const QString pictures = QCoreApplication::translate("Board", "1 to %1").arg(board.variant().n);
    const std::pair<QString, QString> keys[] = {
        {QCoreApplication::translate("Board", "Move the cursor"), QCoreApplication::translate("Board", "Arrow keys")},
        {QCoreApplication::translate("Board", "Lift or drop a piece"), QCoreApplication::translate("Board", "Space")},
        {QCoreApplication::translate("Board", "Put a picture into the cell"), pictures},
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
        {QCoreApplication::translate("Board", "This menu"), QCoreApplication::translate("Board", "Shift+F10")},
    };
    QStringList lines;
    for (const auto& [what, key] : keys)
        lines << QStringLiteral("%1\t%2").arg(what, key);
    return lines;
}

const BoardMenuItem kItems[] = {
    {.kind = MenuItemKind::Command,
     .words = QT_TRANSLATE_NOOP("Board", "Hint"),
     .name = "Hint",
     .key = Qt::Key_H,
     // The chooser takes the caption area the hint is shown in.
     .enabled = [](const BoardScreen& b) { return !b.play().chooserOpen() && b.play().hint().has_value(); },
     .run = [](BoardScreen& b) { b.hintAsked(); }},
    {},
    {.kind = MenuItemKind::Command,
     .words = QT_TRANSLATE_NOOP("Board", "Undo"),
     .name = "Undo",
     .key = Qt::CTRL | Qt::Key_Z,
     .enabled = [](const BoardScreen& b) { return b.play().canUndo(); },
     .run = [](BoardScreen& b) { b.playKey({BoardKey::Undo}); }},
    {.kind = MenuItemKind::Command,
     .words = QT_TRANSLATE_NOOP("Board", "Redo"),
     .name = "Redo",
     .key = Qt::CTRL | Qt::SHIFT | Qt::Key_Z,
     .enabled = [](const BoardScreen& b) { return b.play().canRedo(); },
     .run = [](BoardScreen& b) { b.playKey({BoardKey::Redo}); }},
    {},
    {.kind = MenuItemKind::Tick,
     .words = QT_TRANSLATE_NOOP("Board", "Show mistakes"),
     .name = "ShowMistakes",
     .tick = &Preferences::showMistakes},
    {.kind = MenuItemKind::Tick,
     .words = QT_TRANSLATE_NOOP("Board", "Outline the regions"),
     .name = "OutlineRegions",
     .tick = &Preferences::outlineRegions},
    {},
    {.kind = MenuItemKind::Choices, .words = QT_TRANSLATE_NOOP("Board", "Keys"), .name = "BoardKeys", .choices = keyList},
};

}  // namespace

std::span<const BoardMenuItem> boardMenuItems()
{
    return kItems;
}

QMenu* buildBoardMenu(std::span<const BoardMenuItem> items, BoardScreen& board)
{
    // A menu of its own, not a child of the window: the window's elements
    // keep their order, and a popup needs no parent to stay in front.
    auto* menu = new QMenu;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("BoardMenu"));
    menu->setAccessibleName(QCoreApplication::translate("Board", "Board menu"));
    for (const BoardMenuItem& item : items) {
        QAction* action = nullptr;
        switch (item.kind) {
        case MenuItemKind::Separator:
            menu->addSeparator();
            continue;
        case MenuItemKind::Command:
            action = menu->addAction(boardWords(item.words), &board, [&board, run = item.run] { run(board); });
            action->setEnabled(!item.enabled || item.enabled(board));
            break;
        case MenuItemKind::Tick:
            action = menu->addAction(boardWords(item.words));
            action->setCheckable(true);
            readAsTick(action);
            action->setChecked(board.preferences().*item.tick);
            QObject::connect(action, &QAction::toggled, &board,
                             [&board, tick = item.tick](bool on) { board.setTick(tick, on); });
            break;
        case MenuItemKind::Choices: {
            QMenu* list = menu->addMenu(boardWords(item.words));
            list->setObjectName(QString::fromLatin1(item.name));
            const int chosen = item.chosen ? item.chosen(board) : -1;
            auto* group = item.chosen ? new QActionGroup(list) : nullptr;
            const QStringList choices = item.choices(board);
            for (int i = 0; i < choices.size(); ++i) {
                QAction* choice = list->addAction(choices[i]);
                if (group) {
                    choice->setCheckable(true);
                    choice->setChecked(i == chosen);
                    group->addAction(choice);
                }
                if (item.choose)
                    QObject::connect(choice, &QAction::triggered, &board,
                                     [&board, choose = item.choose, i] { choose(board, i); });
            }
            continue;
        }
        }
        action->setObjectName(QString::fromLatin1(item.name));
        if (item.key != QKeyCombination(Qt::Key_unknown))
            action->setShortcut(QKeySequence(item.key));
    }
    return menu;
}

BoardMenu::~BoardMenu()
{
    delete menu_.data();  // the menu has no parent to take it along
}

void BoardMenu::open(BoardScreen& board, const QPoint& globalPos)
{
    close();
    menu_ = buildBoardMenu(boardMenuItems(), board);
    menu_->popup(globalPos);
}

void BoardMenu::close()
{
    if (menu_)
        menu_->close();
}

QMenu* BoardMenu::shown() const
{
    return menu_;
}

void BoardMenu::readTicks()
{
    ticks_ = readPreferences();
}

void BoardMenu::setTick(bool Preferences::*tick, bool on)
{
    ticks_.*tick = on;
    writePreferences(ticks_);
}

}  // namespace tessolo
