#pragma once
// Solution grids drawn from every grid that obeys a board's rules, not from
// the base patterns the levels use.
//
// Every grid is exactly one pair (a grid whose top row reads 1, 2, .., N; a
// renaming of the pictures): rename the pictures so the top row reads in
// order, and the renaming is the one that takes it back. The table of the
// first kind is made once per board by search over the board's own rule
// regions (BoardVariant::judgeRegions), holding each such grid once; drawing
// an entry and a renaming each uniformly then draws every grid with the same
// chance. Draws are exact: a draw of 0 <= r < 1 has 24 bits, and a number
// below m is taken from them by rejection, never by rounding.

#include "board/board_variant.h"
#include "board/solution.h"
#include "core/random_source.h"

#include <cstdint>

namespace tessolo {

// The grids of a board whose top row reads 1, 2, .., N: 2 on 4x4, 8 on 5x5,
// 39,168 on 6x6 (N! times as many grids in all). Made on first use, safely
// from any thread.
std::int64_t orderedTopRowGrids(const BoardVariant& variant);

// The `index`th of them (0 <= index < orderedTopRowGrids), in the order of
// the search.
SolutionGrid orderedTopRowGrid(const BoardVariant& variant, std::int64_t index);

// A whole number 0 <= x < m, each equally likely (m <= 2^24).
int uniformBelow(RandomSource& random, int m);

// A grid drawn with the same chance as every other grid that obeys the rules.
SolutionGrid uniformGrid(const BoardVariant& variant, RandomSource& random);

}  // namespace tessolo
