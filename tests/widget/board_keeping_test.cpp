// An unfinished puzzle kept and continued on a real board, and the pause:
// kept a moment after a settled move and on Exit, never while a piece is
// dragged; continued from the board menu to the same pixels, clock, level
// and undo history; replaced by New Puzzle and removed by a solve; a bad
// file sets nothing in the way; Pause stops the clock and every piece until
// a click or a key goes on.

#include "board_test_support.h"
#include "key_test_support.h"

#include "board/kept_puzzle.h"
#include "design/picture_words.h"
#include "board/picture_catalogue.h"
#include "design/kept_words.h"
#include "storage/unfinished_file.h"
#include "ui/spoken_notices.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QStyleHints>
#include <QTemporaryDir>

namespace tessolo::testing {
namespace {

class BoardKeepingTest : public BoardFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        setUnfinishedFolder(folder.path());
        // A board's Exit saves the two saved files: in the test's own folder,
        // never in the game folder that tests running beside it read.
        home = QDir::currentPath();
        QDir::setCurrent(folder.path());
    }
    void TearDown() override
    {
        BoardFixture::TearDown();
        setUnfinishedFolder(QString());
        QDir::setCurrent(home);
    }
    QString keptFile() const { return folder.filePath(unfinishedFileName(BoardSide{boardVariant(GetParam()).n})); }
    std::optional<KeptPuzzle> onDisk() const
    {
        QFile file(keptFile());
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return parseKeptPuzzle(file.readAll(), boardVariant(GetParam()));
    }
    QWidget* openActive(int level = 0)
    {
        open({GetParam(), level, 1, 0});
        QWidget* w = board->window();
        EXPECT_TRUE(waitActive(w));
        return w;
    }
    // Drops the solution's pieces into the first `count` free cells.
    void placeSome(int count)
    {
        const BoardVariant& v = variant();
        for (int cell = 0; cell < v.cellCount() && count > 0; ++cell) {
            if (board->play().isGiven(cell) || board->play().pieceInCell(cell))
                continue;
            const int n = v.n;
            board->dropPieceAt(v.pieceFor(board->play().solution().grid.at(cell % n, cell / n), cell / n),
                               v.cellRect(cell).topLeft());
            --count;
        }
    }
    QMenu* openMenu()
    {
        QTest::mouseClick(board->window()->windowHandle(), Qt::RightButton, {}, QPoint(1010, 300));
        EXPECT_TRUE(QTest::qWaitFor([this] { return board->menu() && board->menu()->isVisible(); }, 3000));
        return board->menu();
    }
    // An item of the board menu on view, opened afresh when none is (a closed
    // menu goes once the events are done).
    QAction* item(const char* name)
    {
        if (board->menu() && !board->menu()->isVisible()) {
            EXPECT_TRUE(QTest::qWaitFor([this] { return board->menu() == nullptr; }, 3000));
        }
        QMenu* menu = board->menu() ? board->menu() : openMenu();
        return menu ? menu->findChild<QAction*>(QString::fromLatin1(name)) : nullptr;
    }
    // The window as it is drawn, the clock's face painted over.
    QImage look() const
    {
        QImage image = board->window()->grab().toImage();
        QPainter painter(&image);
        painter.fillRect(element(QStringLiteral("Label2_1"))->geometry(), Qt::magenta);
        return image;
    }
    void leave()
    {
        click(QStringLiteral("Label3_0"));  // "Exit"
        ASSERT_FALSE(board->isLoaded());
    }

    QTemporaryDir folder;
    QString home;
};

TEST_P(BoardKeepingTest, KeptAMomentAfterASettledMoveNeverDuringADragAndOnExit)
{
    openActive();
    // Opening the board and laying out a new puzzle keeps nothing yet.
    QTest::qWait(2 * kKeepDelayMilliseconds);
    EXPECT_FALSE(QFile::exists(keptFile()));

    // A piece held up over the grid is not a settled move.
    int k = 0;
    while (!board->play().isHome(k))
        ++k;
    QWindow* w = board->window()->windowHandle();
    const QPoint from = centreOf(variant().trayRect(k));
    const QPoint to = centreOf(variant().cellRect(variant().cellCount() - 1));
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 8; ++i)
        QTest::mouseMove(w, from + (to - from) * i / 8);
    QTest::qWait(3 * kKeepDelayMilliseconds);
    EXPECT_FALSE(QFile::exists(keptFile()));
    QTest::mouseRelease(w, Qt::LeftButton, {}, to);

    // The drop ends the drag; two more moves; all of it kept within a tick.
    placeSome(2);
    EXPECT_TRUE(QTest::qWaitFor([this] { return onDisk() == board->play().kept(); }, 3000));

    // The clock's seconds go into the file when the board is left.
    board->play().setSeconds(77);
    leave();
    ASSERT_TRUE(onDisk());
    EXPECT_EQ(onDisk()->seconds, 77);
}

