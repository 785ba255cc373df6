#pragma once
// setsolution: a new solution grid that obeys every rule of its size, made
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

// The board fields that setsolution writes and setstart reads.
struct SolutionState {
    SolutionGrid grid;
    std::array<int16_t, kMaxN + 1> relabel{};  // 1..N used
    int16_t basepat = 0;                       // 4x4: 1 or 2
    int16_t mirrored = 0;
    int16_t turns = 0;                         // 4x4, 5x5: turned turns + 1 times
    int16_t halfturn = 0;                      // 6x6
    std::array<int16_t, kMaxN> colswap{};      // 6x6: entries 0..4 drawn, entry 2 always 0
};

void setsolution(const BoardVariant& variant, RandomSource& random, SolutionState& state);

// Quarter turns clockwise that setsolution gave the grid: turns + 1 on 4x4 and
// 5x5, two for a 6x6 half turn. The starting keys turn back by as many.
int quarterTurnsApplied(const BoardVariant& variant, const SolutionState& state);

// Whether every row, column and rule region of the size holds each picture once.
bool obeysEveryRule(const BoardVariant& variant, const SolutionGrid& grid);

}  // namespace tessolo
