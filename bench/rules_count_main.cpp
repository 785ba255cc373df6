// Counts the instructions a new puzzle's rules take, under callgrind:
// makeSolution and makeStartKeys for one board size and level,
// called many times. The generator has a fixed seed, so the count is the same
// on every run on any machine, busy or idle; only the two calls are counted.
//   valgrind --tool=callgrind --collect-atstart=no tessolo_rules_count BOARDSIZE LEVEL CALLS
// It prints the calls made and a checksum of the puzzles, so no call can be
// left out by the compiler, and the board's ceiling on the count per call.

#include "board/board_variant.h"
#include "board/solution.h"
#include "board/start_keys.h"
#include "core/game_state.h"
#include "core/random_source.h"

#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace tessolo;

// One new puzzle's rules, counted when `counted`, and a checksum of it, never counted.
std::uint32_t onePuzzle(const BoardVariant& variant, RandomSource& random, int level, bool counted)
{
    SolutionState solution;
    StartKeys keys;
    if (counted)
        CALLGRIND_TOGGLE_COLLECT;
    makeSolution(variant, random, solution);
    makeStartKeys(variant, random, solution, level, keys);
    if (counted)
        CALLGRIND_TOGGLE_COLLECT;
    std::uint32_t sum = 0;
    for (int k = 0; k < variant.cellCount(); ++k)
        sum = sum * 31u + static_cast<std::uint32_t>(solution.grid.cells[static_cast<std::size_t>(k)]) * 7u +
              static_cast<std::uint32_t>(keys.fixed[static_cast<std::size_t>(k)]);
    return sum;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s BOARDSIZE LEVEL CALLS\n", argv[0]);
        return 2;
    }
    const int boardsize = std::atoi(argv[1]);
    const int level = std::atoi(argv[2]);
    if (!isBoardSize(boardsize) || !isLevel(level)) {
        std::fprintf(stderr, "%s: BOARDSIZE is 0..%d and LEVEL 0..%d\n", argv[0], kBoardSizes - 1, kLevels - 1);
        return 2;
    }
    const int calls = std::max(1, std::atoi(argv[3]));
    const BoardVariant& variant = boardVariant(boardsize);
    SeededRandom random;
    // One call before counting, so the loader's first-call work is not counted.
    std::uint32_t checksum = onePuzzle(variant, random, level, false);
    for (int i = 0; i < calls; ++i)
        checksum ^= onePuzzle(variant, random, level, true) + static_cast<std::uint32_t>(i);
    std::printf("calls %d checksum %08x\nceiling %.2f\n", calls, checksum, variant.rulesInstructionCeiling);
    return 0;
}
