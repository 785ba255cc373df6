/*
 * Builds the table of the three boards on the first call of boardVariant and answers questions
 * about cells, tray places, marks and regions from it. makeVariants writes each board's own data,
 * with its rule regions built by the judge functions; derive then works out the blocks, their
 * shapes and the shared columns from those regions. The order of the regions matters twice: it
 * ranks the verdicts, and blocks are renumbered from it by position. Once made, the table is
 * constant, so references and region pointers into it stay good.
 */
#include "board/board_variant.h"

#include "board/picture_catalogue.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace tessolo {

namespace {

// Cells run row by row from the top left one, so one column is block(c, 0, 1, n) and one row
// block(0, r, n, 1).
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

// Runs from the bottom left cell up to the top right one: on 4x4 (0,3), (1,2), (2,1), (3,0).
// inReadingOrder turns that round for a player.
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

// The last failing region gives the verdict, so a grid with a bad quarter and a bad diagonal is
// reported for the diagonal. The quarters stand column by column here, which is not their
// numbering; blocksByNumber sorts that out.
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
    // Each rectangle is 3 columns wide and 2 rows high, so the steps are 2 down and 3 across.
    for (int r0 = 0; r0 < 6; r0 += 2)  // rectangles 1..6, ranked lowest like the quarters
        for (int c0 = 0; c0 < 6; c0 += 3)
            regions.push_back({RegionFault::Rectangles, block(c0, r0, 3, 2)});
    addColumnsThenRows(regions, 6);
    return regions;
}

// The blocks among the judge's regions, in their numbering: the reading
// order of their first cells.
std::vector<const RuleRegion*> blocksByNumber(const BoardVariant& v)
{
    // The pointers lead into v.judgeRegions, so they hold only while that vector is neither
    // changed nor moved.
    std::vector<const RuleRegion*> blocks;
    for (const RuleRegion& region : v.judgeRegions)
        if (isBlock(region.fault))
            blocks.push_back(&region);
    // A block's key is its lowest cell number. The 4x4 quarters come from the judge with keys 0,
    // 8, 2 and 10 and are sorted to 0, 2, 8, 10: top left, top right, bottom left, bottom right.
    auto first = [n = v.n](const RuleRegion* region) {
        int k = n * n;
        for (const Cell& cell : region->cells)
            k = std::min(k, cell.r * n + cell.c);
        return k;
    };
    std::stable_sort(blocks.begin(), blocks.end(),
                     [&](const RuleRegion* a, const RuleRegion* b) { return first(a) < first(b); });
    return blocks;
}

// The rectangle behind a group of cells, reaching a little beyond them.
TwipRect shapeAround(const BoardVariant& v, const std::vector<Cell>& cells)
{
    // The bounds start outside the board so that the first cell replaces them all. The group must
    // not be empty, or the width and height would come out negative.
    int c0 = v.n, c1 = -1, r0 = v.n, r1 = -1;
    for (const Cell& cell : cells) {
        c0 = std::min(c0, cell.c);
        c1 = std::max(c1, cell.c);
        r0 = std::min(r0, cell.r);
        r1 = std::max(r1, cell.r);
    }
    // For the bottom right quarter of 4x4, left is 5760 + 3600 - 120 = 9240 and right is 5760 +
    // 5400 + 1560 + 135 = 12855, a width of 3615. Lead and trail together, 255, exceed the gap of
    // 240 between cells, so neighbouring quarters' shapes overlap by 15 twips.
    const int left = v.gridLeft + v.cellPitch * c0 - v.shapeLead;
    const int top = v.gridTop + v.cellPitch * r0 - v.shapeLead;
    const int right = v.gridLeft + v.cellPitch * c1 + v.cellSize + v.shapeTrail;
    const int bottom = v.gridTop + v.cellPitch * r1 + v.cellSize + v.shapeTrail;
    return {left, top, right - left, bottom - top};
}

// Whether columns c and c + 1 lie in the same blocks, so that swapping them
// keeps every block's pictures.
bool sameBlocks(const BoardVariant& v, int c)
{
    for (const RuleRegion& region : v.judgeRegions) {
        if (!isBlock(region.fault))
            continue;
        bool left = false, right = false;
        for (const Cell& cell : region.cells) {
            left = left || cell.c == c;
            right = right || cell.c == c + 1;
        }
        // A block that holds just one of the two columns parts them. With no blocks at all nothing
        // parts them, so each pair on 5x5 counts as shared; columnSwaps is what rules swaps out
        // there.
        if (left != right)
            return false;
    }
    return true;
}

// The colours of a board's regions, by their keys.
std::vector<RegionColour> coloured(std::initializer_list<std::string_view> keys)
{
    std::vector<RegionColour> colours;
    for (std::string_view key : keys)
        colours.push_back(regionColour(key));
    return colours;
}

