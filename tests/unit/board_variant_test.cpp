/*
 * Checks the fixed data of the three boards, reached through boardVariant(size), against tables
 * written out by hand. The geometry tests pin cells, tray places, marks and coloured rectangles in
 * twips; the rule tests pin which cells form a region, the order the judge takes the regions in,
 * and the order a region is read aloud. Two numberings meet throughout: a flat index k and a Cell
 * of column and row, joined by k = r * n + c. The tests share no state, so each can run alone, but
 * a change to a board's layout or regions usually has to be made in several of these tables.
 */
#include "board/board_variant.h"
#include "design/screen_layout.h"
#include "board/picture_catalogue.h"

#include <gtest/gtest.h>

#include <vector>

#include <utility>

#include <string>

#include <algorithm>

namespace tessolo {
namespace {

// A flat cell index on one board and the top left corner expected for it.
struct CellCase {
    // An index, not a width: 0 is the 4x4 board, 1 the 5x5 and 2 the 6x6.
    int boardsize;
    int k;
    TwipPoint at;
};

TEST(BoardVariant, CellsLieOnTheirPitch)
{
    // Cell 0 is at 5760,4200 on each board and the pitch is 1800, 1440 or 1200 twips. On 4x4, k =
    // 6 is column 2, row 1: 5760 + 2 * 1800 = 9360 and 4200 + 1800 = 6000. The cases take column
    // and row unequal where they can, so that swapping the two would show.
    const CellCase cases[] = {
        {0, 6, {9360, 6000}},
        {1, 24, {11520, 9960}},
        {2, 13, {6960, 6600}},
    };
    for (const CellCase& c : cases)
        EXPECT_EQ(boardVariant(c.boardsize).cellRect(c.k).topLeft(), c.at) << c.boardsize << " cell " << c.k;
}

TEST(BoardVariant, TrayPlacesFollowTheRows)
{
    // Tray places are numbered from 0 with one for each cell, so 35 below is the last on 6x6.
    EXPECT_EQ(boardVariant(0).trayRect(9).topLeft(), (TwipPoint{2760, 1920}));
    EXPECT_EQ(boardVariant(1).trayRect(23).topLeft(), (TwipPoint{1680, 2760}));
    EXPECT_EQ(boardVariant(2).trayRect(35).topLeft(), (TwipPoint{13680, 2520}));
}

TEST(BoardVariant, MarkFilesFollowTheRegions)
{
    // A Cell is written column first. Column 1, row 2 on 4x4 lies in the bottom left quarter,
    // block 2, and the file number is the block plus one, hence corner3. On 6x6 the blocks are
    // three wide and two high, so column 2, row 3 is block 2 as well and ends in 3.
    EXPECT_EQ(boardVariant(0).markFile({1, 2}), "Images\\corner3.jpg");
    EXPECT_EQ(boardVariant(0).markFile({3, 0}), "Images\\corner2.jpg");
    EXPECT_EQ(boardVariant(1).markFile({3, 0}), "");
    EXPECT_EQ(boardVariant(2).markFile({2, 3}), "Images\\corner6x63.jpg");
    EXPECT_EQ(boardVariant(2).markFile({3, 1}), "Images\\corner6x62.jpg");
    EXPECT_EQ(boardVariant(2).markFile({5, 5}), "Images\\corner6x66.jpg");
}

// The coloured rectangles are drawn around the judge's blocks (the whole
// grid on 5x5); these are the places and colours the boards are designed with.
TEST(BoardVariant, RegionRectanglesFrameTheJudgesBlocks)
{
    // The outer index is the board size, the inner one the block number, running left to right and
    // then down. Neighbours overlap so that their borders meet: on 4x4 the first ends at 5640 +
    // 3615 = 9255 and the next starts at 9240; on 6x6 the overlap is 45 twips.
    const std::vector<RegionShape> expected[] = {
        {{{5640, 4080, 3615, 3615}, {0, 0, 192}},
         {{9240, 4080, 3615, 3615}, {0, 192, 192}},
         {{5640, 7680, 3615, 3615}, {255, 128, 0}},
         {{9240, 7680, 3615, 3615}, {0, 192, 0}}},
        {{{5640, 4080, 7155, 7155}, {0, 0, 192}}},
        {{{5640, 4080, 3645, 2445}, {255, 128, 0}},
         {{9240, 4080, 3645, 2445}, {0, 192, 192}},
         {{5640, 6480, 3645, 2445}, {0, 192, 0}},
         {{9240, 6480, 3645, 2445}, {192, 0, 0}},
         {{5640, 8880, 3645, 2445}, {255, 128, 128}},
         {{9240, 8880, 3645, 2445}, {0, 0, 192}}},
    };
    for (int size = 0; size < kBoardSizes; ++size) {
        const std::vector<RegionShape>& shapes = boardVariant(size).shapes;
        // Stops here on a mismatch, because the loop below uses one index for both lists.
        ASSERT_EQ(shapes.size(), expected[size].size()) << size;
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            EXPECT_EQ(shapes[i].rect, expected[size][i].rect) << size << " Shape1(" << i << ")";
            EXPECT_EQ(shapes[i].colour, expected[size][i].colour) << size << " Shape1(" << i << ")";
        }
    }
}

// Every cell of a block reads that block, and its mark takes the block's colour.
TEST(BoardVariant, EachCellLiesInTheBlockTheJudgeTests)
{
    for (int size = 0; size < kBoardSizes; ++size) {
        const BoardVariant& v = boardVariant(size);
        int blocks = 0;
        for (const RuleRegion& region : v.judgeRegions) {
            if (!isBlock(region.fault))
                continue;
            ++blocks;
            // The number comes from a cell and not from the count of regions, since the two orders
            // differ: the judge tests the bottom left quarter of 4x4 second, while its rectangle
            // is number 2, the third.
            const int block = v.blockOf(region.cells.front());
            for (const Cell& cell : region.cells) {
                EXPECT_EQ(v.blockOf(cell), block) << size << " cell " << cell.c << "," << cell.r;
                // The cell lies inside its block's rectangle.
                const TwipRect r = v.cellRect(cell.r * v.n + cell.c);
                // The block number doubles as the index into shapes; reordering the rectangles
                // without the blocks would fail here.
                const TwipRect s = v.shapes[static_cast<std::size_t>(block)].rect;
                // All four sides are strict, so the rectangle's edge shows around the cells. For
                // cell 5 on 4x4, the right side is 7560 + 1560 = 9120, short of 9255.
                EXPECT_TRUE(r.left > s.left && r.top > s.top && r.left + r.width < s.left + s.width
                            && r.top + r.height < s.top + s.height);
            }
        }
        // The 5x5 board has one rectangle around its grid but only diagonals, rows and columns to
        // judge. Its cells must therefore answer -1 and not 0, the index of that rectangle.
        if (blocks == 0) {
            for (int k = 0; k < v.cellCount(); ++k)
                EXPECT_EQ(v.blockOf({k % v.n, k / v.n}), -1);
        }
    }
}

TEST(BoardVariant, OnlyColumnsOfOneBlockMaySwap)
{
    const BoardVariant& six = boardVariant(2);
    // Entry c stands for columns c and c + 1, so six columns give five entries. Blocks are three
    // columns wide, which makes 2 and 3 the one pair that straddles two blocks.
    const bool shared[] = {true, true, false, true, true};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(six.columnsShareBlocks(c), shared[c]) << c;
}

// Every board's rule regions in the order the judge tests them: the cells of
// each (r * N + c), in reading order.
TEST(BoardVariant, EachBoardJudgesItsOwnRegions)
{
    using F = RegionFault;
    // Rows and columns carry the same fault, so only the cell lists tell them apart; on each board
    // the columns come first.
    const F col = F::RowOrColumn;
    const struct {
        int boardsize;
        std::vector<std::pair<RegionFault, const char*>> regions;
    } boards[] = {
        {0,
         {{F::Quarters, "0 1 4 5"},    {F::Quarters, "8 9 12 13"},   {F::Quarters, "2 3 6 7"},
          {F::Quarters, "10 11 14 15"}, {F::Diagonals, "0 5 10 15"}, {F::Diagonals, "3 6 9 12"},
          {col, "0 4 8 12"},           {col, "1 5 9 13"},           {col, "2 6 10 14"},
          {col, "3 7 11 15"},          {col, "0 1 2 3"},            {col, "4 5 6 7"},
          {col, "8 9 10 11"},          {col, "12 13 14 15"}}},
        {1,
         {{F::Diagonals, "0 6 12 18 24"}, {F::Diagonals, "4 8 12 16 20"}, {col, "0 5 10 15 20"},
          {col, "1 6 11 16 21"},          {col, "2 7 12 17 22"},          {col, "3 8 13 18 23"},
          {col, "4 9 14 19 24"},          {col, "0 1 2 3 4"},             {col, "5 6 7 8 9"},
          {col, "10 11 12 13 14"},        {col, "15 16 17 18 19"},        {col, "20 21 22 23 24"}}},
        {2,
         {{F::Rectangles, "0 1 2 6 7 8"},       {F::Rectangles, "3 4 5 9 10 11"},
          {F::Rectangles, "12 13 14 18 19 20"}, {F::Rectangles, "15 16 17 21 22 23"},
          {F::Rectangles, "24 25 26 30 31 32"}, {F::Rectangles, "27 28 29 33 34 35"},
          {col, "0 6 12 18 24 30"},             {col, "1 7 13 19 25 31"},
          {col, "2 8 14 20 26 32"},             {col, "3 9 15 21 27 33"},
          {col, "4 10 16 22 28 34"},            {col, "5 11 17 23 29 35"},
          {col, "0 1 2 3 4 5"},                 {col, "6 7 8 9 10 11"},
          {col, "12 13 14 15 16 17"},           {col, "18 19 20 21 22 23"},
          {col, "24 25 26 27 28 29"},           {col, "30 31 32 33 34 35"}}},
    };
    for (const auto& b : boards) {
        const BoardVariant& v = boardVariant(b.boardsize);
        // Guards the indexing of judgeRegions by the expected list's positions.
        ASSERT_EQ(v.judgeRegions.size(), b.regions.size()) << "board " << b.boardsize;
        for (std::size_t i = 0; i < b.regions.size(); ++i) {
            std::vector<int> cells;
            for (const Cell& cell : v.judgeRegions[i].cells)
                cells.push_back(cell.r * v.n + cell.c);
            // Sorting as numbers, before they become text, keeps 8 ahead of 10. It also means that
            // this test fixes the order of the regions but not that of the cells stored inside
            // one.
            std::sort(cells.begin(), cells.end());
            std::string listed;
            for (int k : cells)
                listed += (listed.empty() ? "" : " ") + std::to_string(k);
            EXPECT_EQ(v.judgeRegions[i].fault, b.regions[i].first) << "board " << b.boardsize << " region " << i;
            EXPECT_EQ(listed, b.regions[i].second) << "board " << b.boardsize << " region " << i;
        }
    }
}

TEST(BoardVariant, EveryPictureSetHasItsThumbnailPlace)
{
    const int counts[] = {8, 8, 6};
    for (int size = 0; size < kBoardSizes; ++size) {
        const BoardVariant& v = boardVariant(size);
        EXPECT_EQ(v.pictureSetCount, counts[size]);
        EXPECT_EQ(v.pictureSetCount, static_cast<int>(pictureCatalogue(size).size()));
        // The design aborts on a set without its thumbnail's place.
        EXPECT_EQ(boardLayout(size).at("Image4", v.pictureSetCount - 1).rect.width, 1080);
    }
}

TEST(BoardVariant, MarksSitOnTheTopRightCornerOfTheirCell)
{
    // The mark's right edge meets the cell's: 7560 + 1560 - 240 gives a left of 8880, and the top
    // is the cell's own. Marks are 240 twips wide on 4x4 but 150 on 6x6.
    EXPECT_EQ(boardVariant(0).markRect(5), (TwipRect{7560 + 1560 - 240, 6000, 240, 240}));
    EXPECT_EQ(boardVariant(2).markRect(35), (TwipRect{11760 + 1020 - 150, 10200, 150, 150}));
}

TEST(BoardVariant, SizesAndLevelsAreZeroToTwo)
{
    // Runs one step past each end of the valid range.
    for (int i = -1; i <= 3; ++i) {
        EXPECT_EQ(isBoardSize(i), i >= 0 && i <= 2) << i;
        EXPECT_EQ(isLevel(i), i >= 0 && i <= 2) << i;
    }
    // The highest size with the highest level must land on the last table, so kTables has to grow
    // with either range.
    EXPECT_EQ(FastestTimes::tableIndex(2, 2), FastestTimes::kTables - 1);
}

// G reads the region at the cursor, and every region reads as its name
// promises: a block row by row, a diagonal from its top end down, whichever
// end the cursor stands on.
TEST(BoardVariant, RegionsReadFromTheEndTheirNamesPromise)
{
    struct ReadCase {
        const char* what;
        int boardsize;
        Cell at;
        std::vector<std::pair<int, int>> read;  // (column, row) in the order heard
    };
    const ReadCase cases[] = {
        {"4x4 top right quarter, from its bottom right", 0, {3, 1}, {{2, 0}, {3, 0}, {2, 1}, {3, 1}}},
        {"4x4 bottom left quarter", 0, {0, 3}, {{0, 2}, {1, 2}, {0, 3}, {1, 3}}},
        {"5x5 diagonal from the top right, from its bottom left", 1, {0, 4}, {{4, 0}, {3, 1}, {2, 2}, {1, 3}, {0, 4}}},
        {"5x5 diagonal from the top right, from its top right", 1, {4, 0}, {{4, 0}, {3, 1}, {2, 2}, {1, 3}, {0, 4}}},
        {"5x5 diagonal from the top left, from its bottom right", 1, {4, 4}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {"5x5 crossing: the diagonal from the top left", 1, {2, 2}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {"6x6 last rectangle", 2, {3, 5}, {{3, 4}, {4, 4}, {5, 4}, {3, 5}, {4, 5}, {5, 5}}},
        {"6x6 middle left rectangle", 2, {0, 3}, {{0, 2}, {1, 2}, {2, 2}, {0, 3}, {1, 3}, {2, 3}}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A block wins over a diagonal: column 0, row 3 on 4x4 is on a diagonal too, yet its
        // quarter is read. Where two diagonals cross, the one from the top left is taken.
        const RuleRegion* region = regionToRead(boardVariant(c.boardsize), c.at);
        ASSERT_NE(region, nullptr);
        std::vector<std::pair<int, int>> read;
        for (const Cell& cell : inReadingOrder(region->cells))
            read.emplace_back(cell.c, cell.r);
        EXPECT_EQ(read, c.read);
    }
    // Row 0 and column 1 do hold this cell, but rows and columns are not offered for reading.
    EXPECT_EQ(regionToRead(boardVariant(1), {1, 0}), nullptr);  // on neither diagonal

    // Repeated, G reads every region the cell is in: its block, then each
    // diagonal through it, told apart here by the cell each starts from.
    const struct {
        const char* what;
        int boardsize;
        Cell at;
        std::vector<std::pair<RegionFault, std::pair<int, int>>> regions;  // (column, row) each starts at
    } everyCase[] = {
        {"4x4 corner: its quarter, then the diagonal from the top left", 0, {0, 0},
         {{RegionFault::Quarters, {0, 0}}, {RegionFault::Diagonals, {0, 0}}}},
        {"4x4 top right: its quarter, then the diagonal from the top right", 0, {3, 0},
         {{RegionFault::Quarters, {2, 0}}, {RegionFault::Diagonals, {3, 0}}}},
        {"4x4 off the diagonals: its quarter alone", 0, {1, 0}, {{RegionFault::Quarters, {0, 0}}}},
        {"5x5 centre: both diagonals", 1, {2, 2}, {{RegionFault::Diagonals, {0, 0}}, {RegionFault::Diagonals, {4, 0}}}},
        {"5x5 off the diagonals: none", 1, {1, 0}, {}},
        {"6x6: its rectangle", 2, {0, 0}, {{RegionFault::Rectangles, {0, 0}}}},
    };
    for (const auto& c : everyCase) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<RegionFault, std::pair<int, int>>> heard;
        for (const RuleRegion* region : regionsToRead(boardVariant(c.boardsize), c.at)) {
            const Cell first = inReadingOrder(region->cells).front();
            heard.push_back({region->fault, {first.c, first.r}});
        }
        // Comparing whole lists checks the order and the number of regions too, including none at
        // all.
        EXPECT_EQ(heard, c.regions);
    }

    // Every region of every board, rows and columns too: each cell is below
    // the one before, or beside it to the right.
    for (int boardsize = 0; boardsize < kBoardSizes; ++boardsize)
        for (const RuleRegion& region : boardVariant(boardsize).judgeRegions) {
            const std::vector<Cell> read = inReadingOrder(region.cells);
            // With the strict ordering checked below, an equal size means that no cell is dropped
            // or read twice.
            ASSERT_EQ(read.size(), region.cells.size());
            for (std::size_t i = 1; i < read.size(); ++i)
                EXPECT_TRUE(read[i].r > read[i - 1].r || (read[i].r == read[i - 1].r && read[i].c > read[i - 1].c))
                    << "board " << boardsize << " cell " << i;
        }
}

}  // namespace
}  // namespace tessolo
