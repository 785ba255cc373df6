// The words a screen reader says for a board's pieces and empty cells, built
// from the variants' own regions and places, without a window.

#include "board/board_play.h"
#include "board/board_variant.h"
#include "design/picture_words.h"
#include "board/picture_catalogue.h"
#include "core/game_state.h"
#include "design/place_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tessolo {
namespace {

// A Cell is column first and counts from 0, while the words put the row first and count from 1:
// {2, 1} reads "Row 2, column 3". On the 4x4 board that cell is on the rising diagonal because 2 +
// 1 = 3. The 6x6 corners {0, 0} and {5, 5} expect no diagonal, only their rectangle.
TEST(PlaceNames, AnEmptyCellByItsPlaceAndRegions)
{
    const struct {
        int boardsize;
        Cell cell;
        const char* name;
    } cases[] = {
        {0, {0, 0}, "Row 1, column 1, empty, blue quarter, on a diagonal"},
        {0, {1, 0}, "Row 1, column 2, empty, blue quarter"},
        {0, {2, 1}, "Row 2, column 3, empty, turquoise quarter, on a diagonal"},
        {0, {0, 3}, "Row 4, column 1, empty, orange quarter, on a diagonal"},
        {0, {3, 2}, "Row 3, column 4, empty, green quarter"},
        {1, {2, 2}, "Row 3, column 3, empty, on both diagonals"},
        {1, {1, 0}, "Row 1, column 2, empty"},
        {1, {4, 0}, "Row 1, column 5, empty, on a diagonal"},
        {2, {0, 0}, "Row 1, column 1, empty, orange rectangle"},
        {2, {3, 2}, "Row 3, column 4, empty, red rectangle"},
        {2, {0, 4}, "Row 5, column 1, empty, pink rectangle"},
        {2, {5, 5}, "Row 6, column 6, empty, blue rectangle"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(emptyCellName(boardVariant(c.boardsize), c.cell), c.name)
            << "board " << c.boardsize << " cell " << c.cell.c << "," << c.cell.r;
}

// The order is place, picture, "given", then regions. The last case lies in no region of the 5x5
// board, so the name must end at the picture without a trailing comma.
TEST(PlaceNames, AFilledCellByItsPlaceItsPictureAndRegions)
{
    EXPECT_EQ(filledCellName(boardVariant(0), {1, 0}, "Three", false), "Row 1, column 2, Three, blue quarter");
    EXPECT_EQ(filledCellName(boardVariant(1), {2, 2}, "Yellow star", true),
              "Row 3, column 3, Yellow star, given, on both diagonals");
    EXPECT_EQ(filledCellName(boardVariant(1), {1, 0}, "Letter A", false), "Row 1, column 2, Letter A");
}

// Works from the region words of each cell: cells of one region share their words, so the number
// of different colour words must equal the number of regions.
TEST(PlaceNames, EveryQuarterAndRectangleHasAColourOfItsOwn)
{
    // board: the words every cell of one region shares; regions per board.
    const struct {
        int boardsize;
        const char* word;
        // 0 marks a board whose cells must mention neither a quarter nor a rectangle.
        std::size_t regions;
    } boards[] = {{0, " quarter", 4}, {1, " quarter", 0}, {2, " rectangle", 6}};
    for (const auto& b : boards) {
        const BoardVariant& v = boardVariant(b.boardsize);
        // Asks for a name for the colour of every shape, including those on the 5x5 board, where
        // the cell loop below has no region words to count.
        for (const RegionShape& shape : v.shapes)
            EXPECT_TRUE(colourName(shape.colour).has_value()) << "a region colour of board " << b.boardsize;
        std::set<std::string> named;
        for (int k = 0; k < v.cellCount(); ++k) {
            const std::string words = cellRegions(v, {k % v.n, k / v.n});
            const std::size_t at = words.find(b.word);
            if (b.regions == 0) {
                EXPECT_EQ(words.find("quarter"), std::string::npos) << words;
                EXPECT_EQ(words.find("rectangle"), std::string::npos) << words;
                continue;
            }
            // Has to stop the test: with npos the substr below would take the whole text and count
            // it as a colour.
            ASSERT_NE(at, std::string::npos) << "board " << b.boardsize << " cell " << k << ": " << words;
            EXPECT_EQ(words.find("coloured"), std::string::npos) << words;
            // Keeps what stands before the region word, leaving out any diagonal after it. The 16
            // cells of the 4x4 board fold into 4 entries; two quarters of the same colour would
            // leave 3.
            named.insert(words.substr(0, at));
        }
        EXPECT_EQ(named.size(), b.regions) << "board " << b.boardsize;
    }
    EXPECT_FALSE(colourName({1, 2, 3}).has_value());
}

// Each piece starts on the tray place of its own number, and three are then moved to make the
// other cases. A place counts only when the position matches it exactly.
TEST(PlaceNames, WhereAPieceLies)
{
    const BoardVariant& v = boardVariant(1);
    std::vector<TwipPoint> pieces;
    for (int k = 0; k < v.cellCount(); ++k)
        pieces.push_back(v.trayRect(k).topLeft());
    // cellRect takes a cell number, row * n + column: here 5 + 2 = 7, which must come back as the
    // Cell {2, 1}.
    pieces[3] = v.cellRect(v.n * 1 + 2).topLeft();         // row 2, column 3
    // Pieces 4 and 5 now share one point. A tray place counts only for its own piece, so piece 4
    // is loose there.
    pieces[4] = v.trayRect(5).topLeft();                   // on another piece's tray place
    pieces[6] = {v.cellRect(0).left + 15, v.cellRect(0).top};  // a pixel off a cell

    const struct {
        int k;
        PiecePlace::Kind kind;
        Cell cell;
        // Counts from 1, so piece 24 has place 25; 0 stands for a piece that is not on its tray
        // place.
        int trayPlace;
    } cases[] = {
        {0, PiecePlace::Kind::Tray, {}, 1},
        {24, PiecePlace::Kind::Tray, {}, 25},
        {3, PiecePlace::Kind::Cell, {2, 1}, 0},
        {4, PiecePlace::Kind::Loose, {}, 0},
        {6, PiecePlace::Kind::Loose, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        const PiecePlace place = piecePlace(v, pieces, c.k);
        EXPECT_EQ(place.kind, c.kind);
        // The cell has meaning only for a piece that lies in one, so it is left unchecked for the
        // other kinds.
        if (c.kind == PiecePlace::Kind::Cell) {
            EXPECT_EQ(place.cell.c, c.cell.c);
            EXPECT_EQ(place.cell.r, c.cell.r);
        }
        EXPECT_EQ(place.trayPlace, c.trayPlace);
    }
}

// A tray place is spoken as it is, 5 as "tray place 5", while a cell's column and row each gain
// one. Where the place's last value is left out, it takes its default and no digit is spoken.
TEST(PlaceNames, APieceByItsPictureAndPlace)
{
    const struct {
        PiecePlace place;
        bool given;
        const char* name;
    } cases[] = {
        {{PiecePlace::Kind::Tray, {}, 5, 2}, false, "Yellow star, digit 2, tray place 5"},
        {{PiecePlace::Kind::Tray, {}, 5}, false, "Yellow star, tray place 5"},
        {{PiecePlace::Kind::Cell, {2, 1}, 0}, true, "Yellow star in row 2, column 3, given"},
        {{PiecePlace::Kind::Cell, {0, 4}, 0}, false, "Yellow star in row 5, column 1"},
        {{PiecePlace::Kind::Loose, {}, 0}, false, "Yellow star, not in a cell"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pieceName("Yellow star", c.place, c.given), c.name);
}

// Ties the single name functions together through boardWords, in three states: just loaded, after
// a move, and after a change of pictures.
TEST(PlaceNames, EveryPieceAndCellOfABoardInPlay)
{
    GameState game;
    game.level = 2;
    BoardPlay play(boardVariant(0), game);
    play.load();
    const BoardVariant& v = play.variant();
    // Takes a piece number, not a picture number; pictureOf turns it into the picture, counted
    // from 1, that pictureName expects.
    auto nameOf = [&](int set, int piece) {
        return std::string(pictureName(pictureCatalogue(0)[static_cast<std::size_t>(set)], v.pictureOf(piece)));
    };

    // The words describe the board at the moment of the call, so they are fetched again after each
    // change below.
    BoardWords words = boardWords(play);
    ASSERT_EQ(words.pieces.size(), 16u);
    ASSERT_EQ(words.cells.size(), 16u);
    int loose = -1;
    for (int k = 0; k < 16; ++k) {
        const std::string picture = nameOf(play.pictureSet(), k);
        if (play.isLocked(k)) {
            // Where the given pieces lie depends on the puzzle, so only the parts that hold for
            // any cell are looked for.
            EXPECT_NE(words.pieces[k].find(picture + " in row "), std::string::npos) << words.pieces[k];
            EXPECT_NE(words.pieces[k].find(", given"), std::string::npos) << words.pieces[k];
        } else {
            // Pieces run in fours by digit, so k / 4 + 1 gives the digit: piece 5 reads "digit 2,
            // tray place 6".
            EXPECT_EQ(words.pieces[k], picture + ", digit " + std::to_string(k / 4 + 1) + ", tray place " +
                                           std::to_string(k + 1));
            // Ends as the last piece that is not locked; it is the one moved below.
            loose = k;
        }
    }
    for (int cell = 0; cell < 16; ++cell) {
        const std::optional<int> k = play.pieceInCell(cell);
        if (play.isGiven(cell)) {
            // Guards the dereference of k in the next statement.
            ASSERT_TRUE(k.has_value()) << cell;
            const std::string start = "Row " + std::to_string(cell / 4 + 1) + ", column " + std::to_string(cell % 4 + 1)
                                      + ", " + nameOf(play.pictureSet(), *k) + ", given, ";
            // rfind from position 0 tests only the start of the text. The regions follow, and the
            // closing comma in start is sure to be there because every 4x4 cell lies in a quarter.
            EXPECT_EQ(words.cells[cell].rfind(start, 0), 0u)
                << words.cells[cell];
        } else {
            EXPECT_EQ(words.cells[cell], emptyCellName(v, {cell % 4, cell / 4}));
        }
    }

    // A free piece put into a free cell reads there, not given; the cell reads its picture.
    ASSERT_GE(loose, 0);
    // Finds the first cell that is not given. The loop relies on such a cell existing, which the
    // check for a free piece just before it stands for.
    int free = 0;
    while (play.isGiven(free))
        ++free;
    // Piece and cell are picked without regard to the solution, because the words tell where a
    // piece lies, not whether it is right.
    play.moveToCell(loose, free);
    words = boardWords(play);
    const std::string place = "row " + std::to_string(free / 4 + 1) + ", column " + std::to_string(free % 4 + 1);
    // Full equality also proves that the digit and tray place have gone and that "given" was not
    // added.
    EXPECT_EQ(words.pieces[loose], nameOf(play.pictureSet(), loose) + " in " + place);
    // Swaps the small r for a capital, since the cell's text begins with the place while the
    // piece's text has it in the middle.
    EXPECT_EQ(words.cells[free].rfind("R" + place.substr(1) + ", " + nameOf(play.pictureSet(), loose) + ", ", 0), 0u)
        << words.cells[free];

    // Another picture set: every piece reads its picture in the new set.
    const int other = (play.pictureSet() + 1) % v.pictureSetCount;
    // The remainder wraps the last set round to set 0, so the number stays within the board's
    // sets.
    play.choosePictures(other);
    words = boardWords(play);
    // Only the start is compared, as pieces now lie both in cells and in the tray and their names
    // end differently.
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(words.pieces[k].rfind(nameOf(other, k), 0), 0u) << words.pieces[k];
}

}  // namespace
}  // namespace tessolo
