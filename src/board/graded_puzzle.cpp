/*
 * Builds puzzles by taking givens away from a full random grid and judges them by the deductions
 * they need. makeGradedStart calls makeStart with the grade's own limit, then tries the result
 * with the limit of the grade below; if that solves it too, the start is dropped and a new grid
 * drawn.
 */
#include "board/graded_puzzle.h"

#include "board/grid_maker.h"

#include <array>
#include <cstdlib>
#include <numeric>

namespace tessolo {

bool isOfGrade(const BoardVariant& variant, std::span<const int16_t> givens, int grade)
{
    const std::span<const Grade> grades = boardGrades(variant);
    if (grade < 0 || grade >= static_cast<int>(grades.size()))
        return false;
    if (!gradePuzzle(variant, givens, grades[static_cast<std::size_t>(grade)].hardest).solved)
        return false;
    // Grade 0 has no grade below it, so being solved is enough; grade 2 must also stay unsolved at
    // grade 1's limit.
    return grade == 0 || !gradePuzzle(variant, givens, grades[static_cast<std::size_t>(grade - 1)].hardest).solved;
}

GradedStart makeStart(const BoardVariant& variant, RandomSource& random, Deduction hardest)
{
    GradedStart start;
    start.solution = uniformGrid(variant, random);
    const int count = variant.cellCount();
    start.givens.assign(start.solution.cells.begin(), start.solution.cells.begin() + count);
    std::array<int, kMaxN * kMaxN> order{};
    std::iota(order.begin(), order.begin() + count, 0);
    for (int k = count; k > 1; --k)
        std::swap(order[static_cast<std::size_t>(k - 1)], order[static_cast<std::size_t>(uniformBelow(random, k))]);
    // Solved by sound deductions alone means exactly one solution.
    for (int i = 0; i < count; ++i) {
        const auto k = static_cast<std::size_t>(order[static_cast<std::size_t>(i)]);
        // Each cell is tried once, and its given goes back if the puzzle fails without it, so
        // later cells are tested against all removals kept so far.
        const int16_t kept = start.givens[k];
        start.givens[k] = 0;
        if (!solvesGridStart(variant, start.givens, hardest, static_cast<int>(k)))
            start.givens[k] = kept;
    }
    start.hardest = gradePuzzle(variant, start.givens, hardest).hardest;
    start.draws = 1;
    return start;
}

GradedStart makeGradedStart(const BoardVariant& variant, RandomSource& random, int grade)
{
    const std::span<const Grade> grades = boardGrades(variant);
    if (grade < 0 || grade >= static_cast<int>(grades.size()))
        std::abort();
    // No cap on the draws: a grade listed for a board must be reachable there, or this never
    // returns.
    for (int draws = 1;; ++draws) {
        GradedStart start = makeStart(variant, random, grades[static_cast<std::size_t>(grade)].hardest);
        if (grade == 0 || !gradePuzzle(variant, start.givens, grades[static_cast<std::size_t>(grade - 1)].hardest).solved) {
            start.draws = draws;
            return start;
        }
    }
}

}  // namespace tessolo
