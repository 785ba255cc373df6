#include "board/board_variant.h"
#include "design/screen_layout.h"
#include "board/picture_catalogue.h"

#include <gtest/gtest.h>

namespace tessolo {
namespace {

struct CellCase {
    int boardsize;
    int k;
    TwipPoint at;
};

TEST(BoardVariant, CellsLieOnTheirPitch)
{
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
    EXPECT_EQ(boardVariant(0).trayRect(9).topLeft(), (TwipPoint{2760, 1920}));
    EXPECT_EQ(boardVariant(1).trayRect(23).topLeft(), (TwipPoint{1680, 2760}));
    EXPECT_EQ(boardVariant(2).trayRect(35).topLeft(), (TwipPoint{13680, 2520}));
}

TEST(BoardVariant, MarkFilesFollowTheRegions)
{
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
            const int block = v.blockOf(region.cells.front());
            for (const Cell& cell : region.cells) {
                EXPECT_EQ(v.blockOf(cell), block) << size << " cell " << cell.c << "," << cell.r;
                // The cell lies inside its block's rectangle.
                const TwipRect r = v.cellRect(cell.r * v.n + cell.c);
                const TwipRect s = v.shapes[static_cast<std::size_t>(block)].rect;
                EXPECT_TRUE(r.left > s.left && r.top > s.top && r.left + r.width < s.left + s.width
                            && r.top + r.height < s.top + s.height);
            }
        }
        if (blocks == 0) {
            for (int k = 0; k < v.cellCount(); ++k)
                EXPECT_EQ(v.blockOf({k % v.n, k / v.n}), -1);
        }
    }
}

TEST(BoardVariant, OnlyColumnsOfOneBlockMaySwap)
{
    const BoardVariant& six = boardVariant(2);
    const bool shared[] = {true, true, false, true, true};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(six.columnsShareBlocks(c), shared[c]) << c;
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
    EXPECT_EQ(boardVariant(0).markRect(5), (TwipRect{7560 + 1560 - 240, 6000, 240, 240}));
    EXPECT_EQ(boardVariant(2).markRect(35), (TwipRect{11760 + 1020 - 150, 10200, 150, 150}));
}

TEST(BoardVariant, SizesAndLevelsAreZeroToTwo)
{
    for (int i = -1; i <= 3; ++i) {
        EXPECT_EQ(isBoardSize(i), i >= 0 && i <= 2) << i;
        EXPECT_EQ(isLevel(i), i >= 0 && i <= 2) << i;
    }
    EXPECT_EQ(FastestTimes::tableIndex(2, 2), FastestTimes::kTables - 1);
}

}  // namespace
}  // namespace tessolo
