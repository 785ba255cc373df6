#include "board/start_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace tessolo {
namespace {

std::set<int> givenCells(const BoardVariant& variant, const StartKeys& keys)
{
    std::set<int> cells;
    for (int k = 0; k < variant.cellCount(); ++k)
        if (keys.fixed[static_cast<std::size_t>(k)] == 1)
            cells.insert(k);
    return cells;
}

struct KeyCase {
    const char* name;
    int boardsize;
    int16_t mirrored;
    int16_t turnsDrawn;
    std::array<int16_t, 6> swappedColumns;
    std::set<int> given;
};

// Level 3 gives the pattern alone, so the shuffled keys do not matter and
// only the pattern and the symmetry decide the cells.
TEST(StartKeys, PatternFollowsTheSolutionsSymmetry)
{
    const KeyCase cases[] = {
        {"4x4 four key turns", 0, 0, 3, {}, {3, 4, 6, 9, 12, 14}},
        {"4x4 one key turn", 0, 0, 0, {}, {0, 5, 7, 10, 13, 15}},
        {"4x4 mirrored, four key turns", 0, 1, 3, {}, {0, 2, 5, 8, 10, 15}},
        {"6x6 no symmetry", 2, 0, 0, {}, {4, 6, 7, 11, 14, 15, 16, 19, 20, 21, 24, 28, 29, 31}},
        {"6x6 columns 0 and 1 swapped", 2, 0, 0, {1, 0, 0, 0, 0, 0},
         {4, 6, 7, 11, 14, 15, 16, 18, 20, 21, 25, 28, 29, 30}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        const BoardVariant& variant = boardVariant(c.boardsize);
        SolutionState solution;
        solution.mirrored = c.mirrored;
        solution.turnsDrawn = c.turnsDrawn;
        solution.swappedColumns = c.swappedColumns;
        ScriptedRandom random(std::deque<float>(static_cast<std::size_t>(100 * variant.cellCount()), 0.0f));
        if (variant.givenPatterns.size() > 1)
            random.push(0.0f);  // pattern 0
        StartKeys keys;
        makeStartKeys(variant, random, solution, 2, keys);
        EXPECT_EQ(givenCells(variant, keys), c.given);
        EXPECT_EQ(keys.givenPattern, 0);
        EXPECT_EQ(keys.threshold, variant.patternSize);
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_EQ(random.reseeds(), 1);
    }
}

TEST(StartKeys, PatternDrawPicksEachPattern)
{
    const struct {
        int boardsize;
        float draw;
        int16_t givenPattern;
    } cases[] = {{0, 0.4f, 1}, {0, 0.9f, 2}, {1, 0.6f, 1}};
    for (const auto& c : cases) {
        const BoardVariant& variant = boardVariant(c.boardsize);
        ScriptedRandom random(std::deque<float>(static_cast<std::size_t>(100 * variant.cellCount()), 0.0f));
        random.push(c.draw);
        SolutionState solution;
        solution.turnsDrawn = 3;
        StartKeys keys;
        makeStartKeys(variant, random, solution, 2, keys);
        EXPECT_EQ(keys.givenPattern, c.givenPattern) << c.boardsize;
        // Four turns leave the keys in place: entry e = N*c + r + 1 marks cell (c, r).
        std::set<int> want;
        for (int e : variant.givenPatterns[static_cast<std::size_t>(c.givenPattern)])
            want.insert((e - 1) % variant.n * variant.n + (e - 1) / variant.n);
        EXPECT_EQ(givenCells(variant, keys), want) << c.boardsize;
    }
}

// A shuffle that only exchanges entries 1 and 4 leaves entry i holding key
// i + 6, except entry 1 with 10 and entry 4 with 7. Pattern 0 then takes
// entries 2, 4, 7, 10, 12 and 13, so key 9 (entry 3) and key 10 (entry 1)
// are the first random keys a threshold lets through.
TEST(StartKeys, ThresholdLetsKeysUpToItselfThrough)
{
    const struct {
        int level;
        std::set<int> given;
    } cases[] = {
        {0, {0, 3, 4, 6, 8, 9, 12, 14}},  // threshold 10: entries 1 and 3 too
        {1, {3, 4, 6, 9, 12, 14}},        // threshold 8: key 8 sat on a pattern entry
        {2, {3, 4, 6, 9, 12, 14}},
    };
    const BoardVariant& variant = boardVariant(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        ScriptedRandom random;
        for (int pass = 0; pass < 100; ++pass)
            for (int i = 1; i <= 16; ++i)
                random.push((static_cast<float>(pass == 0 && i == 1 ? 4 : i) - 0.5f) / 16.0f);
        random.push(0.0f);  // pattern 0
        SolutionState solution;
        solution.turnsDrawn = 3;  // four key turns: the keys stay where they are
        StartKeys keys;
        makeStartKeys(variant, random, solution, c.level, keys);
        EXPECT_EQ(keys.cellKeys[1], 10);
        EXPECT_EQ(keys.cellKeys[3], 9);
        EXPECT_EQ(givenCells(variant, keys), c.given);
    }
}

TEST(StartKeys, RealDrawsGiveTheLevelsCounts)
{
    SystemRandom random;
    for (int size = 0; size < 3; ++size) {
        const BoardVariant& variant = boardVariant(size);
        const int p = variant.patternSize;
        for (int level = 0; level < 3; ++level) {
            SCOPED_TRACE(testing::Message() << "size " << size << " level " << level);
            const int most = variant.thresholds[static_cast<std::size_t>(level)];
            std::set<int> counts;
            for (int i = 0; i < 1500; ++i) {
                SolutionState solution;
                makeSolution(variant, random, solution);
                StartKeys keys;
                makeStartKeys(variant, random, solution, level, keys);
                const int given = static_cast<int>(givenCells(variant, keys).size());
                ASSERT_GE(given, p);
                ASSERT_LE(given, most);
                counts.insert(given);

                // The keys are the pattern's ones and distinct larger keys:
                // the shuffle and the moves only rearrange them.
                int ones = 0;
                std::set<int> others;
                for (int e = 1; e <= variant.cellCount(); ++e) {
                    const int key = keys.cellKeys[static_cast<std::size_t>(e)];
                    if (key == 1) {
                        ++ones;
                    } else {
                        ASSERT_GT(key, p);
                        ASSERT_LE(key, p + variant.cellCount());
                        others.insert(key);
                    }
                }
                ASSERT_EQ(ones, p);
                ASSERT_EQ(static_cast<int>(others.size()), variant.cellCount() - p);
            }
            if (level == 2)
                EXPECT_EQ(counts, std::set<int>{p});
            else
                EXPECT_GT(counts.size(), 1u);  // the random keys do let extra cells through
        }
    }
}

}  // namespace
}  // namespace tessolo
