#include "board/board_variant.h"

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

}  // namespace
}  // namespace tessolo
