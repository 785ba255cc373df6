#pragma once
// The deductions a player can make on a board, easiest first
// (board/deduction_ladder.h walks them). A graded puzzle's grade is the
// hardest it needs.

#include <cstdint>

namespace tessolo {

enum class Deduction : std::uint8_t { HiddenSingle, NakedSingle, Pair, Triple, Confined, Fish, Trial };
inline constexpr int kDeductions = 7;

}  // namespace tessolo
