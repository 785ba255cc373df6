#include "board/solution.h"

#include "board/judge.h"

#include <utility>

namespace tessolo {

namespace {

// A label position 1..n: the whole part of n times a draw, plus one.
int drawPosition(RandomSource& random, int n)
{
    return roundDown(random.rnd() * static_cast<float>(n)) + 1;
}

// grid(c, r) = S(r, N-1-c): the bottom-left cell goes to the top left.
void quarterTurn(SolutionGrid& grid)
{
    const SolutionGrid scratch = grid;
    const int n = grid.n;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            grid.at(c, r) = scratch.at(r, n - 1 - c);
}

}  // namespace

void makeSolution(const BoardVariant& variant, RandomSource& random, SolutionState& state)
{
    const int n = variant.n;

    random.reseed();

    // A random renaming of the pictures.
    std::array<int16_t, kMaxN + 1> labels{};
    for (int k = 1; k <= n; ++k)
        labels[k] = static_cast<int16_t>(k);
    for (int pass = 0; pass < 100; ++pass) {
        for (int k = 1; k <= n; ++k) {
            const int j = drawPosition(random, n);
            std::swap(labels[k], labels[j]);
        }
    }
    state.pictureOfLabel = labels;

    if (variant.reseedBeforePattern)
        random.reseed();
    if (variant.basePatterns.size() > 1) {
        // One of the two base patterns, drawn as the whole part of twice a
        // draw, plus one: the sum rounded in single precision reaches 3 for
        // the largest draw below 1.
        const float count = static_cast<float>(variant.basePatterns.size());
        state.basePattern = static_cast<int16_t>(roundDown(count * random.rnd()) + 1);
    } else {
        state.basePattern = 1;
    }
    const std::vector<int>& pattern = variant.basePatterns[static_cast<std::size_t>(state.basePattern - 1)];

    SolutionGrid& grid = state.grid;
    grid = SolutionGrid{};
    grid.n = n;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            grid.at(c, r) = state.pictureOfLabel[static_cast<std::size_t>(pattern[static_cast<std::size_t>(r * n + c)])];

    // The mirror image: on 5x5 the middle column stays.
    state.mirrored = roundDown(2.0f * random.rnd());
    if (state.mirrored == 1) {
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n / 2; ++c)
                std::swap(grid.at(c, r), grid.at(n - 1 - c, r));
    }

    switch (variant.turning) {
    case Turning::QuarterTurns:
        state.turnsDrawn = roundDown(4.0f * random.rnd());
        break;
    case Turning::QuarterTurnsFromOne:
        state.turnsDrawn = static_cast<int16_t>(roundDown(4.0f * random.rnd()) + 1);
        break;
    case Turning::HalfTurn:
        state.halfTurned = roundDown(2.0f * random.rnd());
        break;
    }
    for (int t = quarterTurnsApplied(variant, state); t > 0; --t)
        quarterTurn(grid);

    // Each neighbouring pair is drawn; a pair that straddles two blocks
    // (columns 2 and 3 of 6x6) is then never swapped.
    state.swappedColumns = {};
    if (variant.columnSwaps) {
        // One pass: the draws do not depend on the grid, so drawing, keeping
        // and swapping pair by pair gives the same grid as three passes.
        for (int k = 0; k + 1 < n; ++k) {
            const int drawn = roundDown(2.0f * random.rnd());
            const int swap = variant.columnsShareBlocks(k) ? drawn : 0;
            state.swappedColumns[static_cast<std::size_t>(k)] = static_cast<int16_t>(swap);
            if (swap != 1)
                continue;
            for (int r = 0; r < n; ++r)
                std::swap(grid.at(k, r), grid.at(k + 1, r));
        }
    }
}

int quarterTurnsApplied(const BoardVariant& variant, const SolutionState& state)
{
    if (variant.turning == Turning::HalfTurn)
        return state.halfTurned == 1 ? 2 : 0;
    return state.turnsDrawn + 1;
}

bool obeysEveryRule(const BoardVariant& variant, const SolutionGrid& grid)
{
    // The judge's regions are every rule of the size.
    return grid.n == variant.n
           && !judgeGrid(variant, std::span<const int16_t>(grid.cells.data(),
                                                           static_cast<std::size_t>(variant.cellCount())));
}

}  // namespace tessolo
