// The board window as loaded, and the pointer on it: dragging, dropping, the
// margin, hovering and the hand pointer.

#include "board_test_support.h"
#include "design/screen_layout.h"

#include <ostream>

#include <QCursor>
#include <QFile>
#include <QScreen>

namespace tessolo::testing {
namespace {

// Opens the real board window at each of its three sizes and checks what is on view after loading,
// then drives it with simulated pointer events or direct drops. Most tests open a board, take a
// free or given cell from the puzzle just laid out, act on it, and compare two records of the
// result: the play state, whose positions are in twips, and the widgets, whose geometry is in
// pixels, 15 twips to one. The puzzle differs from run to run as far as a test may assume, so
// expected places are worked out from the solution and the start keys. Sounds played are collected
// by the fixture and compared as a list.
struct LoadCase {
    int boardsize;
    int level;
    const char* levelText;
    QColor colour;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// struct. Without it a failing case would be reported as the raw bytes of the parameter.
void PrintTo(const LoadCase& t, std::ostream* out)
{
    std::ostream& os = *out;
    os << "size " << t.boardsize << " level " << t.level;
}

class BoardLoad : public BoardFixture, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(BoardLoad, WindowElementsAndFirstPuzzle)
{
    const LoadCase& t = GetParam();
    BoardScreen& b = open({.boardsize = t.boardsize, .level = t.level, .timerson = 0});
    const BoardVariant& v = variant();
    QWidget* w = b.window();

    EXPECT_EQ(w->objectName().toStdString(), std::string(v.screenName));
    EXPECT_EQ(w->size(), QSize(1024, 768));
    EXPECT_EQ(w->pos(), QPoint(0, 0));
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w->palette().color(QPalette::Window), t.colour);
    EXPECT_EQ(label("Label1_0")->text(), QString::fromLatin1(t.levelText));
    EXPECT_EQ(b.play().cellCount(), v.cellCount());

