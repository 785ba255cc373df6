/*
 * Works out the next hint from the pieces on the grid, and the reasons that go with it. Both hint
 * functions look for a wrong piece first, then for a single, and fall back on the solution; the
 * ladder version also tries harder deductions in between and trims them to those the placing
 * depends on. All of them read the groups of cells from tables built once per board size, and keep
 * sets of pictures as bit masks with bit p for picture p. The caller's grid is never changed: the
 * functions that play steps forward work on their own copy.
 */
#include "board/hint_solver.h"

#include <algorithm>
#include <array>
#include <bit>

namespace tessolo {

namespace {

// The groups of a board as the solver walks them, made once per board.
struct Groups {
    // Cells and places keep the order of judgeRegions, so a group number in a hint indexes the
    // board's regions directly. Only hintOrder and the lists in `through` are sorted for the
    // reader.
    std::vector<std::vector<int>> cells;      // by group index: the cells' indices
    std::vector<std::vector<int>> through;    // by cell: the groups through it, in hint order
    std::vector<int> hintOrder;               // rows, columns, then the other regions
    std::vector<GroupPlace> places;
};

// Tells a row from a column by the second cell: if it shares the first cell's r, the region runs
// along a row. A region whose first two cells both have r = 2 becomes Row 3, as numbers are
// 1-based.
GroupPlace placeOf(const BoardVariant& v, const RuleRegion& region)
{
    const Cell first = region.cells.front();
    switch (region.fault) {
    case RegionFault::RowOrColumn: {
        const bool row = region.cells.size() > 1 && region.cells[1].r == first.r;
        return row ? GroupPlace{GroupPlace::Kind::Row, first.r + 1} : GroupPlace{GroupPlace::Kind::Column, first.c + 1};
    }
    case RegionFault::Quarters:
    case RegionFault::Rectangles:
        return {GroupPlace::Kind::Block, v.blockOf(first) + 1};
    case RegionFault::Diagonals:
        // The first cell decides: a diagonal that starts on r == c is number 1, the other number
        // 2, so a region must list an end cell first, not the centre that both may share.
        return {GroupPlace::Kind::Diagonal, first.r == first.c ? 1 : 2};
    }
    return {};
}

// Fills the entry for the board's size on the first call and returns it as it stands afterwards.
// The tables are static, so the references that callers hold stay valid.
const Groups& groupsOf(const BoardVariant& v)
{
    static std::array<Groups, kBoardSizes> made;
    static std::array<bool, kBoardSizes> ready{};
    Groups& g = made[static_cast<std::size_t>(v.boardsize)];
    if (ready[static_cast<std::size_t>(v.boardsize)])
        return g;
    const int count = static_cast<int>(v.judgeRegions.size());
    g.through.assign(static_cast<std::size_t>(v.cellCount()), {});
    for (const RuleRegion& region : v.judgeRegions) {
        std::vector<int> cells;
        for (const Cell& cell : region.cells)
            cells.push_back(cell.r * v.n + cell.c);
        g.cells.push_back(cells);
        g.places.push_back(placeOf(v, region));
    }
    // One pass per kind, so groups of the same kind keep their order from judgeRegions.
    for (GroupPlace::Kind kind : {GroupPlace::Kind::Row, GroupPlace::Kind::Column, GroupPlace::Kind::Block,
                                  GroupPlace::Kind::Diagonal})
        for (int i = 0; i < count; ++i)
            if (g.places[static_cast<std::size_t>(i)].kind == kind)
                g.hintOrder.push_back(i);
    // Walking hintOrder, not the plain indices, puts each cell's groups in hint order too. This
    // has to come after hintOrder is complete; the reasons in a hint take the first group that
    // serves, so they name rows before blocks.
    for (int i : g.hintOrder)
        for (int k : g.cells[static_cast<std::size_t>(i)])
            g.through[static_cast<std::size_t>(k)].push_back(i);
    ready[static_cast<std::size_t>(v.boardsize)] = true;
    return g;
}

// A cell past the end of the span reads as empty, so a short or empty span stands for a grid not
// yet filled in.
int at(std::span<const int16_t> placed, int k)
{
    return k < static_cast<int>(placed.size()) ? placed[static_cast<std::size_t>(k)] : 0;
}

// Bit p for each picture p the group holds.
unsigned held(const Groups& g, std::span<const int16_t> placed, int group)
{
    unsigned bits = 0;
    for (int k : g.cells[static_cast<std::size_t>(group)])
        if (const int p = at(placed, k); p > 0)
            bits |= 1u << p;
    return bits;
}

unsigned allPictures(int n)
{
    // Bits 1..n, without bit 0, as 0 means an empty cell. For n = 4: (1 << 5) - 1 = 31, less bit 0
    // gives 30.
    return ((1u << (n + 1)) - 1) & ~1u;
}

// Looks only at the groups, not at whether the cell is empty. A filled cell's own picture counts
// as taken by its groups, so the singles check for an empty cell first.
unsigned candidatesAt(const BoardVariant& v, const Groups& g, std::span<const int16_t> placed, int k)
{
    unsigned taken = 0;
    for (int group : g.through[static_cast<std::size_t>(k)])
        taken |= held(g, placed, group);
    return allPictures(v.n) & ~taken;
}

Cell cellAt(const BoardVariant& v, int k)
{
    // Column first, then row, the reverse of r * n + c: on 4x4, index 6 is column 2, row 1.
    return {k % v.n, k / v.n};
}

Hint makeHint(HintKind kind, Cell cell, int picture, int group = -1, Cell other = {})
{
    Hint hint;
    hint.kind = kind;
    hint.cell = cell;
    hint.picture = picture;
    hint.group = group;
    hint.other = other;
    return hint;
}

std::vector<int> picturesIn(unsigned bits)
{
    std::vector<int> pictures;
    // Stops once no higher bit is left, so an empty mask gives an empty list; 20 (bits 2 and 4)
    // gives {2, 4}.
    for (int p = 1; bits >> p; ++p)
        if (bits >> p & 1u)
            pictures.push_back(p);
    return pictures;
}

// Counts, for each picture a group lacks, the empty cells of the group that can take it, and
// returns the first picture with exactly one. It then gives a reason for each other empty cell.
std::optional<Hint> hiddenSingle(const BoardVariant& v, const Groups& g, std::span<const int16_t> placed)
{
    for (int group : g.hintOrder) {
        const unsigned missing = allPictures(v.n) & ~held(g, placed, group);
        for (int p : picturesIn(missing)) {
            int only = -1, places = 0;
            for (int k : g.cells[static_cast<std::size_t>(group)])
                if (at(placed, k) == 0 && (candidatesAt(v, g, placed, k) >> p & 1u)) {
                    only = k;
                    ++places;
                }
            // Zero places is skipped as well: after a mistake a picture may have nowhere to go,
            // and that is no step.
            if (places != 1)
                continue;
            Hint hint = makeHint(HintKind::HiddenSingle, cellAt(v, only), p, group);
            for (int k : g.cells[static_cast<std::size_t>(group)]) {
                if (k == only || at(placed, k) != 0)
                    continue;
                // A holder is found for each such cell: it was not counted above, so some group
                // through it has the picture. That group is not `group` itself, which lacks it.
                // One reason is enough, so the search stops at the first.
                for (int other : g.through[static_cast<std::size_t>(k)])
                    if (held(g, placed, other) >> p & 1u) {
                        hint.ruledOut.push_back({cellAt(v, k), other});
                        break;
                    }
            }
            return hint;
        }
    }
    return std::nullopt;
}

std::optional<Hint> nakedSingle(const BoardVariant& v, const Groups& g, std::span<const int16_t> placed)
{
    for (int k = 0; k < v.cellCount(); ++k) {
        if (at(placed, k) != 0)
            continue;
        const unsigned fits = candidatesAt(v, g, placed, k);
        // A cell where nothing fits has a count of 0 and is passed over too.
        if (std::popcount(fits) != 1)
            continue;
        Hint hint = makeHint(HintKind::NakedSingle, cellAt(v, k), std::countr_zero(fits));
        unsigned named = 0;
        for (int group : g.through[static_cast<std::size_t>(k)]) {
            // Names each picture once, under the first group that holds it. If the row holds 1 and
            // 2 and the column 2 and 3, the reasons are row {1, 2} and column {3}; a group that
            // adds nothing is left out.
            const unsigned fresh = held(g, placed, group) & ~named;
            if (fresh == 0)
                continue;
            named |= fresh;
            hint.reasons.push_back({group, picturesIn(fresh)});
        }
        return hint;
    }
    return std::nullopt;
}

}  // namespace

GroupPlace groupPlace(const BoardVariant& variant, int group)
{
    // The index is not range-checked, so the -1 of a hint without a group must not be passed in.
    return groupsOf(variant).places[static_cast<std::size_t>(group)];
}

unsigned candidates(const BoardVariant& variant, std::span<const int16_t> placed, Cell cell)
{
    return candidatesAt(variant, groupsOf(variant), placed, cell.r * variant.n + cell.c);
}

std::optional<Hint> nextDeduction(const BoardVariant& variant, std::span<const int16_t> placed)
{
    const Groups& g = groupsOf(variant);
    if (std::optional<Hint> hint = hiddenSingle(variant, g, placed))
        return hint;
    return nakedSingle(variant, g, placed);
}

namespace {

// A piece that repeats a picture: of the two, the one the solution does not
// have there (at least one of them, as the solution obeys the rules); else a
// piece that is not the solution's.
std::optional<Hint> wrongPiece(const BoardVariant& variant, const Groups& g, std::span<const int16_t> placed,
                               std::span<const int16_t> solution)
{
    const int count = variant.cellCount();
    auto wrong = [&](int k) { return at(placed, k) != 0 && at(placed, k) != at(solution, k); };
    // The whole grid is searched for a wrong piece that breaks a rule before any other wrong piece
    // is named. A late repeat is therefore reported ahead of an earlier piece that merely differs
    // from the solution, as the player can see a repeat for themselves.
    for (int k = 0; k < count; ++k) {
        if (!wrong(k))
            continue;
        for (int group : g.through[static_cast<std::size_t>(k)])
            for (int other : g.cells[static_cast<std::size_t>(group)])
                if (other != k && at(placed, other) == at(placed, k))
                    return makeHint(HintKind::RuleBroken, cellAt(variant, k), at(placed, k), group, cellAt(variant, other));
    }
    for (int k = 0; k < count; ++k)
        if (wrong(k))
            return makeHint(HintKind::NotInSolution, cellAt(variant, k), at(placed, k));
    return std::nullopt;
}

std::optional<Hint> fromSolution(const BoardVariant& variant, std::span<const int16_t> placed,
                                 std::span<const int16_t> solution)
{
    for (int k = 0; k < variant.cellCount(); ++k)
        if (at(placed, k) == 0)
            return makeHint(HintKind::FromSolution, cellAt(variant, k), at(solution, k));
    return std::nullopt;
}

// Whether `placing` is still a placing once only `steps` are taken from `placed`.
bool stillPlaces(const BoardVariant& variant, std::span<const int16_t> placed, const std::vector<Step>& steps,
                 const Step& placing)
{
    // Replays the steps from a fresh state on every call, so a trial with fewer steps carries over
    // nothing from the fuller list.
    Candidates state = candidatesOf(variant, placed);
    for (const Step& step : steps)
        applyStep(variant, state, step);
    const auto k = static_cast<std::size_t>(placing.cell);
    // Exactly the placing's own bit must be left; one more candidate means that a dropped step was
    // needed.
    if (placing.deduction == Deduction::NakedSingle)
        return state.fits[k] == 1u << placing.picture;
    const std::vector<int>& cells = groupsOf(variant).cells[static_cast<std::size_t>(placing.group)];
    // A hidden single holds while no other empty cell of its group can still take the picture.
    return std::none_of(cells.begin(), cells.end(), [&](int other) {
        return other != placing.cell && at(state.grid, other) == 0 && (state.fits[static_cast<std::size_t>(other)] >> placing.picture & 1u);
    });
}

}  // namespace

Deduction Hint::hardest() const
{
    // Hints of other kinds also start from HiddenSingle. std::max compares the enum's values, so
    // Deduction must list its members from easiest to hardest.
    Deduction most = kind == HintKind::NakedSingle ? Deduction::NakedSingle : Deduction::HiddenSingle;
    for (const Step& step : steps)
        most = std::max(most, step.deduction);
    return most;
}

std::optional<Hint> nextHint(const BoardVariant& variant, std::span<const int16_t> placed,
                             std::span<const int16_t> solution)
{
    if (std::optional<Hint> hint = wrongPiece(variant, groupsOf(variant), placed, solution))
        return hint;
    if (std::optional<Hint> hint = nextDeduction(variant, placed))
        return hint;
    return fromSolution(variant, placed, solution);
}

std::optional<Hint> nextLadderHint(const BoardVariant& variant, std::span<const int16_t> placed,
                                   std::span<const int16_t> solution, Deduction hardest)
{
    const Groups& g = groupsOf(variant);
    if (std::optional<Hint> hint = wrongPiece(variant, g, placed, solution))
        return hint;
    // Singles come first, with the words every board's hints use.
    if (std::optional<Hint> hint = nextDeduction(variant, placed))
        return hint;
    // Reached only when the grid as it stands offers no single, so candidates have to be ruled out
    // before a picture can be placed.
    Candidates state = candidatesOf(variant, placed);
    std::vector<Step> steps;
    std::optional<Step> placing;
    // Each ruling out is applied before the next step is sought, so later steps build on earlier
    // ones. The loop ends at the first placing, which is noted but not applied, or when nothing up
    // to `hardest` is left.
    while (std::optional<Step> step = nextStep(variant, state, hardest)) {
        if (step->places()) {
            placing = step;
            break;
        }
        applyStep(variant, state, *step);
        steps.push_back(*step);
    }
    // Rulings out that lead to no placing explain nothing to the player, so they are dropped with
    // the rest of the search.
    if (!placing)
        return fromSolution(variant, placed, solution);
    // The fewest steps that still lead there: each dropped whose loss keeps the placing.
    for (std::size_t i = steps.size(); i-- > 0;) {
        // Going from last to first keeps the lower indices valid after an erase. With steps A, B,
        // C it tries A B first; if that still places, C is gone and the next trial is A alone,
        // otherwise it is A C.
        std::vector<Step> fewer = steps;
        fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
        if (stillPlaces(variant, placed, fewer, *placing))
            steps = std::move(fewer);
    }
    const Cell cell = cellAt(variant, placing->cell);
    Hint hint;
    if (placing->deduction == Deduction::HiddenSingle) {
        hint = makeHint(HintKind::HiddenSingle, cell, placing->picture, placing->group);
        for (int k : g.cells[static_cast<std::size_t>(placing->group)]) {
            if (k == placing->cell || at(placed, k) != 0)
                continue;
            // Reasons come from the pieces on the grid, not from the solver's state. Where no
            // group through the cell holds the picture, -1 stays, and the hint's steps are what
            // ruled it out.
            int by = -1;
            for (int other : g.through[static_cast<std::size_t>(k)])
                if (held(g, placed, other) >> placing->picture & 1u) {
                    by = other;
                    break;
                }
            hint.ruledOut.push_back({cellAt(variant, k), by});
        }
    } else {
        hint = makeHint(HintKind::NakedSingle, cell, placing->picture);
        unsigned named = 0;
        for (int group : g.through[static_cast<std::size_t>(placing->cell)]) {
            const unsigned fresh = held(g, placed, group) & ~named;
            if (fresh == 0)
                continue;
            named |= fresh;
            hint.reasons.push_back({group, picturesIn(fresh)});
        }
        // What neither the groups nor the placing account for was removed by the steps. On 6x6,
        // with 1, 2 and 3 held by the groups and 4 to place, this leaves {5, 6}.
        const unsigned rest = allPictures(variant.n) & ~named & ~(1u << placing->picture);
        hint.takenBySteps = picturesIn(rest);
    }
    // Attached last, as makeHint in either branch replaces the whole hint.
    hint.steps = std::move(steps);
    return hint;
}

std::vector<int> groupsRepeatingAt(const BoardVariant& variant, std::span<const int16_t> placed, int cell)
{
    const Groups& g = groupsOf(variant);
    std::vector<int> groups;
    const int16_t picture = at(placed, cell);
    // Without this early return, empty cells would match one another as repeats of 0.
    if (picture == 0)
        return groups;
    for (int group : g.through[static_cast<std::size_t>(cell)]) {
        const std::vector<int>& cells = g.cells[static_cast<std::size_t>(group)];
        if (std::any_of(cells.begin(), cells.end(), [&](int k) { return k != cell && at(placed, k) == picture; }))
            groups.push_back(group);
    }
    return groups;
}

// A mistake is a cell whose picture repeats in a group: the same test the
// reader names the groups by, so the marks and the words always agree.
std::vector<bool> repeatedCells(const BoardVariant& variant, std::span<const int16_t> placed)
{
    std::vector<bool> repeated(static_cast<std::size_t>(variant.cellCount()), false);
    // Each cell is tested by itself, so both pieces of a clashing pair are marked, not only the
    // one placed later.
    for (int k = 0; k < variant.cellCount(); ++k)
        repeated[static_cast<std::size_t>(k)] = !groupsRepeatingAt(variant, placed, k).empty();
    return repeated;
}

DeductionsNeeded deductionsNeeded(const BoardVariant& variant, std::span<const int16_t> placed)
{
    DeductionsNeeded needed;
    needed.grid.assign(placed.begin(), placed.end());
    // Brings a short grid up to full size, so that the write below stays in range for every cell a
    // step can name.
    needed.grid.resize(static_cast<std::size_t>(variant.cellCount()), 0);
    // Ends by itself: each step fills an empty cell, so there are at most as many rounds as empty
    // cells.
    while (std::optional<Hint> step = nextDeduction(variant, needed.grid)) {
        ++(step->kind == HintKind::HiddenSingle ? needed.hiddenSingles : needed.nakedSingles);
        needed.grid[static_cast<std::size_t>(step->cell.r * variant.n + step->cell.c)] =
            static_cast<int16_t>(step->picture);
    }
    // Solved means that no cell is left empty; whether the pictures obey the rules is not tested
    // here.
    needed.solved = true;
    for (int16_t p : needed.grid)
        needed.solved = needed.solved && p != 0;
    return needed;
}

}  // namespace tessolo
