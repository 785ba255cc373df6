#pragma once
// The starting keys: which cells of a new puzzle are given. Every cell
// gets a key; a fixed pattern of cells gets the key 1, the others distinct
// larger keys in random order, moved to follow the solution's symmetry; a
// cell is given when its key does not exceed the level's threshold.

#include "board/board_variant.h"
#include "board/solution.h"
#include "core/random_source.h"

#include <array>
#include <cstdint>

namespace tessolo {

struct StartKeys {
    // Each cell's key, entries 1..N*N: the cell (c, r) holds entry N * c + r + 1.
    std::array<int16_t, kMaxN * kMaxN + 1> cellKeys{};
    int16_t givenPattern = 0;  // which of the board's patterns of given cells, from 0
    int16_t threshold = 0;
    // 1 when the cell (c, r) is given, indexed r * N + c like the cells.
    std::array<int16_t, kMaxN * kMaxN> fixed{};
};

// Draws the keys for `level` (0..2) after `solution` was made by makeSolution.
void makeStartKeys(const BoardVariant& variant, RandomSource& random, const SolutionState& solution,
                   int level, StartKeys& keys);

}  // namespace tessolo
