// The board menu and its ticks on a real board: the menu by a right-click
// and by the keys, its items read as a screen reader is told them, Show
// mistakes marking exactly the pieces that repeat a picture, the regions'
// outlines on every board, both ticks kept in their own file across a
// restart, and nothing of it made while nothing is asked for.

#include "board_help_support.h"

#include "board/graded_puzzle.h"
#include "screens/board/board_elements.h"
#include "storage/preferences.h"
#include "ui/spoken_notices.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QFile>
#include <QMenu>

namespace tessolo::testing {
namespace {

using BoardMenu = BoardHelpFixture;

TEST_P(BoardMenu, TheMenuOpensByRightClickMenuKeyAndShiftF10)
{
    QWidget* w = openActive(GetParam());
    // A right-click on a piece in the tray: the menu, and the piece stays.
    int k = 0;
    while (!board->play().isHome(k))
        ++k;
    const QPoint piece = centreOf(variant().trayRect(k));
    // A right-button drag only raises the piece, as it always did: no menu.
    drag(piece, piece + QPoint(12, 12), Qt::RightButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(board->menu(), nullptr);
    EXPECT_TRUE(board->play().isHome(k));
    QTest::mouseClick(w->windowHandle(), Qt::RightButton, {}, piece);
    ASSERT_TRUE(QTest::qWaitFor([this] { return board->menu() && board->menu()->isVisible(); }, 3000));
    EXPECT_TRUE(board->play().isHome(k));
    EXPECT_TRUE(board->play().history().empty());
    QStringList items;
    for (QAction* a : board->menu()->actions())
        if (!a->isSeparator())
            items << a->text();
    EXPECT_EQ(items, (QStringList{"Hint", "Undo", "Redo", "Show mistakes", "Outline the regions", "Pencil", "Tidy the marks",
                                  "Pick out the same picture", "Fill in every possible mark", "Clear the marks",
                                  "Pause", "Graded puzzles", "Keys"}));
    EXPECT_TRUE(action("Hint")->isEnabled());
    EXPECT_FALSE(action("Undo")->isEnabled());
    EXPECT_FALSE(action("ShowMistakes")->isChecked());
    EXPECT_FALSE(action("OutlineRegions")->isChecked());
    // A screen reader is told the ticks are ticks, and whether each is ticked.
    QAccessibleInterface* menuReading = QAccessible::queryAccessibleInterface(board->menu());
    ASSERT_NE(menuReading, nullptr);
    for (const char* name : {"ShowMistakes", "OutlineRegions"}) {
        const int index = static_cast<int>(board->menu()->actions().indexOf(action(name)));
        QAccessibleInterface* item = menuReading->child(index);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->text(QAccessible::Name), action(name)->text()) << name;
        EXPECT_EQ(item->role(), QAccessible::CheckBox) << name;
        EXPECT_TRUE(item->state().checkable) << name;
        EXPECT_FALSE(item->state().checked) << name;
        action(name)->setChecked(true);
        EXPECT_TRUE(item->state().checked) << name;
        action(name)->setChecked(false);
    }
    const QMenu* keys = board->menu()->findChild<QMenu*>(QStringLiteral("BoardKeys"));
    ASSERT_NE(keys, nullptr);
    // Every key the board answers, the reading keys too, each beside what it does.
    QStringList keyNames;
    for (const QAction* a : keys->actions())
        keyNames << a->text().section(QLatin1Char('\t'), 1);
    for (const char* name : {"Arrow keys", "Space", "Delete", "Escape", "R", "C", "G", "T", "K or F1", "H", "Ctrl+Z",
                             "Ctrl+Shift+Z", "P", "Shift+F10"})
        EXPECT_TRUE(keyNames.contains(QString::fromLatin1(name))) << name << " in " << keyNames.join(' ').toStdString();
    board->menu()->close();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !board->menu(); }, 3000));
    // On the background, the menu comes and goes without a mark on the
    // board (on a piece the release does what it always did: it drops it).
    const QImage before = look();
    QTest::mouseClick(w->windowHandle(), Qt::RightButton, {}, QPoint(1010, 300));
    ASSERT_TRUE(QTest::qWaitFor([this] { return board->menu() && board->menu()->isVisible(); }, 3000));
    board->menu()->close();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !board->menu(); }, 3000));
    EXPECT_EQ(look(), before);

    for (const auto& [k, modifiers] : {std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)},
                                        std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()}}) {
        ASSERT_TRUE(waitActive(w));
        key(w, k, modifiers);
        ASSERT_TRUE(QTest::qWaitFor([this] { return board->menu() && board->menu()->isVisible(); }, 3000))
            << "key " << k;
        // The menu takes the keys: Escape closes it and leaves the board.
        key(board->menu(), Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !board->menu() || !board->menu()->isVisible(); }, 3000));
        EXPECT_TRUE(board->isLoaded());
    }
    // Undo and Redo from the menu, after a move, say what they did in the
    // words of Ctrl+Z and Ctrl+Shift+Z.
    board->dropPieceAt(k, variant().cellRect(board->play().placed()[0] == 0 ? 0 : 1).topLeft());
    const QStringList& said = SpokenNotices::of(w).said();
    auto chooseFromMenu = [&](const char* name) {
        QTest::mouseClick(w->windowHandle(), Qt::RightButton, {}, QPoint(1010, 300));
        ASSERT_TRUE(QTest::qWaitFor([this] { return board->menu() && board->menu()->isVisible(); }, 3000));
        ASSERT_TRUE(action(name)->isEnabled()) << name;
        action(name)->trigger();
        board->menu()->close();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !board->menu(); }, 3000));
        ASSERT_TRUE(waitActive(w));
        QCoreApplication::processEvents();
    };
    auto lastSaid = [&] { return said.isEmpty() ? QString() : said.back(); };
    chooseFromMenu("Undo");
    EXPECT_TRUE(board->play().isHome(k));
    const QString undoneByMenu = lastSaid();
    EXPECT_TRUE(undoneByMenu.startsWith(QStringLiteral("Undone: "))) << undoneByMenu.toStdString();
    chooseFromMenu("Redo");
    EXPECT_FALSE(board->play().isHome(k));
    const QString redoneByMenu = lastSaid();
    EXPECT_TRUE(redoneByMenu.startsWith(QStringLiteral("Redone: "))) << redoneByMenu.toStdString();
    key(w, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(lastSaid(), undoneByMenu);
    key(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(lastSaid(), redoneByMenu);
}

// With no unfinished puzzle kept, its item is left out and the line after
// it goes too: a line stands only between two items.
TEST_P(BoardMenu, ALineStandsOnlyBetweenTwoItems)
{
    QWidget* w = openActive(GetParam());
    QTest::mouseClick(w->windowHandle(), Qt::RightButton, {}, QPoint(1010, 300));
    ASSERT_TRUE(QTest::qWaitFor([this] { return board->menu() && board->menu()->isVisible(); }, 3000));
    const QList<QAction*> items = board->menu()->actions();
    ASSERT_FALSE(items.isEmpty());
    EXPECT_FALSE(items.front()->isSeparator());
    EXPECT_FALSE(items.back()->isSeparator());
    for (qsizetype i = 1; i < items.size(); ++i)
        EXPECT_FALSE(items[i - 1]->isSeparator() && items[i]->isSeparator()) << "two lines before item " << i;
    EXPECT_EQ(board->menu()->findChild<QAction*>(QStringLiteral("ContinueUnfinished")), nullptr);
    board->menu()->close();
}

TEST_P(BoardMenu, ShowMistakesMarksExactlyTheRepeatingPiecesAndFollowsEveryMove)
{
    openActive(GetParam());
    const BoardVariant& v = variant();
    tick("ShowMistakes", true);
    ASSERT_NE(board->helpLayer(), nullptr);
    EXPECT_TRUE(board->helpLayer()->mistakes().empty());
    // A piece of a picture its row already holds, into an empty cell of that row.
    int cell = -1, k = -1;
    for (int c = 0; c < v.cellCount() && cell < 0; ++c) {
        if (board->play().pieceInCell(c))
            continue;
        for (int other = c / v.n * v.n; other < (c / v.n + 1) * v.n; ++other)
            if (const std::optional<int> there = board->play().pieceInCell(other))
                if (const std::optional<int> spare = board->play().trayPieceOf(v.pictureOf(*there))) {
                    cell = c;
                    k = *spare;
                    break;
                }
    }
    ASSERT_GE(cell, 0);
    board->dropPieceAt(k, v.cellRect(cell).topLeft());
    const std::vector<int>& marked = board->helpLayer()->mistakes();
    EXPECT_EQ(std::set<int>(marked.begin(), marked.end()), repeating());
    EXPECT_NE(std::find(marked.begin(), marked.end(), cell), marked.end());
    EXPECT_GE(marked.size(), 2u);
    // A marked cell reads as a mistake, where in its row the picture repeats;
    // a cell that is no mistake reads as it did.
    auto reading = [this](int at) { return element(QStringLiteral("Image1_%1").arg(at))->accessibleName(); };
    const QString row = QStringLiteral("row %1").arg(cell / v.n + 1);
    EXPECT_TRUE(reading(cell).contains(QStringLiteral(", repeats its picture in ") + row)) << reading(cell).toStdString();
    for (int c = 0; c < v.cellCount(); ++c) {
        if (std::find(marked.begin(), marked.end(), c) == marked.end()) {
            EXPECT_FALSE(reading(c).contains(QStringLiteral("repeats"))) << reading(c).toStdString();
        }
    }
    // The crossed corner shows on the piece: white and black, whatever the picture.
    const QRect corner = board->helpLayer()->mistakeCorner(cell).translated(board->helpLayer()->pos());
    const QImage shown = look().copy(corner);
    int white = 0, black = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            white += shown.pixelColor(x, y) == QColor(Qt::white);
            black += shown.pixelColor(x, y) == QColor(Qt::black);
        }
    EXPECT_GT(white, shown.width() * shown.height() / 12);
    EXPECT_GT(black, shown.width());
    // Home again: no mark; undo brings the piece and its marks back.
    board->dropPieceAt(k, v.trayRect(k).topLeft());
    EXPECT_TRUE(board->helpLayer()->mistakes().empty());
    ASSERT_TRUE(board->play().canUndo());
    key(board->window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(board->play().pieceInCell(cell), k);
    EXPECT_FALSE(board->helpLayer()->mistakes().empty());
    // Dragged home and back by the mouse, the piece shows its mark in front of it again.
    drag(centreOf(v.cellRect(cell)), centreOf(v.trayRect(k)));
    EXPECT_TRUE(board->helpLayer()->mistakes().empty());
    ASSERT_FALSE(board->play().pieceInCell(cell));
    const TwipPoint out = board->play().piecePosition(k);
    drag(centreOf({out.x, out.y, v.cellSize, v.cellSize}), centreOf(v.cellRect(cell)));
    ASSERT_EQ(board->play().pieceInCell(cell), k);
    EXPECT_EQ(std::set<int>(marked.begin(), marked.end()), repeating());
    const QImage dragged = look().copy(corner);
    EXPECT_EQ(dragged, shown);
    tick("ShowMistakes", false);
    EXPECT_TRUE(board->helpLayer()->mistakes().empty());
    EXPECT_FALSE(reading(cell).contains(QStringLiteral("repeats"))) << reading(cell).toStdString();
}

TEST_P(BoardMenu, OutlinesAreDrawnWhereRegionsMeetAndGoWhenUnticked)
{
    openActive(GetParam(), 0);
    const QImage plain = look();
    tick("OutlineRegions", true);
    ASSERT_NE(board->helpLayer(), nullptr);
    const std::vector<QRect> bars = board->helpLayer()->outlineBars();
    ASSERT_FALSE(bars.empty());
    const QImage outlined = look();
    for (const QRect& bar : bars) {
        const QPoint middle = bar.center() + board->helpLayer()->pos();
        EXPECT_EQ(outlined.pixelColor(middle), QColor(16, 16, 16)) << middle.x() << "," << middle.y();
        EXPECT_NE(plain.pixelColor(middle), QColor(16, 16, 16));
    }
    // No line crosses a cell: each lies in the gaps between them.
    for (const QRect& bar : bars)
        for (int c = 0; c < variant().cellCount(); ++c)
            EXPECT_FALSE(bar.intersects(board->helpLayer()->cellRect(c))) << "cell " << c;
    tick("OutlineRegions", false);
    EXPECT_EQ(look(), plain);
}

TEST_P(BoardMenu, BothTicksAreKeptInTheirOwnFileAcrossARestart)
{
    openActive(GetParam());
    EXPECT_EQ(board->preferences(), Preferences{});
    tick("ShowMistakes", true);
    tick("OutlineRegions", true);
    QFile file(QString::fromLatin1(kPreferencesFile));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("[board]\nshow-mistakes=1\noutline-regions=1\n"));
    file.close();
    // Nothing else is written: the saved files stay the Exit's to write.
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{QString::fromLatin1(kPreferencesFile)});

    board.reset();
    openActive(GetParam());
    EXPECT_EQ(board->preferences(), (Preferences{true, true}));
    ASSERT_NE(board->helpLayer(), nullptr);
    EXPECT_TRUE(board->helpLayer()->outlines());
    QTest::mouseClick(board->window()->windowHandle(), Qt::RightButton, {}, QPoint(1010, 300));
    ASSERT_TRUE(QTest::qWaitFor([this] { return board->menu() && board->menu()->isVisible(); }, 3000));
    EXPECT_TRUE(action("ShowMistakes")->isChecked());
    EXPECT_TRUE(action("OutlineRegions")->isChecked());
    board->menu()->close();
}