    // One number k serves as cell, tray slot and mark here, as there are as many of each. Which
    // piece lies in a cell is another matter, and is checked in the loop over the solution below.
    for (int k = 0; k < v.cellCount(); ++k) {
        const QString n = QString::number(k);
        QWidget* cell = element("Image1_" + n);
        QWidget* home = element("Image3_" + n);
        QWidget* mark = element("Image5_" + n);
        ASSERT_TRUE(cell && home && mark);
        EXPECT_EQ(cell->geometry(), toPixelRect(v.cellRect(k)));
        EXPECT_EQ(home->geometry(), toPixelRect(v.trayRect(k))) << "home slot " << k;
        EXPECT_EQ(mark->size(), QSize(v.markSize / 15, v.markSize / 15));
        const bool given = b.play().startKeys().fixed[static_cast<std::size_t>(k)] == 1;
        EXPECT_EQ(mark->isVisible(), given);
        if (given) {
            // On the given piece's top-right corner, in front of it.
            const TwipRect c = v.cellRect(k);
            // The mark's right edge meets the cell's right edge: its left is the cell's left plus
            // the cell's size less the mark's own, and the tops are equal.
            EXPECT_EQ(mark->geometry(), toPixelRect({c.left + v.cellSize - v.markSize, c.top, v.markSize, v.markSize}))
                << "mark " << k;
            EXPECT_EQ(w->childAt(mark->geometry().center()), mark) << "mark " << k;
        }
    }
    // Given pieces sit locked in their cells; every other piece is in the tray.
    for (int r = 0; r < v.n; ++r) {
        for (int c = 0; c < v.n; ++c) {
            // A piece's number follows from its picture and its row, so the piece that belongs to
            // a cell is found from the solution, not from the cell's number. The grid takes the
            // column first, while the start keys are indexed row by row.
            const int k = v.pieceFor(b.play().solution().grid.at(c, r), r);
            const bool given = b.play().startKeys().fixed[static_cast<std::size_t>(r * v.n + c)] == 1;
            const TwipPoint expected = given ? v.cellRect(r * v.n + c).topLeft() : v.trayRect(k).topLeft();
            EXPECT_EQ(b.play().piecePosition(k), expected) << "piece " << k;
            EXPECT_EQ(b.play().isLocked(k), given);
            EXPECT_TRUE(element("Image2_" + QString::number(k))->isVisible());
        }
    }
    EXPECT_GE(givenCount(), v.patternSize);
    EXPECT_GE(b.play().pictureSet(), 0);
    EXPECT_LT(b.play().pictureSet(), v.pictureSetCount);
    EXPECT_EQ(label("Label1_1")->text().toStdString(), boardLayout(v.boardsize).at("Label1_1").text);
    EXPECT_EQ(label("Label1_1")->textFormat(), Qt::PlainText);
    EXPECT_FALSE(label("Label7")->isVisible());
    // Where the banner sits in the chooser there must be no Image6 at all, so both sides are true;
    // on the other boards the widget exists and both are false.
    EXPECT_EQ(w->findChild<QWidget*>("Image6") == nullptr, v.bannerInChooser);
}

// Size and level change together, so three cases cover every board size and three level colours
// without running all the pairs.
INSTANTIATE_TEST_SUITE_P(Sizes, BoardLoad,
                         ::testing::Values(LoadCase{0, 0, "1", QColor(0, 0, 255)},
                                           LoadCase{1, 1, "2", QColor(255, 0, 255)},
                                           LoadCase{2, 2, "3", QColor(255, 0, 0)}));

// A tray piece that no given cell needs, and an empty cell.
struct FreeSpot {
    // Both stay -1 when every cell is given, which callers can test before using them as indices.
    int piece = -1;
    int cell = -1;
};

// Takes the first cell, row by row, that is not given, with the piece the solution puts there. On
// the 4x4 board cell 6 is row 6 / 4 = 1, column 6 % 4 = 2. It reads the start keys and not the
// present state of play, so the cell is known to be empty only while nothing has been dropped
// since the puzzle was laid out.
FreeSpot freeSpot(const BoardScreen& b)
{
    const BoardVariant& v = b.variant();
    for (int cell = 0; cell < v.cellCount(); ++cell) {
        if (b.play().startKeys().fixed[static_cast<std::size_t>(cell)] != 0)
            continue;
        const int r = cell / v.n;
        const int c = cell % v.n;
        return {v.pieceFor(b.play().solution().grid.at(c, r), r), cell};
    }
    return {};
}

// The first given cell, row by row, or -1 if there is none.
int givenCell(const BoardScreen& b)
{
    for (int cell = 0; cell < b.variant().cellCount(); ++cell)
        if (b.play().startKeys().fixed[static_cast<std::size_t>(cell)] == 1)
            return cell;
    return -1;
}

class BoardDrag : public BoardFixture, public ::testing::WithParamInterface<int> {};

TEST_P(BoardDrag, FromTheTrayIntoACell)
{
    BoardScreen& b = open({.boardsize = GetParam(), .level = 2});
    const BoardVariant& v = variant();
    const FreeSpot spot = freeSpot(b);
    ASSERT_GE(spot.piece, 0);

    // Let go 5 pixels right of the cell's centre and 4 above it, so that landing exactly on the
    // cell's corner proves the snap and not just an accurate drop.
    drag(centreOf(v.trayRect(spot.piece)), centreOf(v.cellRect(spot.cell)) + QPoint(5, -4));

    EXPECT_EQ(b.play().piecePosition(spot.piece), v.cellRect(spot.cell).topLeft());
    EXPECT_EQ(element("Image2_" + QString::number(spot.piece))->pos(), toPixelRect(v.cellRect(spot.cell)).topLeft());
    EXPECT_EQ(sounds.played, QStringList{"wav\\click1.wav"});
    // The first piece placed swaps the commands: "New Puzzle" goes and "Show solution" comes.
    EXPECT_FALSE(label("Label3_2")->isVisible());
    EXPECT_TRUE(label("Label3_4")->isVisible());
    EXPECT_FALSE(timer("Timer2")->isActive());
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoardDrag, ::testing::Range(0, kBoardSizes));

// The offsets are twips from the cell's top-left corner to the point where the piece's own corner
// is let go.
struct SnapEdge {
    int boardsize;
    int dx, dy;
    bool snaps;
};

void PrintTo(const SnapEdge& t, std::ostream* out)
{
    std::ostream& os = *out;
    os << "size " << t.boardsize << " offset " << t.dx << "," << t.dy;
}

class BoardSnap : public BoardFixture, public ::testing::WithParamInterface<SnapEdge> {};

// Drops through dropPieceAt, not the pointer, so the piece's corner is let go at exactly the
// offset wanted. A piece that does not snap stays where it was let go, silently; it neither goes
// home nor is taken by a neighbouring cell.
TEST_P(BoardSnap, ReleaseNearACellSnapsOnlyWithinHalfACell)
{
    const SnapEdge& t = GetParam();
    BoardScreen& b = open({.boardsize = t.boardsize, .level = 2});
    const FreeSpot spot = freeSpot(b);
    const TwipRect cell = variant().cellRect(spot.cell);
    const TwipPoint letGo{cell.left + t.dx, cell.top + t.dy};
    b.dropPieceAt(spot.piece, letGo);
    EXPECT_EQ(b.play().piecePosition(spot.piece), t.snaps ? cell.topLeft() : letGo);
    EXPECT_EQ(sounds.played.size(), t.snaps ? 1 : 0);
}

// Each pair lies on both sides of one limit, a single pixel (15 twips) apart. On the 4x4 board 780
// twips is half of a 104 pixel piece: exactly half does not snap, 765 does. The smaller pieces of
// the larger boards bring the limit down to 570 and 510. The pairs also take in both directions
// and both axes.
INSTANTIATE_TEST_SUITE_P(Boundaries, BoardSnap,
                         ::testing::Values(SnapEdge{0, 780, 0, false}, SnapEdge{0, 765, 0, true},
                                           SnapEdge{0, 0, -780, false}, SnapEdge{0, 0, -765, true},
                                           SnapEdge{1, -570, 0, false}, SnapEdge{1, -555, 0, true},
                                           SnapEdge{2, 0, 510, false}, SnapEdge{2, 0, 495, true}));

TEST_F(BoardFixture, DropOnAnOccupiedCellIsPushedOff)
{
    BoardScreen& b = open({.boardsize = 0, .level = 2});
    const BoardVariant& v = variant();
    const FreeSpot spot = freeSpot(b);
    const int occupied = givenCell(b);
    ASSERT_GE(occupied, 0);
    const TwipRect cell = v.cellRect(occupied);
    const int before = givenCount();

    drag(centreOf(v.trayRect(spot.piece)), centreOf(cell));

    // The piece comes to rest 600 twips, or 40 pixels, right of and above the occupied cell's
    // corner, and the click is still heard.
    EXPECT_EQ(b.play().piecePosition(spot.piece), (TwipPoint{cell.left + 600, cell.top - 600}));
    EXPECT_EQ(sounds.played, QStringList{"wav\\click1.wav"});
    // The occupant keeps the cell and nothing else was filled.
    int filled = 0;
    // Counts every match of a piece's position with a cell's corner. The other pieces are all in
    // the tray, so the count must equal the given cells; one more would mean that the pushed piece
    // had landed in some other cell.
    for (int k = 0; k < v.cellCount(); ++k)
        for (int i = 0; i < v.cellCount(); ++i)
            filled += b.play().piecePosition(k) == v.cellRect(i).topLeft();
    EXPECT_EQ(filled, before);
}

struct EdgeCase {
    const char* side;
    QPoint pointer;  // window pixels; the 4x4 piece's half is 52 pixels
    bool follows;
};

void PrintTo(const EdgeCase& t, std::ostream* out)
{
    std::ostream& os = *out;
    os << t.side;
}

class BoardMargin : public BoardFixture, public ::testing::WithParamInterface<EdgeCase> {};

// The piece is grabbed at its centre, so its corner is the pointer less 780 twips each way. Both
// positions are read before the button is released, because letting go is a drop and may move the
// piece again.
TEST_P(BoardMargin, PieceStopsAtTheWindowMargin)
{
    const EdgeCase& t = GetParam();
    BoardScreen& b = open({.boardsize = 0, .level = 2});
    const FreeSpot spot = freeSpot(b);
    const QPoint start = centreOf(variant().trayRect(spot.piece));
    QWindow* w = b.window()->windowHandle();
    QTest::mouseMove(w, start);
    QTest::mousePress(w, Qt::LeftButton, {}, start);
    QTest::mouseMove(w, QPoint(500, 300));  // well inside: the piece follows
    const TwipPoint inside = b.play().piecePosition(spot.piece);
    QTest::mouseMove(w, t.pointer);
    const TwipPoint after = b.play().piecePosition(spot.piece);
    QTest::mouseRelease(w, Qt::LeftButton, {}, t.pointer);

    // Pointer 500, 300 is 7500, 4500 in twips, so the corner must be at 6720, 3720.
    EXPECT_EQ(inside, (TwipPoint{toTwips(500) - 780, toTwips(300) - 780}));
    const TwipPoint followed{toTwips(t.pointer.x()) - 780, toTwips(t.pointer.y()) - 780};
    // A move past the margin is refused whole: the piece keeps its last position and is not
    // brought up to the margin.
    EXPECT_EQ(after, t.follows ? followed : inside) << t.side;
}

// With the pointer at x = 60 the piece's left edge is at 60 - 52 = 8 pixels, which is allowed; at
// 59 it would be 7, which is not. On the right, 1024 - 60 + 52 = 1016 leaves the same 8. In the
// last case only x is out of range, yet y must not change either, so a piece does not slide along
// an edge.
INSTANTIATE_TEST_SUITE_P(Edges, BoardMargin,
                         ::testing::Values(EdgeCase{"left 8 px", {60, 300}, true},
                                           EdgeCase{"left 7 px", {59, 300}, false},
                                           EdgeCase{"right 8 px", {1024 - 60, 300}, true},
                                           EdgeCase{"right 7 px", {1024 - 59, 300}, false},
                                           EdgeCase{"top 8 px", {500, 60}, true},
                                           EdgeCase{"top 7 px", {500, 59}, false},
                                           EdgeCase{"bottom 8 px", {500, 768 - 60}, true},
                                           EdgeCase{"bottom 7 px", {500, 768 - 59}, false},
                                           EdgeCase{"along the left edge", {40, 500}, false}));

class BoardMarks : public BoardFixture, public ::testing::WithParamInterface<int> {};

// A piece once hovered or dragged lies above every element made before it; a
// new puzzle may lock it in a given cell, and the cell's mark must still show
// in front. childAt skips a locked piece, so the stacking order is read itself.
TEST_P(BoardMarks, EveryMarkLiesInFrontOfItsGivenPiece)
{
    BoardScreen& b = open({.boardsize = GetParam(), .level = 2});
    const BoardVariant& v = variant();
    // Brings about the bad case on purpose: with every piece raised, each lies above all the marks
    // before the new puzzle is laid out.
    for (int k = 0; k < v.cellCount(); ++k)
        element("Image2_" + QString::number(k))->raise();
    click("Label3_2");  // New Puzzle
    // Qt keeps a parent's child widgets in stacking order, the lowest first, and raise() moves a
    // child to the end. A greater index therefore means nearer the front.
    const QObjectList& stack = b.window()->children();
    int given = 0;
    for (int cell = 0; cell < v.cellCount(); ++cell) {
        if (!b.play().isGiven(cell))
            continue;
        ++given;
        const std::optional<int> piece = b.play().pieceInCell(cell);
        ASSERT_TRUE(piece.has_value()) << "given cell " << cell;
        QWidget* mark = element("Image5_" + QString::number(cell));
        EXPECT_TRUE(mark->isVisible()) << "mark " << cell;
        EXPECT_GT(stack.indexOf(mark), stack.indexOf(element("Image2_" + QString::number(*piece))))
            << "mark " << cell << " lies behind its piece";
    }
    EXPECT_EQ(given, v.patternSize);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoardMarks, ::testing::Range(0, kBoardSizes));

TEST_F(BoardFixture, OtherButtonsAndHoverRaiseButDoNotMove)
{
    BoardScreen& b = open({.boardsize = 0, .level = 2});
    const BoardVariant& v = variant();
    const FreeSpot spot = freeSpot(b);
    QWidget* piece = element("Image2_" + QString::number(spot.piece));
    QWidget* w = b.window();
    const QPoint from = centreOf(v.trayRect(spot.piece));

    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        // Takes away any hand left from the round before, so that the hand seen after this drag
        // was set by this button's events.
        w->unsetCursor();
        element("Image1_0")->raise();  // anything above the piece
        drag(from, from + QPoint(10, 10), button);
        // The last child is the topmost one. The cell raised just before held that place, so the
        // piece can have it only by being raised.
        EXPECT_EQ(w->children().last(), piece) << "raised by button " << int(button);
        EXPECT_EQ(b.play().piecePosition(spot.piece), v.trayRect(spot.piece).topLeft());
        EXPECT_EQ(w->cursor().shape(), handCursor().shape());
    }

