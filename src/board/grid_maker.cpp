/*
 * Lists by backtracking every rule-obeying grid whose top row reads 1..N, packs each into one
 * 64-bit number, and draws random grids from that list. The list for a board size is built on the
 * first request and kept in static storage, where the counting, unpacking and drawing functions
 * share it. uniformGrid picks an entry, unpacks it and renames its pictures at random, with
 * uniformBelow supplying each random number.
 */
#include "board/grid_maker.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <mutex>
#include <numeric>
#include <vector>

namespace tessolo {

namespace {

// A board's grids with the top row in order. Each grid is its rows 2..N, as
// the numbers of their orderings among the N! orderings of the pictures,
// written in base N!: at most 720^5 < 2^64.
struct OrderedGrids {
    // A row is stored as its index here, so packing and unpacking both depend on this order
    // staying fixed once grids are made. Slots past N hold 0.
    std::vector<std::array<int8_t, kMaxN>> orderings;  // every ordering of 1..N, in lexicographic order
    std::vector<std::uint64_t> grids;
};

struct Search {
    const BoardVariant& variant;
    OrderedGrids& made;
    std::vector<std::vector<int>> groupsAt;  // by cell: the rule regions through it
    std::vector<unsigned> used;              // by region: pictures already in it
    std::vector<int> rows;                   // the orderings chosen so far, rows 1..

    // Sets or clears the row's pictures in each region it crosses. Clearing restores the earlier
    // state exactly only because fits has shown that none of these bits was set before.
    void place(int r, const std::array<int8_t, kMaxN>& ordering, bool on)
    {
        const int n = variant.n;
        for (int c = 0; c < n; ++c)
            for (int g : groupsAt[static_cast<std::size_t>(r * n + c)]) {
                const unsigned bit = 1u << ordering[static_cast<std::size_t>(c)];
                used[static_cast<std::size_t>(g)] = on ? used[static_cast<std::size_t>(g)] | bit
                                                       : used[static_cast<std::size_t>(g)] & ~bit;
            }
    }

    // Tests the row against earlier rows only. Two cells of the row itself cannot clash, as an
    // ordering holds each picture once.
    bool fits(int r, const std::array<int8_t, kMaxN>& ordering) const
    {
        const int n = variant.n;
        for (int c = 0; c < n; ++c)
            for (int g : groupsAt[static_cast<std::size_t>(r * n + c)])
                if (used[static_cast<std::size_t>(g)] >> ordering[static_cast<std::size_t>(c)] & 1u)
                    return false;
        return true;
    }