TEST_P(BoardKeepingTest, ContinuedFromTheMenuExactlyAsItWasLeft)
{
    openActive(/*level*/ 1);
    board->thumbnailClicked(2);  // another picture set
    placeSome(4);
    // Undo by the mouse, from the menu: the key cursor stays hidden.
    ASSERT_NE(item("Undo"), nullptr);
    item("Undo")->trigger();
    board->menu()->close();
    board->play().setSeconds(42);
    const KeptPuzzle left = board->play().kept();
    int placed = 0;
    for (int cell = 0; cell < variant().cellCount(); ++cell)
        placed += board->play().pieceInCell(cell) ? 1 : 0;
    QCoreApplication::processEvents();
    const QImage before = look();
    leave();

    // Another visit, at another level: a new puzzle, and a note of the kept one.
    openActive(/*level*/ 2);
    const KeptPuzzle fresh = board->play().kept();
    // (a 4x4 board has only 48 grids: its solution may come again, its pieces do not)
    EXPECT_NE(fresh.pieces, left.pieces);
    QCoreApplication::processEvents();
    const QStringList said = SpokenNotices::of(board->window()).said();
    EXPECT_EQ(said.count(keptPuzzleNoteSentence(left)), 1) << said.join('\n').toStdString();

    QAction* go = item("ContinueUnfinished");
    ASSERT_NE(go, nullptr);
    const int n = variant().n;
    const std::string_view set = pictureSetName(pictureCatalogue(GetParam())[2]);
    EXPECT_EQ(go->text(), QStringLiteral("Continue the unfinished puzzle: %1x%1 level 2, %2, %3 of %4 placed, 42 seconds")
                              .arg(n)
                              .arg(QString::fromUtf8(set.data(), static_cast<qsizetype>(set.size())))
                              .arg(placed)
                              .arg(n * n));
    go->trigger();
    board->menu()->close();

    EXPECT_EQ(board->play().kept(), left);
    EXPECT_EQ(gameState().level, 1);
    EXPECT_EQ(label(QStringLiteral("Label1_0"))->text(), QStringLiteral("2"));
    EXPECT_TRUE(board->play().clockRunning());
    QCoreApplication::processEvents();
    const QImage after = look();
    if (after != before) {
        QRect differs;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.pixel(x, y) != before.pixel(x, y))
                    differs |= QRect(x, y, 1, 1);
        ADD_FAILURE() << "the screen differs within " << differs.x() << "," << differs.y() << " "
                      << differs.width() << "x" << differs.height();
    }

    // The clock goes on from its seconds; redo and undo go on as they were.
    ASSERT_TRUE(QTest::qWaitFor([this] { return board->play().clockFace() > 42; }, 3000));
    EXPECT_TRUE(board->play().canRedo());
    ASSERT_NE(item("Redo"), nullptr);
    item("Redo")->trigger();
    board->menu()->close();
    EXPECT_EQ(board->play().kept().placedCount(variant()), left.placedCount(variant()) + 1);
    board->menu()->close();

    // The new puzzle it replaced is kept in its turn: choosing again brings
    // it back, and the continued one, in the file, is offered again.
    go = item("ContinueUnfinished");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->text(), continueItemText(fresh));
    go->trigger();
    board->menu()->close();
    EXPECT_EQ(board->play().kept().pieces, fresh.pieces);
    EXPECT_EQ(board->play().kept().solution, fresh.solution);
    EXPECT_EQ(gameState().level, 2);
    EXPECT_EQ(label(QStringLiteral("Label1_0"))->text(), QStringLiteral("3"));
    go = item("ContinueUnfinished");
    ASSERT_NE(go, nullptr);
    ASSERT_TRUE(onDisk());
    EXPECT_EQ(onDisk()->placedCount(variant()), left.placedCount(variant()) + 1) << "the redo was not kept";
    EXPECT_EQ(go->text().toStdString(), continueItemText(*onDisk()).toStdString());
}