    // No button at all: hovering raises it too.
    element("Image1_0")->raise();
    QTest::mouseMove(w->windowHandle(), from + QPoint(3, 3));
    EXPECT_EQ(w->children().last(), piece);
}

TEST_F(BoardFixture, GivenPieceTakesNoEvents)
{
    BoardScreen& b = open({.boardsize = 0, .level = 2});
    const BoardVariant& v = variant();
    const int cell = givenCell(b);
    const int r = cell / v.n;
    const int piece = v.pieceFor(b.play().solution().grid.at(cell % v.n, r), r);
    ASSERT_TRUE(b.play().isLocked(piece));

    drag(centreOf(v.cellRect(cell)), QPoint(500, 100));

    EXPECT_EQ(b.play().piecePosition(piece), v.cellRect(cell).topLeft());
    // Qt sets this attribute when a widget is given a cursor of its own, so false shows that the
    // locked piece did not bring up the hand.
    EXPECT_FALSE(b.window()->testAttribute(Qt::WA_SetCursor));
    EXPECT_TRUE(sounds.played.isEmpty());
    // A given piece looks like any other: it stays enabled and keeps its picture.
    EXPECT_TRUE(element("Image2_" + QString::number(piece))->isEnabled());
}

TEST_F(BoardFixture, HandOverCommandsKeptOverCellsArrowOnBackground)
{
    BoardScreen& b = open({.boardsize = 0, .level = 0});
    QWidget* w = b.window();
    QWindow* handle = w->windowHandle();
    const QPoint overCommand = element("Label3_0")->geometry().center();
    const QPoint overCell = element("Image1_5")->geometry().center();
    const QPoint overBackground(toPixels(14800), toPixels(3600));
    // The last step needs a bare spot: a widget here could set or keep the hand itself.
    ASSERT_EQ(w->childAt(overBackground), nullptr);
    // The game folder's hand pointer, when it is there, is the file's picture.
    if (QFile::exists("Images/H_POINT.cur")) {
        EXPECT_EQ(handCursor().shape(), Qt::BitmapCursor);
    }

    QTest::mouseMove(handle, overCommand);
    EXPECT_EQ(w->cursor().shape(), handCursor().shape());
    // The order matters: coming straight from the command, the pointer already has the hand, and
    // the cell must leave it as it is.
    QTest::mouseMove(handle, overCell);
    EXPECT_EQ(w->cursor().shape(), handCursor().shape());
    QTest::mouseMove(handle, overBackground);
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
}

// Copies of one QPixmap have the same cache key, while pictures loaded separately have different
// ones, so equal keys prove that the picture was loaded once and shared.
TEST_F(BoardFixture, PicturesOfOneNumberShareOneLoadedPicture)
{
    BoardScreen& b = open({.boardsize = 2, .level = 0});
    const BoardVariant& v = variant();
    for (int k = 0; k < v.cellCount(); ++k) {
        auto* piece = element<PictureElement>("Image2_" + QString::number(k));
        // The first piece of the same picture: on the 6x6 board piece 14 gives 14 / 6 * 6 = 12.
        auto* leader = element<PictureElement>("Image2_" + QString::number((k / v.n) * v.n));
        EXPECT_EQ(piece->picture().cacheKey(), leader->picture().cacheKey()) << k;
        // Compares each picture with the one before it. Null pixmaps all have the key 0, so
        // without the picture files this check would fail for no good reason and is left out.
        if (k % v.n == 0 && k > 0 && leader->hasPicture()) {
            EXPECT_NE(leader->picture().cacheKey(),
                      element<PictureElement>("Image2_" + QString::number(k - v.n))->picture().cacheKey());
        }
    }
    (void)b;
}

}  // namespace
}  // namespace tessolo::testing
