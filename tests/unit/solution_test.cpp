/*
 * Checks makeSolution from two sides: exact replays of scripted draws, and the rules that finished
 * grids must keep. For a replay, pushShuffle queues the draws of the label shuffle first and the
 * case's own draws follow, because makeSolution consumes them in that order; rowsOf then turns the
 * grid into text for comparison. Further tests feed it the largest float below one and thousands
 * of real random draws, judging the results with obeysEveryRule. That checker is itself tested
 * last on handwritten grids, since the other tests lean on its verdict.
 */
#include "board/solution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace tessolo {
namespace {

// A draw r with Int(r * n) + 1 = position.
float drawFor(int position, int n)
{
    // The half puts the draw in the middle of the position's band, so float rounding cannot tip it
    // into a neighbour. Position 3 of 4 gives 2.5 / 4 = 0.625, and Int(0.625 * 4) + 1 is 3 again.
    return (static_cast<float>(position) - 0.5f) / static_cast<float>(n);
}

// The draws of the label shuffle that leave every label where it is, except
// that the very first exchange takes position `firstSwap` instead of 1.
void pushShuffle(ScriptedRandom& random, int n, int firstSwap = 1)
{
    // The shuffle takes 100 passes of n draws, so 400, 500 or 600 come before a case's own draws.
    // Drawing position k at step k exchanges a label with itself; a firstSwap of 2 therefore
    // leaves exactly one real exchange, labels 1 and 2.
    for (int pass = 0; pass < 100; ++pass)
        for (int k = 1; k <= n; ++k)
            random.push(drawFor(pass == 0 && k == 1 ? firstSwap : k, n));
}

std::vector<std::string> rowsOf(const SolutionGrid& grid)
{
    std::vector<std::string> rows;
    for (int r = 0; r < grid.n; ++r) {
        std::string row;
        for (int c = 0; c < grid.n; ++c)
            row += static_cast<char>('0' + grid.at(c, r));
        rows.push_back(row);
    }
    return rows;
}

struct ReplayCase {
    const char* name;
    int boardsize;
    int firstSwap;               // pictureOfLabel: 1 keeps 1..N, 2 exchanges labels 1 and 2
    std::vector<float> draws;    // after the shuffle, in the order makeSolution takes them
    std::vector<std::string> rows;
    int16_t mirrored;
    int16_t turnsDrawn;
    int16_t halfTurned;
    // Entry i stands for exchanging columns i and i + 1; an empty initialiser means no exchange.
    std::array<int16_t, 6> swappedColumns;
    int reseeds;
};

TEST(MakeSolution, ReplaysScriptedDraws)
{
    // On 4x4 the last draw r gives Int(r * 4) turns, and one more is applied: 0.0 turns "1234",
    // "3412", "4321", "2143" once clockwise, while 0.9 draws 3 and four turns restore it. On 5x5
    // the first draw mirrors and the second gives Int(r * 4) + 1, so 0.5 draws 3. On 6x6 the
    // column exchanges run left to right: "245316" becomes "425316", then "452316"; the other
    // order would give "524316".
    const ReplayCase cases[] = {
        {"4x4 pattern 1, one quarter turn", 0, 1, {0.0f, 0.0f, 0.0f},
         {"2431", "1342", "4213", "3124"}, 0, 0, 0, {}, 2},
        {"4x4 four quarter turns restore the pattern", 0, 1, {0.0f, 0.0f, 0.9f},
         {"1234", "3412", "4321", "2143"}, 0, 3, 0, {}, 2},
        {"4x4 pattern 2 mirrored", 0, 1, {0.5f, 0.5f, 0.75f},
         {"4321", "1234", "3412", "2143"}, 1, 3, 0, {}, 2},
        {"4x4 relabelled", 0, 2, {0.0f, 0.0f, 0.9f},
         {"2134", "3421", "4312", "1243"}, 0, 3, 0, {}, 2},
        {"5x5 turns drawn 3: four turns, unturned", 1, 1, {0.0f, 0.5f},
         {"52413", "41352", "35241", "24135", "13524"}, 0, 3, 0, {}, 1},
        {"5x5 turns drawn 1: turned twice", 1, 1, {0.0f, 0.0f},
         {"42531", "53142", "14253", "25314", "31425"}, 0, 1, 0, {}, 1},
        {"5x5 mirror keeps the middle column", 1, 1, {0.5f, 0.5f},
         {"31425", "25314", "14253", "53142", "42531"}, 1, 3, 0, {}, 1},
        {"6x6 all draws 0", 2, 1, {0, 0, 0, 0, 0, 0, 0},
         {"245316", "361452", "432561", "516243", "124635", "653124"}, 0, 0, 0, {}, 2},
        {"6x6 columns 2 and 3 drawn 1 stay unswapped", 2, 1, {0, 0, 0, 0, 0.5f, 0, 0},
         {"245316", "361452", "432561", "516243", "124635", "653124"}, 0, 0, 0, {}, 2},
        {"6x6 swaps 0-1 then 1-2", 2, 1, {0, 0, 0.5f, 0.5f, 0, 0, 0},
         {"452316", "613452", "324561", "165243", "241635", "536124"}, 0, 0, 0, {1, 1, 0, 0, 0, 0}, 2},
        {"6x6 half turn", 2, 1, {0, 0.5f, 0, 0, 0, 0, 0},
         {"421356", "536421", "342615", "165234", "254163", "613542"}, 0, 0, 1, {}, 2},
    };
    for (const ReplayCase& c : cases) {
        SCOPED_TRACE(c.name);
        const BoardVariant& variant = boardVariant(c.boardsize);
        ScriptedRandom random;
        pushShuffle(random, variant.n, c.firstSwap);
        for (float r : c.draws)
            random.push(r);
        SolutionState state;
        makeSolution(variant, random, state);
        EXPECT_EQ(rowsOf(state.grid), c.rows);
        EXPECT_EQ(state.mirrored, c.mirrored);
        // A 6x6 board records a half turn and column exchanges, the smaller boards a count of
        // quarter turns, so each case's unused fields are not compared.
        if (c.boardsize == 2) {
            EXPECT_EQ(state.halfTurned, c.halfTurned);
            EXPECT_EQ(state.swappedColumns, c.swappedColumns);
        } else {
            EXPECT_EQ(state.turnsDrawn, c.turnsDrawn);
        }
        // Every draw taken, none more: the order of the steps is intact.
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_EQ(random.reseeds(), c.reseeds);
    }
}

TEST(MakeSolution, LargestDrawBelowOneStaysInRange)
{
    // The upper edge of the draw range: a product rounded up to n would make Int(r * n) + 1 equal
    // n + 1, one past the last position.
    const float top = std::nextafter(1.0f, 0.0f);
    // Shuffle draws plus the board's own: 400 + 3, 500 + 2 and 600 + 7.
    const int expectedDraws[] = {403, 502, 607};
    for (int size = 0; size < 3; ++size) {
        SCOPED_TRACE(size);
        const BoardVariant& variant = boardVariant(size);
        ScriptedRandom random(std::deque<float>(static_cast<std::size_t>(expectedDraws[size]), top));
        SolutionState state;
        makeSolution(variant, random, state);
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_TRUE(obeysEveryRule(variant, state.grid));
        EXPECT_EQ(state.mirrored, 1);
        if (size == 0) {
            EXPECT_EQ(state.basePattern, 2);
        }
        if (size == 2) {
            EXPECT_EQ(quarterTurnsApplied(variant, state), 2);
        } else {
            EXPECT_EQ(state.turnsDrawn, size == 0 ? 3 : 4);
        }
    }
}

TEST(MakeSolution, EveryRealSolutionObeysEveryRule)
{
    SystemRandom random;
    for (int size = 0; size < 3; ++size) {
        SCOPED_TRACE(size);
        const BoardVariant& variant = boardVariant(size);
        std::set<std::vector<int16_t>> grids;
        std::set<int> patternsDrawn, turns, swapsDrawn;
        for (int i = 0; i < 3000; ++i) {
            SolutionState state;
            makeSolution(variant, random, state);
            ASSERT_TRUE(obeysEveryRule(variant, state.grid)) << "call " << i;
            // Slot 0 stays unused because labels count from 1. With n labels and n slots, finding
            // every slot filled also proves that no picture is used twice.
            std::vector<bool> seen(static_cast<std::size_t>(variant.n + 1), false);
            for (int k = 1; k <= variant.n; ++k)
                seen[static_cast<std::size_t>(state.pictureOfLabel[static_cast<std::size_t>(k)])] = true;
            for (int k = 1; k <= variant.n; ++k)
                ASSERT_TRUE(seen[static_cast<std::size_t>(k)]) << "pictureOfLabel is no permutation";
            ASSERT_TRUE(state.mirrored == 0 || state.mirrored == 1);
            // Exchanging columns 2 and 3 would carry cells across the border between the 6x6
            // board's three-column-wide rectangles and could break their rule.
            ASSERT_EQ(state.swappedColumns[2], 0);
            patternsDrawn.insert(state.basePattern);
            turns.insert(size == 2 ? state.halfTurned : state.turnsDrawn);
            // Packs the four permitted exchanges into one number from 0 to 15, so a 6x6 run must
            // show all 16 combinations and the smaller boards just 0. Exchanges 0 and 3 alone give
            // 1 + 4 = 5.
            swapsDrawn.insert(state.swappedColumns[0] + 2 * state.swappedColumns[1] + 4 * state.swappedColumns[3] + 8 * state.swappedColumns[4]);
            grids.insert(std::vector<int16_t>(state.grid.cells.begin(),
                                              state.grid.cells.begin() + variant.cellCount()));
        }
        const std::set<int> wantTurns[] = {{0, 1, 2, 3}, {1, 2, 3, 4}, {0, 1}};
        EXPECT_EQ(turns, wantTurns[size]);
        const std::set<int> wantPatterns = size == 0 ? std::set<int>{1, 2} : std::set<int>{1};
        EXPECT_EQ(patternsDrawn, wantPatterns);
        EXPECT_EQ(swapsDrawn.size(), size == 2 ? 16u : 1u);
        // Far more than a handful of different puzzles.
        EXPECT_GT(grids.size(), 40u);
    }
}

// Each failing grid targets a particular check. The 5x5 cyclic grid has 1, 3, 5, 2, 4 on one
// diagonal but five 5s on the other, so testing a single diagonal would pass it. The 6x6 cyclic
// grid has sound rows and columns, yet its first rectangle holds 1, 2, 3 over 2, 3, 4. In the last
// grid the 0 repeats nothing, so a search for repeats alone would miss the empty cell.
TEST(ObeysEveryRule, FindsEachKindOfRepeat)
{
    // Row by row, (column, row) = text[r][c].
    const struct {
        const char* name;
        int boardsize;
        std::vector<std::string> rows;
        bool obeys;
    } cases[] = {
        {"4x4 pattern", 0, {"1234", "3412", "4321", "2143"}, true},
        {"4x4 diagonal repeat", 0, {"1423", "4132", "2341", "3214"}, false},
        {"4x4 column repeat", 0, {"1234", "3412", "4321", "4321"}, false},
        {"5x5 cyclic, other diagonal repeats", 1, {"12345", "23451", "34512", "45123", "51234"}, false},
        {"5x5 pattern", 1, {"52413", "41352", "35241", "24135", "13524"}, true},
        {"6x6 cyclic, rectangles repeat", 2,
         {"123456", "234561", "345612", "456123", "561234", "612345"}, false},
        {"6x6 empty cell", 2, {"245316", "361452", "432561", "516243", "124635", "653120"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BoardVariant& variant = boardVariant(c.boardsize);
        SolutionGrid grid;
        grid.n = variant.n;
        for (int r = 0; r < variant.n; ++r)
            for (int col = 0; col < variant.n; ++col)
                grid.at(col, r) = static_cast<int16_t>(c.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)] - '0');
        EXPECT_EQ(obeysEveryRule(variant, grid), c.obeys);
    }
}

}  // namespace
}  // namespace tessolo