// Fills the derived fields, and needs n, the geometry, the colours and the judge's regions set
// beforehand. A table that contradicts itself stops the program here rather than giving a wrong
// board later.
void derive(BoardVariant& v)
{
    // A board larger than the rules' fixed tables would overrun them.
    if (v.n > kMaxN)
        std::abort();
    v.pictureSetCount = pictureSetCount(v.boardsize);

    const std::vector<const RuleRegion*> blocks = blocksByNumber(v);
    // Cells in no block keep -1, which on 5x5 is all of them.
    v.cellBlocks.assign(static_cast<std::size_t>(v.cellCount()), -1);
    v.shapes.clear();
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        for (const Cell& cell : blocks[b]->cells)
            v.cellBlocks[static_cast<std::size_t>(cell.r * v.n + cell.c)] = static_cast<int>(b);
        // The colour is found by block number; at() throws if a block has none, and the count
        // check at the end catches a colour left over.
        v.shapes.push_back({shapeAround(v, blocks[b]->cells), v.regionColours.at(b).rgb});
    }
    // On 6x6 the blocks part only columns 2 and 3, so bits 0, 1, 3 and 4 are set, which is 27; on
    // 4x4 bits 0 and 2 give 5.
    v.sharedColumns = 0;
    for (int c = 0; c + 1 < v.n; ++c)
        if (sameBlocks(v, c))
            v.sharedColumns |= 1u << c;
    // A board without blocks gets one shape behind the whole grid: on 5x5 it is 7155 twips wide
    // and high.
    if (blocks.empty())
        v.shapes.push_back({shapeAround(v, block(0, 0, v.n, v.n)), v.regionColours.at(0).rgb});
    // Every block needs its colour.
    if (v.regionColours.size() != v.shapes.size())
        std::abort();
}

// Each entry's index must equal its boardsize, since boardVariant looks it up by that number. The
// tray rows must add up to one place per cell, and each given pattern lists patternSize keys.
std::vector<BoardVariant> makeVariants()
{
    std::vector<BoardVariant> v(kBoardSizes);

    // Both base patterns already meet every rule region. Columns may not swap, as that would break
    // the diagonals: with the first two columns of the first pattern exchanged, the main diagonal
    // reads 2, 3, 2, 3.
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
        .regionColours = coloured({"blue", "turquoise", "orange", "green"}),
        .shapeLead = 120,
        .shapeTrail = 135,
        .markSize = 240,
        .markPictures = MarkPictures::ByBlock,
        .markFilePrefix = "Images\\corner",
        .builtInMarkColour = {0, 160, 0},
        .bannerInChooser = true,
        .basePatterns = {{1, 2, 3, 4, 3, 4, 1, 2, 4, 3, 2, 1, 2, 1, 4, 3},
                         {1, 2, 3, 4, 4, 3, 2, 1, 2, 1, 4, 3, 3, 4, 1, 2}},
        .reseedBeforePattern = true,
        .turning = Turning::QuarterTurns,
        .columnSwaps = false,
        .patternSize = 6,
        .givenPatterns = {{2, 4, 7, 10, 12, 13}, {1, 2, 3, 7, 10, 11}, {1, 5, 7, 8, 12, 15}},
        .thresholds = {10, 8, 6},
        .judgeRegions = judge4x4(),
        // Every 4x4 start is solved by hidden singles alone: searched whole.
        .grades = {{"gentle", Deduction::HiddenSingle}},
        .rulesInstructionCeiling = 76541.74,
    };

    // Only rows, columns and diagonals are judged, and a quarter turn maps these onto each other,
    // so any number of turns keeps the base pattern valid. The tray holds 11 + 11 + 3 = 25 pieces.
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
        .regionColours = coloured({"blue"}),
        .shapeLead = 120,
        .shapeTrail = 135,
        .markSize = 240,
        .markPictures = MarkPictures::BuiltIn,
        .markFilePrefix = "",
        .builtInMarkColour = {0, 0, 255},
        .bannerInChooser = false,
        .basePatterns = {{5, 2, 4, 1, 3, 4, 1, 3, 5, 2, 3, 5, 2, 4, 1, 2, 4, 1, 3, 5, 1, 3, 5, 2, 4}},
        .reseedBeforePattern = false,
        .turning = Turning::QuarterTurnsFromOne,
        .columnSwaps = false,
        .patternSize = 10,
        .givenPatterns = {{2, 5, 7, 8, 10, 12, 18, 21, 23, 24}, {1, 2, 3, 8, 12, 14, 15, 16, 22, 24}},
        .thresholds = {16, 13, 10},
        .judgeRegions = judge5x5(),
        // Searched whole, 5x5 starts need naked singles, fish and trials,
        // and some pairs; none a confined picture.
        .grades = {{"gentle", Deduction::HiddenSingle},
                   {"tricky", Deduction::Pair},
                   {"fiendish", Deduction::Fish},
                   {"diabolical", Deduction::Trial}},
        .rulesInstructionCeiling = 114481.60,
    };

    // A quarter turn would stand the 3 by 2 rectangles on end and break their rule, so only a half
    // turn is drawn. With no diagonals judged, columns inside one rectangle can swap freely.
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
        .regionColours = coloured({"orange", "turquoise", "green", "red", "pink", "blue"}),
        .shapeLead = 120,
        .shapeTrail = 105,
        .markSize = 150,
        .markPictures = MarkPictures::ByBlock,
        .markFilePrefix = "Images\\corner6x6",
        .builtInMarkColour = {255, 140, 0},
        .bannerInChooser = false,
        .basePatterns = {{2, 4, 5, 3, 1, 6, 3, 6, 1, 4, 5, 2, 4, 3, 2, 5, 6, 1,
                          5, 1, 6, 2, 4, 3, 1, 2, 4, 6, 3, 5, 6, 5, 3, 1, 2, 4}},
        .reseedBeforePattern = true,
        .turning = Turning::HalfTurn,
        .columnSwaps = true,
        .patternSize = 14,
        .givenPatterns = {{2, 5, 8, 10, 12, 15, 16, 21, 22, 25, 27, 29, 32, 35}},
        .thresholds = {24, 19, 14},
        .judgeRegions = judge6x6(),
        // Sampled: few 6x6 starts need more than singles short of a trial, so
        // pairs, triples, confined pictures and fish make one grade.
        .grades = {{"gentle", Deduction::HiddenSingle},
                   {"tricky", Deduction::Fish},
                   {"fiendish", Deduction::Trial}},
        .rulesInstructionCeiling = 158613.25,
    };
    // Each assignment above sets the derived fields back to their defaults, so derive has to come
    // after it.
    for (BoardVariant& variant : v)
        derive(variant);
    return v;
}

}  // namespace

