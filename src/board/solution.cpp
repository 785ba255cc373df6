#include "board/solution.h"

#include "board/judge.h"

#include <cstdlib>
#include <utility>

namespace tessolo {

namespace {

// How each size turns its solution. These differ in ways that are no part of
// the board's geometry, so they sit here beside the only code that uses them.
enum class Turning : std::uint8_t {
    QuarterTurns,         // turns = Int(4 Rnd), 1..4 quarter turns
    QuarterTurnsFromOne,  // turns = Int(4 Rnd) + 1, 2..5 quarter turns
    HalfTurn,             // halfturn = Int(2 Rnd): none or a half turn
};

struct SymmetryRule {
    bool reseedBeforePattern;  // 4x4 and 6x6 reseed before the base pattern, 5x5 does not
    Turning turning;
    bool columnSwaps;          // 6x6: neighbouring columns inside a block of three
};

const SymmetryRule& symmetryRule(const BoardVariant& variant)
{
    static constexpr SymmetryRule rules[3] = {
        {true, Turning::QuarterTurns, false},
        {false, Turning::QuarterTurnsFromOne, false},
        {true, Turning::HalfTurn, true},
    };
    if (variant.boardsize < 0 || variant.boardsize > 2)
        std::abort();
    return rules[variant.boardsize];
}

// Int(Rnd * n) + 1: a label position 1..n.
int drawPosition(RandomSource& random, int n)
{
    return vbInt(random.rnd() * static_cast<float>(n)) + 1;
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

void setsolution(const BoardVariant& variant, RandomSource& random, SolutionState& state)
{
    const int n = variant.n;
    const SymmetryRule& rule = symmetryRule(variant);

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
    state.relabel = labels;

    if (rule.reseedBeforePattern)
        random.reseed();
    if (variant.basePatterns.size() > 1) {
        // Int(2 Rnd + 1) read as Int(2 Rnd) + 1: the sum rounded in single
        // precision reaches 3 for the largest draw below 1.
        const float count = static_cast<float>(variant.basePatterns.size());
        state.basepat = static_cast<int16_t>(vbInt(count * random.rnd()) + 1);
    } else {
        state.basepat = 1;
    }
    const std::vector<int>& pattern = variant.basePatterns[static_cast<std::size_t>(state.basepat - 1)];

    SolutionGrid& grid = state.grid;
    grid = SolutionGrid{};
    grid.n = n;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            grid.at(c, r) = state.relabel[static_cast<std::size_t>(pattern[static_cast<std::size_t>(r * n + c)])];

    // The mirror image: on 5x5 the middle column stays.
    state.mirrored = vbInt(2.0f * random.rnd());
    if (state.mirrored == 1) {
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n / 2; ++c)
                std::swap(grid.at(c, r), grid.at(n - 1 - c, r));
    }

    switch (rule.turning) {
    case Turning::QuarterTurns:
        state.turns = vbInt(4.0f * random.rnd());
        break;
    case Turning::QuarterTurnsFromOne:
        state.turns = static_cast<int16_t>(vbInt(4.0f * random.rnd()) + 1);
        break;
    case Turning::HalfTurn:
        state.halfturn = vbInt(2.0f * random.rnd());
        break;
    }
    for (int t = quarterTurnsApplied(variant, state); t > 0; --t)
        quarterTurn(grid);

    // Columns 2 and 3 lie in different rectangles and never swap.
    state.colswap = {};
    if (rule.columnSwaps) {
        for (int k = 0; k <= 4; ++k)
            state.colswap[static_cast<std::size_t>(k)] = vbInt(2.0f * random.rnd());
        state.colswap[2] = 0;
        for (int k = 0; k <= 4; ++k) {
            if (state.colswap[static_cast<std::size_t>(k)] != 1)
                continue;
            for (int r = 0; r < n; ++r)
                std::swap(grid.at(k, r), grid.at(k + 1, r));
        }
    }
}

int quarterTurnsApplied(const BoardVariant& variant, const SolutionState& state)
{
    if (symmetryRule(variant).turning == Turning::HalfTurn)
        return state.halfturn == 1 ? 2 : 0;
    return state.turns + 1;
}

bool obeysEveryRule(const BoardVariant& variant, const SolutionGrid& grid)
{
    // The judge's regions are every rule of the size.
    return grid.n == variant.n
           && !judgeGrid(variant, std::span<const int16_t>(grid.cells.data(),
                                                           static_cast<std::size_t>(variant.cellCount())));
}

}  // namespace tessolo
