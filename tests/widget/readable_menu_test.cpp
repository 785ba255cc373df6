// A menu made from a table of rows, read as a screen reader reads it: the
// game window it opens over holds it while it is open (or the program, among
// its windows, where that is no game window), every item has its
// place in it (a tick as much as a command), a tick reads as a tick box with
// its state, a command with its key, the list as a menu under its item. From
// the keys it opens on its first item that can be chosen and names itself
// through its owner; Space turns a tick over in place, Return turns it over,
// closes the menu and says the new state.

#include "key_test_support.h"

#include "ui/readable_menu.h"
#include "ui/screen_window.h"
#include "ui/spoken_notices.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

#include <vector>

namespace tessolo::testing {
namespace {

class ReadableMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        owner.resize(200, 200);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
        using Kind = MenuRow::Kind;
        rows = {
            {Kind::Command, QStringLiteral("Gone"), QStringLiteral("Nothing now"), QKeySequence(Qt::Key_N), false,
             false, [this](bool) { chosen << QStringLiteral("gone"); }, {}, {}, -1},
            {Kind::Command, QStringLiteral("Hint"), QStringLiteral("Hint"), QKeySequence(Qt::Key_H), true, false,
             [this](bool) { chosen << QStringLiteral("hint"); }, {}, {}, -1},
            {Kind::Separator, {}, {}, {}, true, false, {}, {}, {}, -1},
            {Kind::Tick, QStringLiteral("Mistakes"), QStringLiteral("Show mistakes"), {}, true, false,
             [this](bool on) { chosen << (on ? QStringLiteral("mistakes on") : QStringLiteral("mistakes off")); },
             {}, {}, -1},
            {Kind::List, QStringLiteral("Keys"), QStringLiteral("Keys"), {}, true, false, {},
             {{QStringLiteral("Move the cursor"), QStringLiteral("Arrow keys")},
              {QStringLiteral("Hint"), QStringLiteral("H")}},
             {},
             -1},
        };
    }
    void TearDown() override
    {
        if (menu)
            menu->close();
        QTest::qWait(0);
    }
    ReadableMenu* open(bool fromKeys)
    {
        menu = new ReadableMenu(&owner, QStringLiteral("TestMenu"), QStringLiteral("Test menu"), rows);
        menu->open(owner.mapToGlobal(QPoint(10, 10)), fromKeys);
        EXPECT_TRUE(QTest::qWaitFor([this] { return menu && menu->isVisible(); }, 3000));
        QCoreApplication::processEvents();
        return menu;
    }
    QAction* item(const char* name) const { return menu->findChild<QAction*>(QString::fromLatin1(name)); }
    QString lastSaid()
    {
        const QStringList& said = SpokenNotices::of(&owner).said();
        return said.isEmpty() ? QString() : said.back();
    }

    QWidget owner;
    std::vector<MenuRow> rows;
    QPointer<ReadableMenu> menu;
    QStringList chosen;
};

TEST_F(ReadableMenuTest, EveryItemReadsInItsPlaceAndTheMenuAmongTheWindows)
{
    open(false);
    EXPECT_EQ(menu->activeAction(), nullptr) << "a click opens it on no item";
    EXPECT_TRUE(SpokenNotices::of(&owner).said().isEmpty()) << "a click opens it without a word";

    QAccessibleInterface* program = QAccessible::queryAccessibleInterface(qApp);
    QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(program, nullptr);
    ASSERT_NE(reading, nullptr);
    EXPECT_TRUE(readsOpenMenus(program));
    EXPECT_EQ(reading->role(), QAccessible::PopupMenu);
    EXPECT_EQ(reading->text(QAccessible::Name), QStringLiteral("Test menu"));
    EXPECT_EQ(reading->parent(), program);
    const int windowsOpen = program->childCount();
    const int place = program->indexOfChild(reading);
    ASSERT_GE(place, 0) << "the open menu is among the program's windows";
    EXPECT_EQ(program->child(place), reading);

    struct Expected {
        const char* name;
        QAccessible::Role role;
        const char* words;
        const char* key;
    };
    const Expected expected[] = {
        {"Gone", QAccessible::MenuItem, "Nothing now", "N"},
        {"Hint", QAccessible::MenuItem, "Hint", "H"},
        {"Mistakes", QAccessible::CheckBox, "Show mistakes", ""},
    };
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(reading->childCount(), actions.size());
    for (const Expected& e : expected) {
        QAction* a = item(e.name);
        ASSERT_NE(a, nullptr) << e.name;
        QAccessibleInterface* r = QAccessible::queryAccessibleInterface(a);
        ASSERT_NE(r, nullptr) << e.name;
        const int index = reading->indexOfChild(r);
        EXPECT_EQ(index, actions.indexOf(a)) << e.name << ": every item has its place, a tick too";
        EXPECT_EQ(reading->child(index), r) << e.name;
        EXPECT_EQ(r->parent(), reading) << e.name;
        EXPECT_EQ(r->role(), e.role) << e.name;
        EXPECT_EQ(r->text(QAccessible::Name), QString::fromUtf8(e.words)) << e.name;
        QAccessibleActionInterface* act = r->actionInterface();
        ASSERT_NE(act, nullptr) << e.name;
        // A reader takes the key from the third part of the binding.
        const QStringList binding = act->keyBindingsForAction(act->actionNames().value(0));
        EXPECT_EQ(binding.value(2), QString::fromUtf8(e.key)) << e.name;
    }
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(item("Gone"))->state().disabled);
    QAccessibleInterface* tick = QAccessible::queryAccessibleInterface(item("Mistakes"));
    EXPECT_TRUE(tick->state().checkable);
    EXPECT_FALSE(tick->state().checked);
    item("Mistakes")->setChecked(true);
    EXPECT_TRUE(tick->state().checked);
    EXPECT_EQ(chosen, QStringList{QStringLiteral("mistakes on")});
    EXPECT_EQ(QAccessible::queryAccessibleInterface(actions.at(2))->role(), QAccessible::Separator);

    // The list: a menu under its item, each row's words and key apart.
    auto* list = menu->findChild<ReadableMenu*>(QStringLiteral("Keys"));
    ASSERT_NE(list, nullptr);
    QAccessibleInterface* way = QAccessible::queryAccessibleInterface(list->menuAction());
    ASSERT_NE(way, nullptr);
    EXPECT_EQ(way->text(QAccessible::Name), QStringLiteral("Keys"));
    EXPECT_EQ(reading->indexOfChild(way), actions.indexOf(list->menuAction()));
    menu->setActiveAction(list->menuAction());
    QTest::keyClick(menu, Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }, 3000));
    QAccessibleInterface* listReading = QAccessible::queryAccessibleInterface(list);
    ASSERT_EQ(way->childCount(), 1);
    EXPECT_EQ(way->child(0), listReading);
    EXPECT_EQ(listReading->parent(), way);
    EXPECT_EQ(way->indexOfChild(listReading), 0);
    EXPECT_EQ(program->indexOfChild(listReading), -1) << "a list lies under its item, not among the windows";
    QAccessibleInterface* first = listReading->child(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(QAccessible::Name), QStringLiteral("Move the cursor"));
    EXPECT_EQ(first->text(QAccessible::Accelerator), QStringLiteral("Arrow keys"));

    menu->close();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !menu; }, 3000)) << "a closed menu deletes itself";
    EXPECT_EQ(program->childCount(), windowsOpen - 1) << "a closed menu is no window any more";
}

