#pragma once
// Graded puzzles: a solution grid drawn from every grid of the board
// (board/grid_maker.h), and a start that keeps taking given cells away, in
// random order, while the puzzle still has exactly one solution and the
// deductions of its grade still solve it. A start whose deductions below the
// grade also solve it is drawn again, so each puzzle needs its grade's
// hardest deduction.
//
// A board's grades are the ones measured to be reachable on it (make bench
// counts them), kept in its row of the board table and named by key; the
// design layer gives the words.

#include "board/board_variant.h"
#include "board/deduction_ladder.h"
#include "board/solution.h"
#include "core/random_source.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tessolo {

// The board's grades, easiest first (its row's grades): each puzzle of grade
// i needs a deduction harder than grade i - 1's hardest, and none harder
// than its own.
inline std::span<const Grade> boardGrades(const BoardVariant& variant) { return variant.grades; }

struct GradedStart {
    SolutionGrid solution;
    std::vector<int16_t> givens;  // by cell: the solution's picture where given, else 0
    Deduction hardest = Deduction::HiddenSingle;  // the hardest deduction the solver needed
    int draws = 0;                // starts made to reach the grade
};

// Whether the puzzle `givens` is of grade `grade` of the board: solved with
// deductions up to its hardest, and not with those of the grade below.
bool isOfGrade(const BoardVariant& variant, std::span<const int16_t> givens, int grade);

// A puzzle of the board's grade `grade` (an index into boardGrades).
GradedStart makeGradedStart(const BoardVariant& variant, RandomSource& random, int grade);

// One start, not yet graded: every given cell taken away that can be while
// the deductions up to `hardest` still solve the puzzle.
GradedStart makeStart(const BoardVariant& variant, RandomSource& random, Deduction hardest);

}  // namespace tessolo
