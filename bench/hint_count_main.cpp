// Counts the instructions a hint takes, under callgrind: for puzzles of one
// board size and level, every hint from the starting position to the full
// grid (each followed at once), only the solver's call counted. The
// generator has a fixed seed, so every run counts the same.
//   valgrind --tool=callgrind --collect-atstart=no tessolo_hint_count BOARDSIZE LEVEL PUZZLES
// It prints the hints counted and a checksum of them, so no call can be left
// out by the compiler, and how many of the puzzles need a naked single (a
// cell where one picture fits) beside hidden singles.

#include "board/board_variant.h"
#include "board/hint_solver.h"
#include "board/solution.h"
#include "board/start_keys.h"
#include "core/game_state.h"
#include "core/random_source.h"

#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace tessolo;

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s BOARDSIZE LEVEL PUZZLES\n", argv[0]);
        return 2;
    }
    const int boardsize = std::atoi(argv[1]);
    const int level = std::atoi(argv[2]);
    if (!isBoardSize(boardsize) || !isLevel(level)) {
        std::fprintf(stderr, "%s: BOARDSIZE is 0..%d and LEVEL 0..%d\n", argv[0], kBoardSizes - 1, kLevels - 1);
        return 2;
    }
    const int puzzles = std::max(1, std::atoi(argv[3]));
    const BoardVariant& variant = boardVariant(boardsize);
    SeededRandom random;
    long hints = 0;
    int needNaked = 0;
    std::uint32_t checksum = 0;
    // One hint before counting, so the solver's tables, made once, are not counted.
    {
        const std::vector<int16_t> empty(static_cast<std::size_t>(variant.cellCount()), 0);
        checksum ^= static_cast<std::uint32_t>(nextDeduction(variant, empty).has_value());
    }
    for (int i = 0; i < puzzles; ++i) {
        SolutionState solution;
        StartKeys keys;
        makeSolution(variant, random, solution);
        makeStartKeys(variant, random, solution, level, keys);
        const std::vector<int16_t> answer(solution.grid.cells.begin(), solution.grid.cells.begin() + variant.cellCount());
        std::vector<int16_t> placed(answer.size(), 0);
        for (std::size_t k = 0; k < placed.size(); ++k)
            if (keys.fixed[k] == 1)
                placed[k] = answer[k];
        // Which deductions the puzzle needs, not counted.
        needNaked += deductionsNeeded(variant, placed).nakedSingles > 0;
        for (;;) {
            CALLGRIND_TOGGLE_COLLECT;
            const std::optional<Hint> hint = nextHint(variant, placed, answer);
            CALLGRIND_TOGGLE_COLLECT;
            if (!hint)
                break;
            ++hints;
            const auto k = static_cast<std::size_t>(hint->cell.r * variant.n + hint->cell.c);
            placed[k] = static_cast<int16_t>(hint->picture);
            checksum = checksum * 31u + static_cast<std::uint32_t>(k) * 7u + static_cast<std::uint32_t>(hint->kind);
        }
    }
    std::printf("hints %ld checksum %08x\n", hints, checksum);
    std::printf("puzzles %d needing-naked-singles %d\n", puzzles, needNaked);
    return hints > 0 ? 0 : 1;
}