TwipRect BoardVariant::cellRect(int k) const
{
    const int r = k / n;
    const int c = k % n;
    return {gridLeft + cellPitch * c, gridTop + cellPitch * r, cellSize, cellSize};
}

// Walks down the rows, first being the number of the row's first piece. Piece 10 on 4x4 passes the
// 8 of the top row and is third in the next: left 1080 + 1680 * 2 = 4440, top 1920.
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

// The mark is flush with the cell's top and right edges: for cell 5 on 4x4, left is 7560 + 1560 -
// 240 = 8880 and top 6000.
TwipRect BoardVariant::markRect(int k) const
{
    const TwipRect cell = cellRect(k);
    return {cell.left + cellSize - markSize, cell.top, markSize, markSize};
}

std::string BoardVariant::markFile(Cell cell) const
{
    // This has to come before blockOf, whose -1 on a board without blocks would make a file
    // numbered 0.
    if (markPictures == MarkPictures::BuiltIn)
        return {};
    // Files count from 1: cell (4, 3) on 6x6 lies in block 3, so its file is
    // "Images\corner6x64.jpg".
    return std::string(markFilePrefix) + std::to_string(blockOf(cell) + 1) + ".jpg";
}

// Null for a cell in no block and on no diagonal, such as (1, 0) on 5x5, so callers must check.
const RuleRegion* regionToRead(const BoardVariant& variant, Cell cell)
{
    const std::vector<const RuleRegion*> regions = regionsToRead(variant, cell);
    return regions.empty() ? nullptr : regions.front();
}

std::vector<const RuleRegion*> regionsToRead(const BoardVariant& variant, Cell cell)
{
    // Two lists put the block first wherever the judge ranks it. Cell (0, 3) on 4x4 gives its
    // quarter, then the other diagonal; the centre of 5x5 gives both diagonals, the main one
    // first.
    std::vector<const RuleRegion*> blocks, diagonals;
    for (const RuleRegion& region : variant.judgeRegions) {
        if (region.fault == RegionFault::RowOrColumn)
            continue;
        const bool holds = std::any_of(region.cells.begin(), region.cells.end(),
                                       [cell](Cell c) { return c.c == cell.c && c.r == cell.r; });
        if (holds)
            (region.fault == RegionFault::Diagonals ? diagonals : blocks).push_back(&region);
    }
    blocks.insert(blocks.end(), diagonals.begin(), diagonals.end());
    return blocks;
}

// Works on its own copy, so the region's order in the table is untouched.
std::vector<Cell> inReadingOrder(std::vector<Cell> cells)
{
    std::stable_sort(cells.begin(), cells.end(),
                     [](Cell a, Cell b) { return a.r != b.r ? a.r < b.r : a.c < b.c; });
    return cells;
}

const BoardVariant& boardVariant(int boardsize)
{
    // Made once, on the first call, and never changed, so the returned reference lasts as long as
    // the program runs.
    static const std::vector<BoardVariant> variants = makeVariants();
    if (!isBoardSize(boardsize))
        std::abort();
    return variants[static_cast<std::size_t>(boardsize)];
}

// Unlike a bad board size, a level out of range does not abort but takes the colour of level 0.
Rgb levelColour(int level)
{
    static constexpr std::array<Rgb, kLevels> colours{{{0, 0, 255}, {255, 0, 255}, {255, 0, 0}}};
    return colours[static_cast<std::size_t>(isLevel(level) ? level : 0)];
}

}  // namespace tessolo
