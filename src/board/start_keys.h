#pragma once
// The key part of setstart: which cells of a new puzzle are given. Every cell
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
    std::array<int16_t, kMaxN * kMaxN + 1> givenkey{};  // entries 1..N*N; K(a, b) is entry N*a + b + 1
    int16_t givenpat = 0;
    int16_t threshold = 0;
    // 1 when the cell (c, r) is given, indexed r * N + c like the cells.
    std::array<int16_t, kMaxN * kMaxN> fixed{};
};

// Draws the keys for `level` (0..2) after `solution` was made by setsolution.
void setstartKeys(const BoardVariant& variant, RandomSource& random, const SolutionState& solution,
                  int level, StartKeys& keys);

}  // namespace tessolo
