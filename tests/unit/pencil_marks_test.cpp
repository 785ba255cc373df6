// Pencil marks: toggling a mark, filling in what the rules still allow,
// clearing, and the tidying a placed piece does through its row, column and
// regions, on the boards' own regions.

#include "board/board_play.h"
#include "board/board_variant.h"
#include "board/pencil_marks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tessolo {
namespace {

using Pictures = PencilMarks::Pictures;

// A position as rows of digits, '.' for an empty cell.
std::vector<int16_t> grid(const std::vector<std::string>& rows)
{
    std::vector<int16_t> cells;
    for (const std::string& row : rows)
        for (char ch : row)
            cells.push_back(static_cast<int16_t>(ch == '.' ? 0 : ch - '0'));
    return cells;
}

// A set of pictures written as its digits: "34" is pictures 3 and 4.
Pictures pictures(const std::string& digits)
{
    Pictures set = 0;
    for (char ch : digits)
        set |= Pictures{1} << (ch - '0');
    return set;
}

int cellAt(int n, int c, int r) { return r * n + c; }

TEST(PencilMarks, ToggleAddsAndTakesOutOneMarkInItsOwnSlot)
{
    PencilMarks marks(16);
    EXPECT_TRUE(marks.none());
    marks.toggle(5, 3);
    marks.toggle(5, 1);
    EXPECT_EQ(marks.at(5), pictures("13"));
    EXPECT_TRUE(marks.has(5, 3));
    EXPECT_FALSE(marks.has(5, 2));
    EXPECT_FALSE(marks.none());
    marks.toggle(5, 3);
    EXPECT_EQ(marks.at(5), pictures("1"));
    for (int k = 0; k < 16; ++k) {
        if (k != 5) {
            EXPECT_EQ(marks.at(k), 0u) << "cell " << k;
        }
    }
    marks.clear();
    EXPECT_TRUE(marks.none());
}

TEST(PencilMarks, FillGivesEachEmptyCellWhatItsRowColumnAndRegionsAllow)
{
    // 4x4: the top row holds 1 and 2; the diagonals and quarters count too.
    const BoardVariant& v = boardVariant(0);
    PencilMarks marks(v.cellCount());
    marks.toggle(cellAt(4, 0, 0), 4);  // a stray mark on a filled cell goes
    marks.fillPossible(v, grid({"12..", "....", "....", "...."}));
    struct Case { int c, r; std::string allowed; };
    const Case cases[] = {
        {0, 0, ""},      // filled
        {2, 0, "34"},    // its row
        {3, 0, "34"},    // its row; the rising diagonal is empty
        {0, 1, "34"},    // its column and its quarter
        {1, 1, "34"},    // its column, its quarter and the falling diagonal
        {2, 1, "1234"},  // nothing through it holds a picture
        {1, 3, "134"},   // its column
        {3, 3, "234"},   // the falling diagonal
    };
    for (const Case& c : cases)
        EXPECT_EQ(marks.at(cellAt(4, c.c, c.r)), pictures(c.allowed)) << "column " << c.c + 1 << ", row " << c.r + 1;
}

TEST(PencilMarks, APlacedPieceClearsItsCellAndWithTidyItsPictureThroughItsGroups)
{
    struct Case {
        int boardsize;
        int c, r, picture;
        bool tidy;
        std::vector<std::pair<int, int>> losing;   // cells that lose the picture's mark
        std::vector<std::pair<int, int>> keeping;  // cells that keep it
    };
    const Case cases[] = {
        // 4x4 row 2, column 2: its row, column, quarter and the falling diagonal.
        {0, 1, 1, 3, true, {{0, 1}, {3, 1}, {1, 0}, {1, 3}, {0, 0}, {2, 2}, {3, 3}}, {{2, 0}, {3, 0}, {0, 3}, {2, 3}}},
        // Without tidying only the cell's own marks go.
        {0, 1, 1, 3, false, {}, {{0, 1}, {1, 0}, {0, 0}, {3, 3}}},
        // 6x6 top left: its rectangle is three columns by two rows.
        {2, 0, 0, 1, true, {{1, 1}, {2, 1}, {5, 0}, {0, 5}}, {{3, 1}, {1, 2}, {5, 5}}},
        // 5x5 centre: both diagonals.
        {1, 2, 2, 5, true, {{0, 0}, {4, 4}, {4, 0}, {0, 4}, {2, 0}, {0, 2}}, {{1, 0}, {3, 4}}},
    };
    for (const Case& c : cases) {
        const BoardVariant& v = boardVariant(c.boardsize);
        PencilMarks marks(v.cellCount());
        marks.fillPossible(v, std::vector<int16_t>(static_cast<std::size_t>(v.cellCount()), 0));
        const Pictures every = marks.at(0);
        marks.piecePlaced(v, cellAt(v.n, c.c, c.r), c.picture, c.tidy);
        const std::string name = "board " + std::to_string(c.boardsize) + (c.tidy ? " tidy" : " untidy");
        EXPECT_EQ(marks.at(cellAt(v.n, c.c, c.r)), 0u) << name;
        for (auto [col, row] : c.losing)
            EXPECT_EQ(marks.at(cellAt(v.n, col, row)), every & ~(Pictures{1} << c.picture))
                << name << ": column " << col + 1 << ", row " << row + 1;
        for (auto [col, row] : c.keeping)
            EXPECT_EQ(marks.at(cellAt(v.n, col, row)), every) << name << ": column " << col + 1 << ", row " << row + 1;
    }
}

// A 4x4 board in play, with its first empty cells and the solution's piece for each.
struct MarkedBoard {
    GameState game;
    std::unique_ptr<BoardPlay> play;
    std::vector<int> free;
    MarkedBoard()
    {
        game.level = 2;
        play = std::make_unique<BoardPlay>(boardVariant(0), game);
        play->load();
        for (int cell = 0; cell < 16; ++cell)
            if (!play->isGiven(cell))
                free.push_back(cell);
    }
    int pieceFor(int cell) const
    {
        return boardVariant(0).pieceFor(play->solution().grid.at(cell % 4, cell / 4), cell / 4);
    }
    int pictureFor(int cell) const { return play->solution().grid.at(cell % 4, cell / 4); }
};

TEST(PencilMarksInPlay, EachChangeIsOneStepOfUndoAndRedo)
{
    MarkedBoard b;
    const int cell = b.free[0];
    ASSERT_TRUE(b.play->toggleMark(cell, 2));
    ASSERT_TRUE(b.play->fillMarks());
    const PencilMarks filled = b.play->marks();
    ASSERT_TRUE(b.play->clearMarks());
    EXPECT_TRUE(b.play->marks().none());
    EXPECT_FALSE(b.play->clearMarks()) << "clearing no marks is no step";

    b.play->undo();
    EXPECT_EQ(b.play->marks(), filled);
    b.play->undo();
    EXPECT_EQ(b.play->marks().at(cell), pictures("2"));
    b.play->undo();
    EXPECT_TRUE(b.play->marks().none());
    EXPECT_FALSE(b.play->canUndo());
    b.play->redo();
    b.play->redo();
    EXPECT_EQ(b.play->marks(), filled);
}

TEST(PencilMarksInPlay, APlacedPieceTidiesItsMarksAndUndoBringsThemBack)
{
    for (const bool tidy : {true, false}) {
        MarkedBoard b;
        b.play->setTidyMarks(tidy);
        const int cell = b.free[0];
        const int picture = b.pictureFor(cell);
        // The picture marked in the cell, in an empty cell of its row or
        // column, and in an empty cell that shares no rule with it.
        const auto shares = [&](int k) {
            return k / 4 == cell / 4 || k % 4 == cell % 4;
        };
        int peer = -1, stranger = -1;
        for (int k : b.free) {
            const bool apart = !shares(k) && boardVariant(0).blockOf({k % 4, k / 4}) != boardVariant(0).blockOf({cell % 4, cell / 4})
                && k % 5 != 0 && k % 3 != 0;  // on neither diagonal
            if (k != cell && shares(k) && peer < 0)
                peer = k;
            if (apart && stranger < 0)
                stranger = k;
        }
        ASSERT_GE(peer, 0);
        for (int k : {cell, peer, stranger})
            if (k >= 0)
                b.play->toggleMark(k, picture);
        const PencilMarks before = b.play->marks();

        b.play->moveToCell(b.pieceFor(cell), cell);
        EXPECT_EQ(b.play->marks().at(cell), 0u) << "the cell's own marks go";
        EXPECT_EQ(b.play->marks().has(peer, picture), !tidy) << (tidy ? "tidy" : "untidy");
        if (stranger >= 0) {
            EXPECT_TRUE(b.play->marks().has(stranger, picture)) << "a cell that shares no rule keeps its mark";
        }
        b.play->undo();
        EXPECT_EQ(b.play->marks(), before) << (tidy ? "tidy" : "untidy");
        EXPECT_TRUE(b.play->isHome(b.pieceFor(cell)));
    }
}

TEST(PencilMarksInPlay, ATrayPieceLetGoOverAnEmptyCellAsAMarkGoesHome)
{
    const BoardVariant& v = boardVariant(0);
    // Let go a little off the cell's corner, and dead centre, where the
    // carried piece lies exactly on the cell.
    for (const int off : {45, 0, -45}) {
        MarkedBoard b;
        const int cell = b.free[0];
        const int piece = b.pieceFor(cell);
        const TwipPoint home = b.play->piecePosition(piece);
        const TwipRect target = v.cellRect(cell);
        b.play->press(piece);
        b.play->drag(piece,
                     {target.left - home.x + off + v.cellSize / 2, target.top - home.y + off + v.cellSize / 2}, true);
        PlayEffects fx;
        EXPECT_EQ(b.play->releaseAsMark(piece, fx), cell) << "off " << off;
        EXPECT_EQ(b.play->piecePosition(piece), home) << "off " << off;
        EXPECT_TRUE(b.play->marks().has(cell, v.pictureOf(piece))) << "off " << off;
        b.play->undo();
        EXPECT_TRUE(b.play->marks().none()) << "the mark is one step of undo; the piece never left home";
        EXPECT_EQ(b.play->piecePosition(piece), home);
    }
    MarkedBoard b;
    const int cell = b.free[0];
    const int piece = b.pieceFor(cell);
    const TwipRect target = v.cellRect(cell);
    PlayEffects fx;

    // Once in the grid, a piece let go elsewhere is dropped as ever.
    b.play->moveToCell(piece, cell);
    b.play->press(piece);
    EXPECT_EQ(b.play->releaseAsMark(piece, fx), std::nullopt);
    EXPECT_EQ(b.play->piecePosition(piece), target.topLeft());
}

TEST(PencilMarksInPlay, AFilledCellTakesNoMarkAndANewLayoutClearsThem)
{
    MarkedBoard b;
    const int given = [&] {
        for (int cell = 0; cell < 16; ++cell)
            if (b.play->isGiven(cell))
                return cell;
        return -1;
    }();
    ASSERT_GE(given, 0);
    EXPECT_FALSE(b.play->toggleMark(given, 1));
    EXPECT_TRUE(b.play->marks().none());
    for (const BoardCommand command : {BoardCommand::StartAgain, BoardCommand::NewPuzzle, BoardCommand::ShowSolution}) {
        b.play->toggleMark(b.free[0], 1);
        ASSERT_FALSE(b.play->marks().none());
        b.play->command(command);
        EXPECT_TRUE(b.play->marks().none()) << static_cast<int>(command);
        b.free.clear();
        for (int cell = 0; cell < 16; ++cell)
            if (!b.play->isGiven(cell))
                b.free.push_back(cell);
    }
}

}  // namespace
}  // namespace tessolo
