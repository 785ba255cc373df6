// A board from the keyboard: its commands and its chooser's thumbnails by Tab
// in reading order, Return or Space pressing as a click does, Escape as the
// board's "Exit"; and the play itself: the cursor drawn only once a key is
// pressed, a piece lifted, carried and dropped, a picture by its digit,
// Delete, undo and redo, and the names a screen reader reads as pieces move.

#include "board_test_support.h"
#include "key_test_support.h"

#include "board/picture_catalogue.h"
#include "design/picture_words.h"
#include "design/place_names.h"
#include "screens/board/board_window.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <string>

namespace tessolo::testing {
namespace {

class BoardKeys : public BoardFixture, public ::testing::WithParamInterface<int> {
protected:
    QWidget* openActive()
    {
        open({GetParam(), 0, 1, 1});
        QWidget* w = board->window();
        EXPECT_TRUE(waitActive(w));
        return w;
    }
    // A piece still in the tray (on level 1 every copy of a picture may be given).
    int trayPiece() const
    {
        for (int p = 1; p <= variant().n; ++p)
            if (const std::optional<int> k = board->play().trayPieceOf(p))
                return *k;
        ADD_FAILURE() << "no piece in the tray";
        return 0;
    }
    // The cursor to tray place k, by arrows from anywhere.
    void toTray(QWidget* w, int k)
    {
        const BoardVariant& v = variant();
        for (int i = 0; i < v.n + 3; ++i)
            key(w, Qt::Key_Up);
        for (int i = 0; i < v.cellCount(); ++i)
            key(w, Qt::Key_Left);
        for (const TrayRow& row : v.trayRows) {
            if (k < row.count)
                break;
            k -= row.count;
            key(w, Qt::Key_Down);
        }
        for (int i = 0; i < k; ++i)
            key(w, Qt::Key_Right);
    }
    // The cursor to a cell, by arrows from anywhere.
    void toCell(QWidget* w, int cell)
    {
        const BoardVariant& v = variant();
        while (board->keys().cursor().kind == KeyPlace::Kind::Tray)
            key(w, Qt::Key_Down);
        for (int i = 0; i < v.n; ++i)
            key(w, Qt::Key_Left);
        while (board->keys().cursor().index >= v.n)
            key(w, Qt::Key_Up);
        for (int i = 0; i < cell % v.n; ++i)
            key(w, Qt::Key_Right);
        for (int i = 0; i < cell / v.n; ++i)
            key(w, Qt::Key_Down);
    }
};

TEST_P(BoardKeys, TabReachesEveryCommandAndThumbnailInReadingOrder)
{
    QWidget* w = openActive();
    // Nothing is pressed by a stray Space before the player asks with Tab.
    EXPECT_EQ(focusName(w).toStdString(), "window");
    const std::string commands = "Label3_4 Label3_2 Label3_5 Label3_3 Label3_1 Label3_0";
    EXPECT_EQ(tabWalk(w, 6), commands);

    // The chooser open: its thumbnails between "Change Pictures" and the rest.
    key(w, Qt::Key_Tab);
    key(w, Qt::Key_Tab);
    key(w, Qt::Key_Tab);
    ASSERT_EQ(focusName(w).toStdString(), "Label3_5");
    key(w, Qt::Key_Return);
    ASSERT_TRUE(board->play().chooserOpen());
    std::string expected;
    for (int k = 0; k < variant().pictureSetCount; ++k)
        expected += QStringLiteral("Image4_%1 ").arg(k).toStdString();
    expected += "Label3_3 Label3_1 Label3_0 Label3_4 Label3_2 Label3_5";
    EXPECT_EQ(tabWalk(w, variant().pictureSetCount + 6), expected);
}

TEST_P(BoardKeys, ReturnOnAThumbnailChoosesItsPictures)
{
    QWidget* w = openActive();
    board->commandClicked(5);  // the chooser, as by a click
    const int last = variant().pictureSetCount - 1;
    const int chosen = board->play().pictureSet() == last ? 0 : last;
    while (focusName(w) != QStringLiteral("Image4_%1").arg(chosen))
        key(w, Qt::Key_Tab);
    sounds.played.clear();
    key(w, Qt::Key_Return);
    EXPECT_EQ(board->play().pictureSet(), chosen);
    EXPECT_EQ(sounds.played, QStringList{QStringLiteral("wav\\space.wav")});
}

TEST_P(BoardKeys, KeysPressTheCommandsAsClicksDo)
{
    const struct {
        const char* command;
        Qt::Key key;
        std::function<bool()> done;
    } cases[] = {
        {"Label3_4", Qt::Key_Return,
         [this] { return sounds.played == QStringList{QStringLiteral("wav\\METAL2.wav")}; }},
        {"Label3_2", Qt::Key_Space,
         [this] { return sounds.played == QStringList{QStringLiteral("wav\\space.wav")}; }},
        {"Label3_1", Qt::Key_Enter,
         [this] { return sounds.played == QStringList{QStringLiteral("wav\\space.wav")}; }},
        {"Label3_3", Qt::Key_Return,
         [this] { return host.calls.contains(QStringLiteral("showFastestTimes")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        QWidget* w = openActive();
        for (int i = 0; i < 8 && focusName(w) != QLatin1String(c.command); ++i)
            key(w, Qt::Key_Tab);
        ASSERT_EQ(focusName(w).toStdString(), c.command);
        sounds.played.clear();
        host.calls.clear();
        key(w, c.key);
        EXPECT_TRUE(c.done()) << sounds.played.join(QLatin1Char(' ')).toStdString() << " / "
                                   << host.calls.join(QLatin1Char(' ')).toStdString();
        board.reset();
    }
}

TEST_P(BoardKeys, EscapeAndReturnOnExitLeaveTheBoard)
{
    for (const Qt::Key k : {Qt::Key_Escape, Qt::Key_Return}) {
        QTemporaryDir folder;
        const QString home = QDir::currentPath();
        QDir::setCurrent(folder.path());
        QWidget* w = openActive();
        if (k == Qt::Key_Return)
            key(w, Qt::Key_Tab, Qt::ShiftModifier);  // back round to "Exit", the last
        EXPECT_EQ(focusName(w).toStdString(), k == Qt::Key_Return ? "Label3_0" : "window");
        key(w, k);
        QDir::setCurrent(home);
        EXPECT_TRUE(host.calls.contains(QStringLiteral("showStartScreen")));
        EXPECT_FALSE(board->isLoaded());
        EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("lastgame.inf"))));
        host.calls.clear();
        board.reset();
    }
}

TEST_P(BoardKeys, TheCursorShowsOnlyOnceAKeyIsPressedAndNeverWithTheMouse)
{
    QWidget* w = openActive();
    auto* cursor = element<KeyCursorElement>(QStringLiteral("KeyCursor"));
    ASSERT_NE(cursor, nullptr);
    // A drop by the mouse draws no cursor.
    const int first = board->keys().cursor().index;
    board->dropPieceAt(trayPiece(), variant().cellRect(first).topLeft());
    EXPECT_FALSE(cursor->isVisible());

    key(w, Qt::Key_Right);
    ASSERT_TRUE(cursor->isVisible());
    const KeyPlace at = board->keys().cursor();
    const QRect place = toPixelRect(at.kind == KeyPlace::Kind::Cell ? variant().cellRect(at.index)
                                                                     : variant().trayRect(at.index));
    EXPECT_EQ(cursor->geometry(), place.adjusted(-4, -4, 4, 4));
    EXPECT_EQ(pixelOf(w, place.topLeft() + QPoint(-2, place.height() / 2)), QColor(255, 255, 0));
    // On a command the command shows the focus, and the cursor goes.
    key(w, Qt::Key_Tab);
    EXPECT_FALSE(cursor->isVisible());
    key(w, Qt::Key_Left);
    EXPECT_EQ(focusName(w).toStdString(), "window");
    EXPECT_TRUE(cursor->isVisible());
}

TEST_P(BoardKeys, APieceIsLiftedCarriedAndDroppedByKeys)
{
    QWidget* w = openActive();
    const BoardVariant& v = variant();
    const int target = board->keys().cursor().index;
    const int piece = trayPiece();
    toTray(w, piece);
    ASSERT_EQ(board->keys().cursor(), (KeyPlace{KeyPlace::Kind::Tray, piece}));
    key(w, Qt::Key_Space);
    ASSERT_EQ(board->keys().lifted(), piece);
    QWidget* shown = element(QStringLiteral("Image2_%1").arg(piece));
    // Carried over the places the arrows reach, in front of every piece.
    toCell(w, target);
    ASSERT_EQ(board->keys().cursor(), (KeyPlace{KeyPlace::Kind::Cell, target}));
    EXPECT_EQ(shown->pos(), toPixelRect(v.cellRect(target)).topLeft());
    EXPECT_EQ(board->play().piecePosition(piece), v.trayRect(piece).topLeft()) << "moved before the drop";
    // Escape puts it back; the board stays.
    key(w, Qt::Key_Escape);
    EXPECT_FALSE(board->keys().lifted());
    EXPECT_EQ(shown->pos(), toPixelRect(v.trayRect(piece)).topLeft());
    EXPECT_TRUE(board->isLoaded());
    EXPECT_TRUE(sounds.played.isEmpty());

    // Lifted again and dropped with Return: the mouse's drop, with its sound.
    toTray(w, piece);
    key(w, Qt::Key_Return);
    toCell(w, target);
    key(w, Qt::Key_Return);
    EXPECT_FALSE(board->keys().lifted());
    EXPECT_EQ(board->play().piecePosition(piece), v.cellRect(target).topLeft());
    EXPECT_EQ(shown->pos(), toPixelRect(v.cellRect(target)).topLeft());
    EXPECT_EQ(sounds.played, QStringList{QStringLiteral("wav\\click1.wav")});
}

TEST_P(BoardKeys, DigitsDeleteAndUndoPlayTheCellsAndTheNamesFollow)
{
    QWidget* w = openActive();
    const BoardVariant& v = variant();
    const int target = board->keys().cursor().index;
    const Cell at{target % v.n, target / v.n};
    const PictureSet& set = pictureCatalogue(v.boardsize)[static_cast<std::size_t>(board->play().pictureSet())];
    QWidget* cell = element(QStringLiteral("Image1_%1").arg(target));
    EXPECT_EQ(cell->accessibleName().toStdString(), emptyCellName(v, at));

    const int piece = trayPiece();
    const int number = v.pictureOf(piece);
    QWidget* shown = element(QStringLiteral("Image2_%1").arg(piece));
    const std::string picture(pictureName(set, number));
    EXPECT_EQ(shown->accessibleName().toStdString(), picture + ", digit " + std::to_string(number) + ", tray place " + std::to_string(piece + 1));
    key(w, static_cast<Qt::Key>(Qt::Key_0 + number));
    EXPECT_EQ(board->play().piecePosition(piece), v.cellRect(target).topLeft());
    EXPECT_EQ(shown->pos(), toPixelRect(v.cellRect(target)).topLeft());
    EXPECT_EQ(board->keys().cursor().index, target);
    EXPECT_EQ(shown->accessibleName().toStdString(),
              picture + " in row " + std::to_string(at.r + 1) + ", column " + std::to_string(at.c + 1));
    EXPECT_EQ(cell->accessibleName().toStdString(), filledCellName(v, at, picture, false));
    EXPECT_EQ(sounds.played, QStringList{QStringLiteral("wav\\click1.wav")});

    key(w, Qt::Key_Delete);
    EXPECT_TRUE(board->play().isHome(piece));
    EXPECT_EQ(cell->accessibleName().toStdString(), emptyCellName(v, at));
    key(w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(board->play().pieceInCell(target), piece);
    key(w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(board->play().isHome(piece));
    key(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(board->play().pieceInCell(target), piece);
    EXPECT_EQ(shown->pos(), toPixelRect(v.cellRect(target)).topLeft());
    key(w, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(board->play().isHome(piece));
    EXPECT_EQ(shown->pos(), toPixelRect(v.trayRect(piece)).topLeft());
    // A digit beyond the board's pictures does nothing.
    key(w, static_cast<Qt::Key>(Qt::Key_1 + v.n));
    EXPECT_FALSE(board->play().pieceInCell(target));

    // A given piece is named as given.
    for (int k = 0; k < v.cellCount(); ++k) {
        if (board->play().isGiven(k)) {
            const int given = *board->play().pieceInCell(k);
            EXPECT_EQ(element(QStringLiteral("Image2_%1").arg(given))->accessibleName().toStdString(),
                      pieceName(pictureName(set, v.pictureOf(given)), {PiecePlace::Kind::Cell, {k % v.n, k / v.n}, 0},
                                true));
            break;
        }
    }
}

TEST_P(BoardKeys, AGridFilledByDigitsIsJudgedAndNewPuzzleBringsTheCursorBack)
{
    QWidget* w = openActive();
    const BoardVariant& v = variant();
    const std::vector<int> grid = solutionGrid();
    for (int cell = 0; cell < v.cellCount(); ++cell) {
        if (board->play().isGiven(cell))
            continue;
        toCell(w, cell);
        key(w, static_cast<Qt::Key>(Qt::Key_0 + grid[static_cast<std::size_t>(cell)]));
    }
    ASSERT_TRUE(waitForVerdict());
    EXPECT_EQ(label(QStringLiteral("Label7"))->text().toStdString().rfind("Correct", 0), 0u);
    // The last move undone: the verdict goes; redone, the check comes again.
    key(w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(label(QStringLiteral("Label7"))->isVisible());
    key(w, Qt::Key_Y, Qt::ControlModifier);
    ASSERT_TRUE(waitForVerdict());

    // New Puzzle and Start again by keys: a fresh history, the cursor on the first empty cell.
    for (const char* command : {"Label3_2", "Label3_1"}) {
        SCOPED_TRACE(command);
        for (int i = 0; i < 8 && focusName(w) != QLatin1String(command); ++i)
            key(w, Qt::Key_Tab);
        ASSERT_EQ(focusName(w).toStdString(), command);
        toCell(w, v.cellCount() - 1);
        if (!board->play().isGiven(v.cellCount() - 1))
            key(w, Qt::Key_1);
        for (int i = 0; i < 8 && focusName(w) != QLatin1String(command); ++i)
            key(w, Qt::Key_Tab);
        if (focusName(w) != QLatin1String(command))
            continue;  // the move took New Puzzle away
        key(w, Qt::Key_Return);
        EXPECT_FALSE(board->play().canUndo());
        int first = 0;
        while (board->play().pieceInCell(first))
            ++first;
        EXPECT_EQ(board->keys().cursor(), (KeyPlace{KeyPlace::Kind::Cell, first}));
    }
}

TEST_P(BoardKeys, AFocusedCommandThatHidesGivesTheFocusBackToTheBoard)
{
    QWidget* w = openActive();
    while (focusName(w) != QStringLiteral("Label3_2"))
        key(w, Qt::Key_Tab);
    // A mouse drop takes "New Puzzle" away while it has the focus.
    const int cell = board->keys().cursor().index;
    board->dropPieceAt(trayPiece(), variant().cellRect(cell).topLeft());
    ASSERT_FALSE(element(QStringLiteral("Label3_2"))->isVisible());
    EXPECT_EQ(focusName(w).toStdString(), "window");
    // So Space plays the board, not a command.
    sounds.played.clear();
    key(w, Qt::Key_Space);
    EXPECT_TRUE(board->keys().lifted());
    EXPECT_TRUE(sounds.played.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoardKeys, ::testing::Range(0, kBoardSizes),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param + 4) + "x" + std::to_string(info.param + 4);
                         });

}  // namespace
}  // namespace tessolo::testing