TEST_P(BoardMenu, WithNothingAskedForNoHelpIsMade)
{
    openActive(GetParam());
    EXPECT_EQ(board->helpLayer(), nullptr);
    EXPECT_EQ(board->window()->findChild<QWidget*>(QStringLiteral("HintText")), nullptr);
    EXPECT_EQ(board->menu(), nullptr);
    // A left-button solve plays as ever.
    solveByDropping();
    ASSERT_TRUE(waitForVerdict());
    EXPECT_EQ(board->helpLayer(), nullptr);
    EXPECT_FALSE(QFile::exists(QString::fromLatin1(kPreferencesFile)));
}

// Graded puzzles: "By level" ticked at first; a grade chosen lays out a
// graded puzzle on the level's colours, New Puzzle deals another of it, the
// choice is kept, and "By level" brings back the level's puzzles.
TEST_P(BoardMenu, AGradeChosenDealsItsPuzzlesUntilByLevelIsChosenAgain)
{
    openActive(GetParam());
    const QRgb colour = look().pixel(1010, 300);
    auto choose = [this](int choice) {
        QTest::mouseClick(board->window()->windowHandle(), Qt::RightButton, {}, QPoint(1010, 300));
        ASSERT_TRUE(QTest::qWaitFor([this] { return board->menu() && board->menu()->isVisible(); }, 3000));
        const QMenu* list = board->menu()->findChild<QMenu*>(QStringLiteral("GradedPuzzles"));
        ASSERT_NE(list, nullptr);
        const QList<QAction*> choices = list->actions();
        ASSERT_EQ(choices.size(), static_cast<qsizetype>(boardGrades(variant()).size() + 1));
        EXPECT_EQ(choices.front()->text(), QStringLiteral("By level"));
        for (qsizetype i = 0; i < choices.size(); ++i)
            EXPECT_EQ(choices[i]->isChecked(), i == (board->chosenGrade() ? *board->chosenGrade() + 1 : 0)) << i;
        choices[choice]->trigger();
        board->menu()->close();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !board->menu(); }, 3000));
    };
    auto dealt = [this](int grade) {
        return QTest::qWaitFor([&] { return !board->gradedDealPending() && board->play().grade() == grade; }, 60000);
    };
    const int hardest = static_cast<int>(boardGrades(variant()).size()) - 1;
    EXPECT_FALSE(board->play().grade().has_value());
    choose(hardest + 1);
    ASSERT_TRUE(dealt(hardest));
    EXPECT_EQ(look().pixel(1010, 300), colour);
    const QByteArray kept = "graded-" + QByteArray::number(GetParam()) + '='
                            + QByteArray::fromStdString(std::string(boardGrades(variant())[hardest].key)) + '\n';
    EXPECT_EQ(readPreferences().gradedPuzzles[static_cast<std::size_t>(GetParam())],
              QByteArray::fromStdString(std::string(boardGrades(variant())[hardest].key)));
    QFile file(QString::fromLatin1(kPreferencesFile));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains(kept));
    file.close();
    // The givens are locked, and New Puzzle deals another of the grade.
    int locked = 0;
    for (int k = 0; k < variant().n * variant().n; ++k)
        locked += board->play().isLocked(k) ? 1 : 0;
    EXPECT_GT(locked, 0);
    board->commandClicked(kNewPuzzle);
    ASSERT_TRUE(dealt(hardest));
    // A revisit goes on with the grade kept.
    board.reset();
    openActive(GetParam());
    ASSERT_TRUE(dealt(hardest));
    choose(0);
    EXPECT_FALSE(board->play().grade().has_value());
    EXPECT_FALSE(board->chosenGrade().has_value());
    EXPECT_TRUE(readPreferences().gradedPuzzles[static_cast<std::size_t>(GetParam())].isEmpty());
    EXPECT_EQ(look().pixel(1010, 300), colour);
    board->commandClicked(kNewPuzzle);
    EXPECT_FALSE(board->play().grade().has_value());
}

INSTANTIATE_TEST_SUITE_P(EachBoard, BoardMenu, ::testing::Range(0, kBoardSizes), boardName);

}  // namespace
}  // namespace tessolo::testing