TEST_F(ReadableMenuTest, OverAGameWindowTheMenuReadsInsideThatWindow)
{
    // A reader that leaves a menu read inside the window it opened over is
    // still in that window, and names it no second time.
    ScreenWindow window(QSize(200, 200), Qt::white);
    window.setAccessibleName(QStringLiteral("Test board"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface* windowReading = QAccessible::queryAccessibleInterface(&window);
    QAccessibleInterface* program = QAccessible::queryAccessibleInterface(qApp);
    ASSERT_NE(windowReading, nullptr);
    EXPECT_EQ(windowReading->role(), QAccessible::Window);
    // The owner names the menu through the window's notices, an element of its own.
    SpokenNotices::of(&window);
    const int elements = windowReading->childCount();
    const int windowsOpen = program->childCount();

    menu = new ReadableMenu(&window, QStringLiteral("TestMenu"), QStringLiteral("Test menu"), rows);
    menu->open(window.mapToGlobal(QPoint(10, 10)), true);
    ASSERT_TRUE(QTest::qWaitFor([this] { return menu && menu->isVisible(); }, 3000));
    QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(menu);
    EXPECT_EQ(reading->parent(), windowReading);
    ASSERT_EQ(windowReading->childCount(), elements + 1);
    EXPECT_EQ(windowReading->indexOfChild(reading), elements) << "the menu has its place after the elements";
    EXPECT_EQ(windowReading->child(elements), reading);
    EXPECT_EQ(program->indexOfChild(reading), -1) << "the menu is no window of its own";
    EXPECT_EQ(program->childCount(), windowsOpen);
    QAccessibleInterface* hint = QAccessible::queryAccessibleInterface(item("Hint"));
    EXPECT_EQ(hint->parent(), reading);
    EXPECT_EQ(hint->parent()->parent(), windowReading);

    menu->close();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !menu; }, 3000));
    EXPECT_EQ(windowReading->childCount(), elements) << "a closed menu leaves the window";
}

TEST_F(ReadableMenuTest, FromTheKeysItOpensOnItsFirstChoiceAndSpaceTurnsATickOverInPlace)
{
    open(true);
    EXPECT_EQ(lastSaid(), QStringLiteral("Test menu")) << "the owner names the menu";
    ASSERT_TRUE(QTest::qWaitFor([this] { return menu->activeAction() == item("Hint"); }, 3000))
        << "the first item that can be chosen, past the one that cannot";
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(item("Hint"))->state().focused);

    QTest::keyClick(menu, Qt::Key_Down);
    ASSERT_EQ(menu->activeAction(), item("Mistakes"));
    QTest::keyClick(menu, Qt::Key_Space);
    EXPECT_TRUE(item("Mistakes")->isChecked());
    QTest::keyClick(menu, Qt::Key_Space);
    EXPECT_FALSE(item("Mistakes")->isChecked());
    EXPECT_EQ(chosen, (QStringList{QStringLiteral("mistakes on"), QStringLiteral("mistakes off")}));
    QCoreApplication::processEvents();
    EXPECT_TRUE(menu && menu->isVisible()) << "Space leaves the menu open on the tick";
    EXPECT_EQ(menu->activeAction(), item("Mistakes"));
    EXPECT_EQ(lastSaid(), QStringLiteral("Test menu")) << "the reader says a tick's state in the open menu";

    // Return: turned over, the menu closed, the new state said.
    QTest::keyClick(menu, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !menu; }, 3000));
    EXPECT_EQ(chosen.back(), QStringLiteral("mistakes on"));
    EXPECT_EQ(lastSaid(), QStringLiteral("Show mistakes: on"));

    // Space on a command chooses it, as Return does.
    open(true);
    ASSERT_TRUE(QTest::qWaitFor([this] { return menu->activeAction() == item("Hint"); }, 3000));
    QTest::keyClick(menu, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !menu; }, 3000));
    EXPECT_EQ(chosen.back(), QStringLiteral("hint"));
}

}  // namespace
}  // namespace tessolo::testing
