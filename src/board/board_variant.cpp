#include "board/board_variant.h"

#include <cstdlib>

namespace tessolo {

namespace {

std::vector<Cell> block(int c0, int r0, int cols, int rows)
{
    std::vector<Cell> cells;
    for (int r = r0; r < r0 + rows; ++r)
        for (int c = c0; c < c0 + cols; ++c)
            cells.push_back({c, r});
    return cells;
}

std::vector<Cell> mainDiagonal(int n)
{
    std::vector<Cell> cells;
    for (int i = 0; i < n; ++i)
        cells.push_back({i, i});
    return cells;
}

std::vector<Cell> otherDiagonal(int n)
{
    std::vector<Cell> cells;
    for (int i = 0; i < n; ++i)
        cells.push_back({i, n - 1 - i});
    return cells;
}

// Every column, then every row: these outrank every other region.
void addColumnsThenRows(std::vector<RuleRegion>& regions, int n)
{
    for (int c = 0; c < n; ++c)
        regions.push_back({RegionFault::RowOrColumn, block(c, 0, 1, n)});
    for (int r = 0; r < n; ++r)
        regions.push_back({RegionFault::RowOrColumn, block(0, r, n, 1)});
}

std::vector<RuleRegion> judge4x4()
{
    std::vector<RuleRegion> regions{
        {RegionFault::Quarters, block(0, 0, 2, 2)},  // quarter 1, top left
        {RegionFault::Quarters, block(0, 2, 2, 2)},  // quarter 3, bottom left
        {RegionFault::Quarters, block(2, 0, 2, 2)},  // quarter 2, top right
        {RegionFault::Quarters, block(2, 2, 2, 2)},  // quarter 4, bottom right
        {RegionFault::Diagonals, mainDiagonal(4)},
        {RegionFault::Diagonals, otherDiagonal(4)},
    };
    addColumnsThenRows(regions, 4);
    return regions;
}

std::vector<RuleRegion> judge5x5()
{
    std::vector<RuleRegion> regions{
        {RegionFault::Diagonals, mainDiagonal(5)},
        {RegionFault::Diagonals, otherDiagonal(5)},
    };
    addColumnsThenRows(regions, 5);
    return regions;
}

std::vector<RuleRegion> judge6x6()
{
    std::vector<RuleRegion> regions;
    for (int r0 = 0; r0 < 6; r0 += 2)  // rectangles 1..6, ranked lowest like the quarters
        for (int c0 = 0; c0 < 6; c0 += 3)
            regions.push_back({RegionFault::Rectangles, block(c0, r0, 3, 2)});
    addColumnsThenRows(regions, 6);
    return regions;
}

const std::vector<TwipPoint> kThumbnails8{
    {240, 7080}, {1560, 7080}, {2880, 7080}, {4200, 7080},
    {240, 8400}, {1560, 8400}, {2880, 8400}, {4200, 8400},
};

std::vector<BoardVariant> makeVariants()
{
    std::vector<BoardVariant> v(3);

    v[0] = BoardVariant{
        .boardsize = 0,
        .screenName = "jigsaw",
        .n = 4,
        .cellSize = 1560,
        .cellPitch = 1800,
        .gridLeft = 5760,
        .gridTop = 4200,
        .trayRows = {{8, 240}, {8, 1920}},
        .trayLeft = 1080,
        .trayPitch = 1680,
        .shapes = {{{5640, 4080, 3615, 3615}, {0, 0, 192}},
                   {{9240, 4080, 3615, 3615}, {0, 192, 192}},
                   {{5640, 7680, 3615, 3615}, {255, 128, 0}},
                   {{9240, 7680, 3615, 3615}, {0, 192, 0}}},
        .markSize = 240,
        .markPictures = MarkPictures::ByQuarter,
        .builtInMarkColour = {0, 160, 0},
        .pictureSetCount = 8,
        .bannerInChooser = true,
        .ruleText = "Drag and drop the pictures into the grid so that all the pictures in each row are "
                    "different, all the pictures in each column are different, all the pictures in each "
                    "diagonal are different and all the pictures in each quarter are different.",
        .showSolutionTop = 4080,
        .newPuzzleTop = 4920,
        .changePicturesTop = 5760,
        .fastestTimesTop = 8880,
        .ruleLabel = {300, 6540, 4905, 4155},
        .verdictTop = 3480,
        .verdictPoints = 26.25,
        .thumbnails = kThumbnails8,
        .basePatterns = {{1, 2, 3, 4, 3, 4, 1, 2, 4, 3, 2, 1, 2, 1, 4, 3},
                         {1, 2, 3, 4, 4, 3, 2, 1, 2, 1, 4, 3, 3, 4, 1, 2}},
        .patternSize = 6,
        .givenPatterns = {{2, 4, 7, 10, 12, 13}, {1, 2, 3, 7, 10, 11}, {1, 5, 7, 8, 12, 15}},
        .thresholds = {10, 8, 6},
        .judgeRegions = judge4x4(),
    };

    v[1] = BoardVariant{
        .boardsize = 1,
        .screenName = "jigsaw5x5",
        .n = 5,
        .cellSize = 1140,
        .cellPitch = 1440,
        .gridLeft = 5760,
        .gridTop = 4200,
        .trayRows = {{11, 120}, {11, 1440}, {3, 2760}},
        .trayLeft = 360,
        .trayPitch = 1320,
        .shapes = {{{5640, 4080, 7155, 7155}, {0, 0, 192}}},
        .markSize = 240,
        .markPictures = MarkPictures::BuiltIn,
        .builtInMarkColour = {0, 0, 255},
        .pictureSetCount = 8,
        .bannerInChooser = false,
        .ruleText = "Drag and drop the pictures into the grid so that all the pictures in each row are "
                    "different, all the pictures in each column are different and all the pictures along "
                    "each diagonal are different.",
        .showSolutionTop = 4200,
        .newPuzzleTop = 5040,
        .changePicturesTop = 5880,
        .fastestTimesTop = 9120,
        .ruleLabel = {180, 6600, 5265, 3075},
        .verdictTop = 3240,
        .verdictPoints = 26.25,
        .thumbnails = kThumbnails8,
        .basePatterns = {{5, 2, 4, 1, 3, 4, 1, 3, 5, 2, 3, 5, 2, 4, 1, 2, 4, 1, 3, 5, 1, 3, 5, 2, 4}},
        .patternSize = 10,
        .givenPatterns = {{2, 5, 7, 8, 10, 12, 18, 21, 23, 24}, {1, 2, 3, 8, 12, 14, 15, 16, 22, 24}},
        .thresholds = {16, 13, 10},
        .judgeRegions = judge5x5(),
    };

    v[2] = BoardVariant{
        .boardsize = 2,
        .screenName = "jigsaw6x6",
        .n = 6,
        .cellSize = 1020,
        .cellPitch = 1200,
        .gridLeft = 5760,
        .gridTop = 4200,
        .trayRows = {{12, 120}, {12, 1320}, {12, 2520}},
        .trayLeft = 480,
        .trayPitch = 1200,
        .shapes = {{{5640, 4080, 3645, 2445}, {255, 128, 0}},
                   {{9240, 4080, 3645, 2445}, {0, 192, 192}},
                   {{5640, 6480, 3645, 2445}, {0, 192, 0}},
                   {{9240, 6480, 3645, 2445}, {192, 0, 0}},
                   {{5640, 8880, 3645, 2445}, {255, 128, 128}},
                   {{9240, 8880, 3645, 2445}, {0, 0, 192}}},
        .markSize = 150,
        .markPictures = MarkPictures::ByRectangle,
        .builtInMarkColour = {255, 140, 0},
        .pictureSetCount = 6,
        .bannerInChooser = false,
        .ruleText = "Drag and drop the pictures into the grid so that all the pictures in each row are "
                    "different, all the pictures in each column are different and all the pictures in "
                    "each of the six coloured rectangles are different.",
        .showSolutionTop = 3960,
        .newPuzzleTop = 4740,
        .changePicturesTop = 5520,
        .fastestTimesTop = 9000,
        .ruleLabel = {300, 6240, 4785, 3435},
        .verdictTop = 3525,
        .verdictPoints = 24.0,
        .thumbnails = {{240, 6840}, {1560, 6840}, {2880, 6840}, {4200, 6840}, {1560, 8160}, {2880, 8160}},
        .basePatterns = {{2, 4, 5, 3, 1, 6, 3, 6, 1, 4, 5, 2, 4, 3, 2, 5, 6, 1,
                          5, 1, 6, 2, 4, 3, 1, 2, 4, 6, 3, 5, 6, 5, 3, 1, 2, 4}},
        .patternSize = 14,
        .givenPatterns = {{2, 5, 8, 10, 12, 15, 16, 21, 22, 25, 27, 29, 32, 35}},
        .thresholds = {24, 19, 14},
        .judgeRegions = judge6x6(),
    };
    return v;
}

}  // namespace

TwipRect BoardVariant::cellRect(int k) const
{
    const int r = k / n;
    const int c = k % n;
    return {gridLeft + cellPitch * c, gridTop + cellPitch * r, cellSize, cellSize};
}

TwipRect BoardVariant::trayRect(int piece) const
{
    int first = 0;
    for (const TrayRow& row : trayRows) {
        if (piece < first + row.count)
            return {trayLeft + trayPitch * (piece - first), row.top, cellSize, cellSize};
        first += row.count;
    }
    std::abort();  // no such piece: a fault of the caller
}

std::string BoardVariant::markFile(Cell cell) const
{
    switch (markPictures) {
    case MarkPictures::ByQuarter: {
        const int q = (cell.r < 2 ? 1 : 3) + (cell.c < 2 ? 0 : 1);
        return "Images\\corner" + std::to_string(q) + ".jpg";
    }
    case MarkPictures::ByRectangle: {
        const int rect = (cell.r / 2) * 2 + (cell.c < 3 ? 1 : 2);
        return "Images\\corner6x6" + std::to_string(rect) + ".jpg";
    }
    case MarkPictures::BuiltIn:
        break;
    }
    return {};
}

const BoardVariant& boardVariant(int boardsize)
{
    static const std::vector<BoardVariant> variants = makeVariants();
    if (boardsize < 0 || boardsize > 2)
        std::abort();
    return variants[static_cast<std::size_t>(boardsize)];
}

Rgb levelColour(int level)
{
    static constexpr std::array<Rgb, 3> colours{{{0, 0, 255}, {255, 0, 255}, {255, 0, 0}}};
    return colours[static_cast<std::size_t>(level < 0 || level > 2 ? 0 : level)];
}

}  // namespace tessolo
