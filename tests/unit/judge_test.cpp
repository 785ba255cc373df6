/*
 * Checks the two calls that decide whether a filled board is right. holdsEveryPictureOnce looks at
 * one region of a variant's judgeRegions, and judgeGrid sums the whole list up as one optional
 * fault, empty for a correct grid. Grids are written as digits, flattened by grid() and judged
 * against boardVariant(0), (1) or (2), for 4x4, 5x5 and 6x6. The order of the region list matters:
 * when several kinds fail, the last one gives the verdict, so rows and columns win over diagonals,
 * quarters and rectangles. The last test tries every 4x4 grid whose rows are right.
 */
#include "board/judge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace tessolo {
namespace {

// Rows of digits, top row first; '0' is an empty cell.
std::vector<int16_t> grid(const std::vector<std::string>& rows)
{
    // Cells go in row by row, so the cell at row r, column c of a 4x4 grid lands at index 4 * r +
    // c. Row lengths are not checked; a short row would shift all the cells after it.
    std::vector<int16_t> placed;
    for (const std::string& row : rows)
        for (char ch : row)
            placed.push_back(static_cast<int16_t>(ch - '0'));
    return placed;
}

struct VerdictCase {
    const char* name;
    int boardsize;
    std::vector<std::string> rows;
    // nullopt stands for a correct grid, which is what judgeGrid returns when no region fails.
    std::optional<RegionFault> verdict;
};

// The grid 1423 4132 2341 3214 shows the rule: quarter 1 holds 1, 4, 4, 1 and the diagonals hold
// 1, 1, 4, 4 and 3, 3, 3, 3, while rows and columns are right. Diagonals come after quarters in
// the list, so the verdict is Diagonals.
TEST(Judge, LastFailingRegionGivesTheVerdict)
{
    const VerdictCase cases[] = {
        {"4x4 correct", 0, {"2431", "1342", "4213", "3124"}, std::nullopt},
        {"4x4 pattern 2", 0, {"1234", "4321", "2143", "3412"}, std::nullopt},
        {"4x4 columns wrong", 0, {"2134", "3412", "4321", "2143"}, RegionFault::RowOrColumn},
        {"4x4 empty cell", 0, {"1234", "3412", "4321", "2140"}, RegionFault::RowOrColumn},
        {"4x4 quarter and diagonal wrong, rows right", 0, {"1423", "4132", "2341", "3214"},
         RegionFault::Diagonals},
        {"4x4 sums right, pictures repeated", 0, {"1144", "4411", "2233", "3322"}, RegionFault::RowOrColumn},
        {"5x5 correct", 1, {"52413", "41352", "35241", "24135", "13524"}, std::nullopt},
        {"5x5 other diagonal repeats", 1, {"12345", "23451", "34512", "45123", "51234"},
         RegionFault::Diagonals},
        {"5x5 column repeats", 1, {"52413", "41352", "35241", "24135", "52413"}, RegionFault::RowOrColumn},
        {"6x6 correct", 2, {"245316", "361452", "432561", "516243", "124635", "653124"}, std::nullopt},
        {"6x6 rows and columns right, rectangle repeats", 2,
         {"123456", "234561", "345612", "456123", "561234", "612345"}, RegionFault::Rectangles},
        {"6x6 rectangle and row repeat", 2,
         {"123456", "234561", "345612", "456123", "561234", "612344"}, RegionFault::RowOrColumn},
        {"6x6 all empty", 2, {"000000", "000000", "000000", "000000", "000000", "000000"},
         RegionFault::RowOrColumn},
    };
    for (const VerdictCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int16_t> placed = grid(c.rows);
        EXPECT_EQ(judgeGrid(boardVariant(c.boardsize), placed), c.verdict);
    }
}

// Grids right in every region the board judges but one kind: each names the
// regions it fails, by their place in the board's list, and the verdict they
// give. On 4x4 a diagonal never fails alone, nor the quarters (see below); on
// 6x6 a rectangle never fails alone while the rows and columns are right.
TEST(Judge, GridsWrongInOneKindOfRegionOnly)
{
    // The 6x6 grid is the correct one from the test above with 1 and 4 exchanged in rows 1 and 4,
    // at columns 2 and 5. Both rows and both columns keep their pictures, but the top four
    // rectangles, two rows by three columns each, now repeat one.
    const struct {
        const char* name;
        int boardsize;
        std::vector<std::string> rows;
        // Places in judgeRegions, counted from 0 and ascending, because the loop below collects
        // them in list order. On 4x4 the diagonals are 4 and 5, after the quarters; reordering the
        // list changes these numbers even where the verdict stays the same.
        std::vector<std::size_t> failing;
        RegionFault verdict;
    } cases[] = {
        {"4x4 both diagonals", 0, {"1234", "3412", "2143", "4321"}, {4, 5}, RegionFault::Diagonals},
        {"5x5 main diagonal", 1, {"12345", "23514", "41253", "54132", "35421"}, {0}, RegionFault::Diagonals},
        {"5x5 other diagonal", 1, {"12345", "23451", "34512", "45123", "51234"}, {1}, RegionFault::Diagonals},
        {"6x6 four rectangles", 2, {"215346", "361452", "432561", "546213", "124635", "653124"}, {0, 1, 2, 3},
         RegionFault::Rectangles},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BoardVariant& variant = boardVariant(c.boardsize);
        const std::vector<int16_t> placed = grid(c.rows);
        std::vector<std::size_t> failing;
        for (std::size_t i = 0; i < variant.judgeRegions.size(); ++i)
            if (!holdsEveryPictureOnce(variant, variant.judgeRegions[i], placed))
                failing.push_back(i);
        EXPECT_EQ(failing, c.failing);
        EXPECT_EQ(judgeGrid(variant, placed), c.verdict);
    }
}

TEST(Judge, QuarterNeedsDistinctPictures)
{
    // Quarter 1 holds 1, 4, 4, 1: the right sum, but two pictures twice.
    const BoardVariant& variant = boardVariant(0);
    const std::vector<int16_t> placed = grid({"1423", "4132", "2341", "3214"});
    // The quarter is asked directly because judgeGrid would answer Diagonals for this grid, whose
    // diagonals fail too.
    const RuleRegion& quarter1 = variant.judgeRegions.front();
    // Stops here if the list no longer begins with a quarter, since the checks below would then
    // speak of another region.
    ASSERT_EQ(quarter1.fault, RegionFault::Quarters);
    EXPECT_FALSE(holdsEveryPictureOnce(variant, quarter1, placed));

    const std::vector<int16_t> good = grid({"1234", "3412", "4321", "2143"});
    EXPECT_TRUE(holdsEveryPictureOnce(variant, quarter1, good));
}

TEST(Judge, PictureOutsideTheSetFails)
{
    const BoardVariant& variant = boardVariant(0);
    std::vector<int16_t> placed = grid({"1234", "3412", "4321", "2143"});
    // Row 1 becomes 5, 2, 3, 4: four different numbers, yet picture 1 is missing and 5 does not
    // exist on 4x4. Looking for repeats alone would let it pass.
    placed[0] = 5;
    EXPECT_EQ(judgeGrid(variant, placed), RegionFault::RowOrColumn);
    // A grid cut short counts its missing cells as empty.
    EXPECT_EQ(judgeGrid(variant, std::span<const int16_t>(placed.data(), 8)), RegionFault::RowOrColumn);
}

// On 4x4 every grid right in rows, columns and diagonals is right in its
// quarters too, so no grid shows the quarter verdict.
TEST(Judge, NoFourByFourGridFailsOnlyItsQuarters)
{
    const BoardVariant& variant = boardVariant(0);
    std::vector<std::array<int16_t, 4>> perms;
    std::array<int16_t, 4> p{1, 2, 3, 4};
    // next_permutation returns false once it wraps round to sorted order. Starting from the sorted
    // 1, 2, 3, 4 and storing before stepping gives all 24 rows, and so 24^4 = 331776 grids below.
    do
        perms.push_back(p);
    while (std::next_permutation(p.begin(), p.end()));

    int latin = 0;
    int correct = 0;
    std::vector<int16_t> placed(16);
    for (const auto& r0 : perms)
        for (const auto& r1 : perms)
            for (const auto& r2 : perms)
                for (const auto& r3 : perms) {
                    const std::array<const std::array<int16_t, 4>*, 4> rows{&r0, &r1, &r2, &r3};
                    for (int r = 0; r < 4; ++r)
                        for (int c = 0; c < 4; ++c)
                            placed[static_cast<std::size_t>(4 * r + c)] = (*rows[static_cast<std::size_t>(r)])[static_cast<std::size_t>(c)];
                    const auto verdict = judgeGrid(variant, placed);
                    // ASSERT rather than EXPECT, so that a broken rule ends the test at the first
                    // grid instead of reporting thousands.
                    ASSERT_NE(verdict, RegionFault::Quarters);
                    // The rows are permutations and hold anyway, so among the RowOrColumn regions
                    // only a column can fail here.
                    bool columnsRight = true;
                    for (const RuleRegion& region : variant.judgeRegions)
                        if (region.fault == RegionFault::RowOrColumn)
                            columnsRight = columnsRight && holdsEveryPictureOnce(variant, region, placed);
                    latin += columnsRight ? 1 : 0;
                    correct += verdict ? 0 : 1;
                }
    // The number of 4x4 Latin squares: 24 first rows with 24 completions each. It shows that the
    // loops and the row and column regions cover what they should.
    EXPECT_EQ(latin, 576);
    // Renaming the pictures turns one correct grid into 24, so 48 means two patterns. With 1234 as
    // first row they are 1234 3412 4321 2143 and 1234 4321 2143 3412.
    EXPECT_EQ(correct, 48);
}

}  // namespace
}  // namespace tessolo