    void fill(int r)
    {
        const int n = variant.n;
        if (r == n) {
            // The last row is packed first, so row 2 ends up as the lowest digit. On 4x4 there are
            // 24 orderings: rows {2, 5, 1} give 1, then 1 * 24 + 5 = 29, then 29 * 24 + 2 = 698.
            // The top row is not in `rows`, being the same in every grid.
            std::uint64_t code = 0;
            for (int i = static_cast<int>(rows.size()) - 1; i >= 0; --i)
                code = code * made.orderings.size() + static_cast<std::uint64_t>(rows[static_cast<std::size_t>(i)]);
            made.grids.push_back(code);
            return;
        }
        for (std::size_t o = 0; o < made.orderings.size(); ++o) {
            const std::array<int8_t, kMaxN>& ordering = made.orderings[o];
            if (!fits(r, ordering))
                continue;
            place(r, ordering, true);
            rows.push_back(static_cast<int>(o));
            fill(r + 1);
            rows.pop_back();
            place(r, ordering, false);
        }
    }
};

void makeOrderedGrids(const BoardVariant& v, OrderedGrids& made)
{
    const int n = v.n;
    std::array<int8_t, kMaxN> ordering{};
    std::iota(ordering.begin(), ordering.begin() + n, int8_t{1});
    do
        made.orderings.push_back(ordering);
    while (std::next_permutation(ordering.begin(), ordering.begin() + n));

    Search search{v, made, {}, {}, {}};
    search.groupsAt.assign(static_cast<std::size_t>(v.cellCount()), {});
    for (std::size_t g = 0; g < v.judgeRegions.size(); ++g)
        for (const Cell& cell : v.judgeRegions[g].cells)
            search.groupsAt[static_cast<std::size_t>(cell.r * n + cell.c)].push_back(static_cast<int>(g));
    search.used.assign(v.judgeRegions.size(), 0u);
    // next_permutation started from 1..N, so the first ordering is the top row in order.
    const std::array<int8_t, kMaxN>& inOrder = made.orderings.front();
    if (search.fits(0, inOrder)) {
        search.place(0, inOrder, true);
        search.fill(1);
    }
}

const OrderedGrids& orderedGrids(const BoardVariant& v)
{
    static std::array<OrderedGrids, kBoardSizes> made;
    static std::array<std::once_flag, kBoardSizes> once;
    const auto size = static_cast<std::size_t>(v.boardsize);
    // One flag per board size: threads asking for the same size wait for its table, while other
    // sizes go ahead. The table is keyed by size alone, so it takes its rules from whichever
    // variant asks first.
    std::call_once(once[size], [&] { makeOrderedGrids(v, made[size]); });
    return made[size];
}

}  // namespace

std::int64_t orderedTopRowGrids(const BoardVariant& variant)
{
    return static_cast<std::int64_t>(orderedGrids(variant).grids.size());
}

SolutionGrid orderedTopRowGrid(const BoardVariant& variant, std::int64_t index)
{
    const OrderedGrids& made = orderedGrids(variant);
    if (index < 0 || index >= static_cast<std::int64_t>(made.grids.size()))
        std::abort();
    const int n = variant.n;
    SolutionGrid grid;
    grid.n = n;
    std::uint64_t code = made.grids[static_cast<std::size_t>(index)];
    for (int r = 0; r < n; ++r) {
        std::size_t o = 0;
        if (r > 0) {
            // Reads the digits back lowest first: 698 gives 698 % 24 = 2 for row 2, then 29 % 24 =
            // 5, then 1. The top row uses no digit and keeps ordering 0.
            o = static_cast<std::size_t>(code % made.orderings.size());
            code /= made.orderings.size();
        }
        for (int c = 0; c < n; ++c)
            grid.at(c, r) = made.orderings[o][static_cast<std::size_t>(c)];
    }
    return grid;
}

int uniformBelow(RandomSource& random, int m)
{
    constexpr int kSpan = 1 << 24;
    if (m <= 0 || m > kSpan)
        std::abort();
    // The largest multiple of m within the span; draws at or above it are repeated, as they would
    // favour the low remainders. For m = 6, 2^24 % 6 is 4, so the top 4 of the 16,777,216 values
    // are refused.
    const int limit = kSpan - kSpan % m;
    for (;;) {
        const int u = static_cast<int>(random.rnd() * static_cast<float>(kSpan));
        if (u < limit)
            return u % m;
    }
}

SolutionGrid uniformGrid(const BoardVariant& variant, RandomSource& random)
{
    const int n = variant.n;
    SolutionGrid grid = orderedTopRowGrid(variant, uniformBelow(random, static_cast<int>(orderedTopRowGrids(variant))));
    // A uniform renaming, by Fisher and Yates.
    std::array<int16_t, kMaxN + 1> name{};
    std::iota(name.begin(), name.end(), int16_t{0});
    // Only slots 1..N are shuffled, hence the + 1; slot 0 keeps its 0 and so stays outside the
    // renaming.
    for (int k = n; k > 1; --k)
        std::swap(name[static_cast<std::size_t>(k)], name[static_cast<std::size_t>(uniformBelow(random, k) + 1)]);
    for (int k = 0; k < n * n; ++k)
        grid.cells[static_cast<std::size_t>(k)] = name[static_cast<std::size_t>(grid.cells[static_cast<std::size_t>(k)])];
    return grid;
}

}  // namespace tessolo
