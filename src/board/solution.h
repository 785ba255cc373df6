#pragma once
// makeSolution: a new solution grid that obeys every rule of its size, made
// without search. A base pattern that already obeys the rules is relabelled
// with a random permutation and then mirrored, turned and (6x6) has
// neighbouring columns swapped; the symmetry used is recorded because the
// starting keys must follow it.

#include "board/board_variant.h"
#include "core/random_source.h"

#include <array>
#include <cstdint>

namespace tessolo {

// An N x N table of picture numbers 1..N addressed (column c, row r).
struct SolutionGrid {
    int n = 0;
    std::array<int16_t, kMaxN * kMaxN> cells{};
    int16_t& at(int c, int r) { return cells[static_cast<std::size_t>(r * n + c)]; }
    int16_t at(int c, int r) const { return cells[static_cast<std::size_t>(r * n + c)]; }
    friend bool operator==(const SolutionGrid&, const SolutionGrid&) = default;
};

// The board fields that makeSolution writes and makeStartKeys reads.
struct SolutionState {
    SolutionGrid grid;
    std::array<int16_t, kMaxN + 1> pictureOfLabel{};  // the picture each base pattern label 1..N became
    int16_t basePattern = 0;                          // which of the board's base patterns, from 1 (4x4: 1 or 2)
    int16_t mirrored = 0;                             // 1 when the grid was mirrored
    int16_t turnsDrawn = 0;                           // 4x4, 5x5: the grid turned turnsDrawn + 1 quarter turns
    int16_t halfTurned = 0;                           // 6x6: 1 when the grid turned half round
    std::array<int16_t, kMaxN> swappedColumns{};      // 6x6: 1 where columns k, k + 1 swapped; entry 2 (between blocks) stays 0
};

void makeSolution(const BoardVariant& variant, RandomSource& random, SolutionState& state);

// Quarter turns clockwise that makeSolution gave the grid: turnsDrawn + 1 on 4x4 and
// 5x5, two for a 6x6 half turn. The starting keys turn back by as many.
int quarterTurnsApplied(const BoardVariant& variant, const SolutionState& state);

// Whether every row, column and rule region of the size holds each picture once.
bool obeysEveryRule(const BoardVariant& variant, const SolutionGrid& grid);

}  // namespace tessolo