TEST_P(BoardKeepingTest, NewPuzzleReplacesItAndASolveRemovesIt)
{
    openActive();
    placeSome(1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return onDisk() == board->play().kept(); }, 3000));
    const KeptPuzzle first = *onDisk();
    board->commandClicked(kNewPuzzle);
    ASSERT_NE(board->play().kept(), first);
    EXPECT_TRUE(QTest::qWaitFor([this] { return onDisk() == board->play().kept(); }, 3000));

    solveByDropping();
    ASSERT_TRUE(waitForVerdict());
    ASSERT_TRUE(board->play().verdict()->correct());
    QTest::qWait(2 * kKeepDelayMilliseconds);
    EXPECT_FALSE(QFile::exists(keptFile()));
    leave();
    EXPECT_FALSE(QFile::exists(keptFile())) << "a solved puzzle kept on Exit";
}

TEST_P(BoardKeepingTest, ABadFileIsSetAsideAndTheBoardPlaysANewPuzzle)
{
    {
        QFile file(keptFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[unfinished]\nboard=9x9\n");
    }
    openActive();
    EXPECT_FALSE(QFile::exists(keptFile()));
    EXPECT_TRUE(QFile::exists(keptFile() + ".damaged"));
    EXPECT_EQ(item("ContinueUnfinished"), nullptr);
    EXPECT_NE(item("Pause"), nullptr);
}

TEST_P(BoardKeepingTest, PauseStopsTheClockAndEveryPieceUntilAClickOrAKey)
{
    QWidget* w = openActive();
    board->play().setSeconds(10);
    key(w, Qt::Key_P);
    ASSERT_TRUE(board->paused());
    QLabel* panel = label(QStringLiteral("PausePanel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->text(), QStringLiteral("Paused — click or press a key to go on"));
    // It covers the tray and the grid.
    EXPECT_TRUE(panel->geometry().contains(toPixelRect(variant().trayRect(0))));
    EXPECT_TRUE(panel->geometry().contains(toPixelRect(variant().cellRect(variant().cellCount() - 1))));

    QTest::qWait(1500);
    EXPECT_EQ(board->play().seconds(), 10) << "paused time counted";
    // A drag while paused moves nothing, and only goes on.
    const std::vector<TwipPoint> pieces(board->play().piecePositions().begin(), board->play().piecePositions().end());
    int k = 0;
    while (!board->play().isHome(k))
        ++k;
    drag(centreOf(variant().trayRect(k)), centreOf(variant().cellRect(0)));
    EXPECT_FALSE(board->paused());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(std::vector<TwipPoint>(board->play().piecePositions().begin(), board->play().piecePositions().end()),
              pieces);
    ASSERT_TRUE(QTest::qWaitFor([this] { return board->play().seconds() > 10; }, 3000));

    // From the menu too; then any key goes on, and does nothing else.
    QAction* pause = item("Pause");
    ASSERT_NE(pause, nullptr);
    pause->trigger();
    ASSERT_TRUE(board->paused());
    EXPECT_TRUE(panel->isVisible());
    const std::vector<TwipPoint> still(board->play().piecePositions().begin(), board->play().piecePositions().end());
    key(w, Qt::Key_1);  // would put a picture into the cursor's cell
    EXPECT_FALSE(board->paused());
    EXPECT_EQ(std::vector<TwipPoint>(board->play().piecePositions().begin(), board->play().piecePositions().end()),
              still);
    QCoreApplication::processEvents();
    const QStringList said = SpokenNotices::of(w).said();
    EXPECT_EQ(said.count(pausedWords()), 2);
    EXPECT_EQ(said.count(goingOnSentence()), 2);
}

// The pieces at home in the tray's last column that has any, the far end of
// the cover.
static std::vector<int> lastColumnAtHome(const BoardPlay& play, const BoardVariant& v)
{
    int right = -1;
    for (int k = 0; k < v.cellCount(); ++k)
        if (play.isHome(k) && !play.isLocked(k))
            right = std::max(right, v.trayRect(k).left);
    std::vector<int> found;
    for (int k = 0; k < v.cellCount(); ++k)
        if (v.trayRect(k).left == right && play.isHome(k) && !play.isLocked(k))
            found.push_back(k);
    return found;
}

static std::optional<int> emptyCell(const BoardPlay& play, const BoardVariant& v)
{
    for (int cell = 0; cell < v.cellCount(); ++cell)
        if (!play.isGiven(cell) && !play.pieceInCell(cell))
            return cell;
    return std::nullopt;
}

TEST_P(BoardKeepingTest, PauseHidesTheWholeTrayAndGridAndAPressAnywhereOnlyGoesOn)
{
    QWidget* w = openActive();
    key(w, Qt::Key_Right);  // shows the key cursor
    QWidget* cursor = element(QStringLiteral("KeyCursor"));
    ASSERT_NE(cursor, nullptr);
    ASSERT_TRUE(cursor->isVisible());
    key(w, Qt::Key_P);
    ASSERT_TRUE(board->paused());
    QLabel* panel = label(QStringLiteral("PausePanel"));
    ASSERT_NE(panel, nullptr);
    const QRegion covered = (panel->mask().isEmpty() ? QRegion(panel->rect()) : panel->mask()).translated(panel->pos());
    const auto hidden = [&covered](const QRect& r) { return (QRegion(r) - covered).isEmpty(); };
    for (int k = 0; k < variant().cellCount(); ++k) {
        EXPECT_TRUE(hidden(toPixelRect(variant().trayRect(k)))) << "tray place " << k << " shows";
        EXPECT_TRUE(hidden(toPixelRect(variant().cellRect(k)))) << "cell " << k << " shows";
    }
    EXPECT_FALSE(cursor->isVisible()) << "the key cursor shows through the pause";
    QWidget* rules = element(QStringLiteral("Label1_1"));
    if (rules && rules->isVisible()) {
        EXPECT_FALSE(covered.intersects(rules->geometry())) << "the panel cuts through the rules text";
    }

    // A press on the tray's far end, dragged into an empty cell, only goes on.
    const std::vector<int> far = lastColumnAtHome(board->play(), variant());
    ASSERT_FALSE(far.empty());
    const std::optional<int> cell = emptyCell(board->play(), variant());
    ASSERT_TRUE(cell);
    const std::vector<TwipPoint> before(board->play().piecePositions().begin(), board->play().piecePositions().end());
    drag(centreOf(variant().trayRect(far.front())), centreOf(variant().cellRect(*cell)));
    EXPECT_FALSE(board->paused());
    EXPECT_TRUE(cursor->isVisible()) << "the key cursor did not come back";
    EXPECT_EQ(std::vector<TwipPoint>(board->play().piecePositions().begin(), board->play().piecePositions().end()),
              before);
    EXPECT_FALSE(board->play().canUndo()) << "a move was recorded while paused";

    // The next drag moves the piece as always.
    drag(centreOf(variant().trayRect(far.front())), centreOf(variant().cellRect(*cell)));
    EXPECT_EQ(board->play().pieceInCell(*cell), far.front()) << board->play().piecePosition(far.front()).x << "," << board->play().piecePosition(far.front()).y << " cell " << *cell << " given " << board->play().isGiven(*cell);
}

TEST_P(BoardKeepingTest, PausingMidDragDropsTheCarriedPieceAsAReleaseThereWould)
{
    QWidget* w = openActive();
    int k = 0;
    while (!board->play().isHome(k))
        ++k;
    const std::optional<int> cell = emptyCell(board->play(), variant());
    ASSERT_TRUE(cell);
    QWindow* handle = w->windowHandle();
    const QPoint from = centreOf(variant().trayRect(k));
    // Mostly over the empty cell, a quarter of a piece off its place.
    const QPoint to = centreOf(variant().cellRect(*cell)) + QPoint(toPixels(variant().cellSize) / 4, 0);
    QTest::mouseMove(handle, from);
    QTest::mousePress(handle, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 8; ++i)
        QTest::mouseMove(handle, from + (to - from) * i / 8);
    key(w, Qt::Key_P);
    ASSERT_TRUE(board->paused());
    EXPECT_EQ(board->play().pieceInCell(*cell), k) << "the carried piece was not let go into the cell";
    EXPECT_TRUE(board->play().canUndo());
    const TwipPoint dropped = board->play().piecePosition(k);
    EXPECT_EQ(dropped, variant().cellRect(*cell).topLeft());
    // Moving on and letting go while paused carries nothing; a click goes on.
    QTest::mouseMove(handle, to + QPoint(60, 40));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, to + QPoint(60, 40));
    EXPECT_TRUE(board->paused());
    QTest::mouseClick(handle, Qt::LeftButton, {}, centreOf(variant().cellRect(*cell)));
    EXPECT_FALSE(board->paused());
    EXPECT_EQ(board->play().piecePosition(k), dropped);
    const QWidget* piece = board->window()->findChild<QWidget*>(QStringLiteral("Image2_%1").arg(k));
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->pos(), toPixelRect(variant().cellRect(*cell)).topLeft());
}

INSTANTIATE_TEST_SUITE_P(EveryBoard, BoardKeepingTest, ::testing::Range(0, kBoardSizes));

}  // namespace
}  // namespace tessolo::testing
