#include "board/start_keys.h"

#include "core/game_state.h"

#include <utility>

namespace tessolo {

namespace {

// The keys as a table: at(a, b) is entry N * a + b + 1, so the cell (c, r)
// reads at(c, r).
class KeyTable {
public:
    KeyTable(std::array<int16_t, kMaxN * kMaxN + 1>& keys, int n) : keys_(keys), n_(n) {}
    int16_t& at(int a, int b) { return keys_[static_cast<std::size_t>(n_ * a + b + 1)]; }

private:
    std::array<int16_t, kMaxN * kMaxN + 1>& keys_;
    int n_;
};

}  // namespace

void makeStartKeys(const BoardVariant& variant, RandomSource& random, const SolutionState& solution,
                  int level, StartKeys& keys)
{
    const int n = variant.n;
    const int cells = variant.cellCount();

    random.reseed();

    // Keys begin just above the pattern, so each step of the threshold above
    // the pattern size lets one more random cell through.
    keys.cellKeys = {};
    for (int i = 1; i <= cells; ++i)
        keys.cellKeys[static_cast<std::size_t>(i)] = static_cast<int16_t>(i + variant.patternSize);
    for (int pass = 0; pass < 100; ++pass) {
        for (int i = 1; i <= cells; ++i) {
            const int j = roundDown(random.rnd() * static_cast<float>(cells)) + 1;
            std::swap(keys.cellKeys[static_cast<std::size_t>(i)], keys.cellKeys[static_cast<std::size_t>(j)]);
        }
    }

    // The pattern cells are given at every level.
    const auto patterns = static_cast<int>(variant.givenPatterns.size());
    keys.givenPattern = patterns > 1 ? roundDown(static_cast<float>(patterns) * random.rnd()) : int16_t{0};
    for (int entry : variant.givenPatterns[static_cast<std::size_t>(keys.givenPattern)])
        keys.cellKeys[static_cast<std::size_t>(entry)] = 1;

    // Follow the solution's symmetry, so that the pattern of given cells keeps
    // its place relative to the pictures.
    KeyTable k(keys.cellKeys, n);
    if (solution.mirrored == 1) {
        for (int a = 0; a < n; ++a)
            for (int b = 0; b < n / 2; ++b)
                std::swap(k.at(a, b), k.at(a, n - 1 - b));
    }
    for (int t = quarterTurnsApplied(variant, solution); t > 0; --t) {
        const std::array<int16_t, kMaxN * kMaxN + 1> scratchKeys = keys.cellKeys;
        auto before = [&](int a, int b) { return scratchKeys[static_cast<std::size_t>(n * a + b + 1)]; };
        for (int a = 0; a < n; ++a)
            for (int b = 0; b < n; ++b)
                k.at(a, b) = before(n - 1 - b, a);
    }
    // Only the 6x6 solution ever has a column swap.
    for (int col = 0; col + 1 < n; ++col) {
        if (solution.swappedColumns[static_cast<std::size_t>(col)] != 1)
            continue;
        for (int b = 0; b < n; ++b)
            std::swap(k.at(col, b), k.at(col + 1, b));
    }

    // The start screen only ever sets levels 0..2; anything else plays as level 1.
    const int playedLevel = isLevel(level) ? level : 0;
    keys.threshold = static_cast<int16_t>(variant.thresholds[static_cast<std::size_t>(playedLevel)]);

    keys.fixed = {};
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            keys.fixed[static_cast<std::size_t>(r * n + c)] = k.at(c, r) <= keys.threshold ? 1 : 0;
}

}  // namespace tessolo
