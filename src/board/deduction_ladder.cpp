/*
 * Solves a board as a person would, by turning placed pictures into candidate bit sets and looking
 * for the easiest deduction that changes them. The flow is a loop: candidates are built from the
 * givens, nextStep runs the Solver's searches in rising difficulty on a read-only state, and
 * applyStep carries the found step out and rechecks the state for contradictions. Grading, trials
 * and the quick start check are variations of that loop, while countSolutions guesses and
 * backtracks instead. All of them share group tables built once per board size and kept for the
 * life of the program.
 */
#include "board/deduction_ladder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <mutex>

namespace tessolo {

namespace {

// Bit p stands for picture p and bit 0 stays clear, because 0 means an empty cell in the grid. For
// n = 4, (1 << 5) - 1 is 31, and dropping bit 0 leaves 30, bits 1 to 4.
unsigned allPictures(int n)
{
    return ((1u << (n + 1)) - 1) & ~1u;
}

int rankOf(const RuleRegion& region)
{
    // Rows and columns share one fault value, so only the blocks (2) and the remaining regions (3)
    // can be ranked from it alone.
    if (region.fault != RegionFault::RowOrColumn)
        return isBlock(region.fault) ? 2 : 3;
    // A row's second cell has the same r as its first; anything else here ranks as a column, a
    // region of fewer than two cells included.
    const bool row = region.cells.size() > 1 && region.cells[1].r == region.cells[0].r;
    return row ? 0 : 1;
}

void makeGroups(const BoardVariant& v, LadderGroups& g)
{
    g.through.assign(static_cast<std::size_t>(v.cellCount()), {});
    // A group's number is its index in judgeRegions, so cells and masks are filled in that order;
    // the walking order is kept apart in g.order.
    for (const RuleRegion& region : v.judgeRegions) {
        std::vector<int> cells;
        for (const Cell& cell : region.cells)
            cells.push_back(cell.r * v.n + cell.c);
        // One 64-bit word holds a whole group, so cell indexes must stay below 64; a larger shift
        // would be undefined.
        std::uint64_t mask = 0;
        for (int k : cells)
            mask |= std::uint64_t{1} << k;
        g.cells.push_back(cells);
        g.masks.push_back(mask);
    }
    // One pass per rank sorts the groups while keeping the judgeRegions order inside a rank.
    for (int rank = 0; rank < 4; ++rank)
        for (std::size_t i = 0; i < v.judgeRegions.size(); ++i)
            if (rankOf(v.judgeRegions[i]) == rank)
                g.order.push_back(static_cast<int>(i));
    // Walking g.order rather than the plain indexes gives each cell's list the same rows, columns,
    // blocks, diagonals order.
    for (int i : g.order)
        for (int k : g.cells[static_cast<std::size_t>(i)])
            g.through[static_cast<std::size_t>(k)].push_back(i);
}

std::size_t at(int k)
{
    return static_cast<std::size_t>(k);
}

// Bits of the cells of `cells` (positions in the group) that take picture p.
struct Solver {
    // The solver holds references and changes nothing through them: the three objects must outlive
    // it, and a Step it returns takes effect when applied elsewhere.
    const BoardVariant& v;
    const LadderGroups& g;
    const Candidates& s;

    // The set of pictures already placed in the group. A picture placed twice sets the same bit,
    // so duplicates do not show here; isBroken looks for those.
    unsigned held(int group) const
    {
        unsigned bits = 0;
        for (int k : g.cells[at(group)])
            if (s.grid[at(k)] > 0)
                bits |= 1u << s.grid[at(k)];
        return bits;
    }

    std::vector<int> emptyCells(int group) const
    {
        std::vector<int> empty;
        for (int k : g.cells[at(group)])
            if (s.grid[at(k)] == 0)
                empty.push_back(k);
        return empty;
    }

    // The hardest-worked step: tried first at every step of every start, so
    // it walks the cells without making lists.
    std::optional<Step> hiddenSingle() const
    {
        for (int group : g.order) {
            const std::vector<int>& cells = g.cells[at(group)];
            const unsigned missing = allPictures(v.n) & ~held(group);
            // left &= left - 1 clears the lowest set bit, so the missing pictures come in rising
            // order: 0b10100 gives p = 2, then p = 4.
            for (unsigned left = missing; left != 0; left &= left - 1) {
                const int p = std::countr_zero(left);
                int only = -1, places = 0;
                for (int k : cells)
                    if (s.grid[at(k)] == 0 && (s.fits[at(k)] >> p & 1u)) {
                        only = k;
                        // Two places already rule out a single, so the rest of the group need not
                        // be read.
                        if (++places > 1)
                            break;
                    }
                // Zero places is a contradiction rather than a step and is passed over here;
                // isBroken is what reports it.
                if (places == 1) {
                    Step step;
                    step.deduction = Deduction::HiddenSingle;
                    step.group = group;
                    step.cell = only;
                    step.picture = p;
                    return step;
                }
            }
        }
        return std::nullopt;
    }

    std::optional<Step> nakedSingle() const
    {
        // The grid test is needed because a filled cell's fits also has exactly one bit. Cells go
        // in index order, and step.group keeps its -1 since no group is involved.
        for (int k = 0; k < v.cellCount(); ++k)
            if (s.grid[at(k)] == 0 && std::popcount(s.fits[at(k)]) == 1) {
                Step step;
                step.deduction = Deduction::NakedSingle;
                step.cell = k;
                step.picture = std::countr_zero(s.fits[at(k)]);
                return step;
            }
        return std::nullopt;
    }

    // Pairs (size 2) and triples (size 3), naked before hidden, group by group.
    std::optional<Step> subset(int size) const
    {
        const Deduction deduction = size == 2 ? Deduction::Pair : Deduction::Triple;
        for (int group : g.order) {
            const std::vector<int> empty = emptyCells(group);
            const int e = static_cast<int>(empty.size());
            // With no more than `size` empty cells, a subset would use up all of them and leave no
            // other cell to lose a candidate.
            if (e <= size)
                continue;
            for (bool hidden : {false, true}) {
                // Hidden: the missing pictures, each with the cells it can go in.
                std::vector<int> items;
                std::vector<unsigned> spread;  // naked: a cell's pictures; hidden: a picture's cells (bit i for empty[i])
                // Both forms are one search over items and their spreads: naked joins the pictures
                // of chosen cells, hidden joins the cells of chosen pictures.
                if (!hidden) {
                    for (int i = 0; i < e; ++i) {
                        items.push_back(empty[at(i)]);
                        spread.push_back(s.fits[at(empty[at(i)])]);
                    }
                } else {
                    const unsigned missing = allPictures(v.n) & ~held(group);
                    for (int p = 1; p <= v.n; ++p) {
                        if (!(missing >> p & 1u))
                            continue;
                        // Bit i is a position in `empty`, not a cell number, so it has to go
                        // through empty[i] to become a cell again.
                        unsigned cellsOf = 0;
                        for (int i = 0; i < e; ++i)
                            if (s.fits[at(empty[at(i)])] >> p & 1u)
                                cellsOf |= 1u << i;
                        items.push_back(p);
                        spread.push_back(cellsOf);
                    }
                }
                const int count = static_cast<int>(items.size());
                // Each bit pattern over the items is one selection, and those without exactly
                // `size` bits are skipped. With five items that is 32 patterns, 10 of them pairs.
                for (unsigned choice = 0; choice < (1u << count); ++choice) {
                    if (std::popcount(choice) != size)
                        continue;
                    unsigned joined = 0;
                    for (int i = 0; i < count; ++i)
                        if (choice >> i & 1u)
                            joined |= spread[at(i)];
                    // The items together must span exactly `size` values; no single one needs them
                    // all. Cells taking {1,2}, {2,3} and {1,3} join to {1,2,3} and form a triple.
                    if (std::popcount(joined) != size)
                        continue;
                    Step step;
                    step.deduction = deduction;
                    step.group = group;
                    step.hidden = hidden;
                    if (!hidden) {
                        for (int i = 0; i < count; ++i)
                            if (choice >> i & 1u)
                                step.cells.push_back(items[at(i)]);
                        step.pictures = joined;
                        // Records just the candidates really lost. If two cells take {2,5} and a
                        // third {2,5,6}, the third is listed with {2,5} and will be left with 6.
                        for (int i = 0; i < count; ++i)
                            if (!(choice >> i & 1u) && (spread[at(i)] & joined) != 0)
                                step.removed.push_back({items[at(i)], spread[at(i)] & joined});
                    } else {
                        unsigned pictures = 0;
                        for (int i = 0; i < count; ++i)
                            if (choice >> i & 1u)
                                pictures |= 1u << items[at(i)];
                        step.pictures = pictures;
                        for (int i = 0; i < e; ++i)
                            if (joined >> i & 1u) {
                                const int k = empty[at(i)];
                                step.cells.push_back(k);
                                // In the hidden form the chosen cells themselves lose candidates:
                                // everything outside the chosen pictures.
                                if (const unsigned others = s.fits[at(k)] & ~pictures; others != 0)
                                    step.removed.push_back({k, others});
                            }
                    }
                    // A subset that removes nothing is not returned. Callers loop until no step is
                    // found, so a step without effect would be found again forever.
                    if (!step.removed.empty())
                        return step;
                }
            }
        }
        return std::nullopt;
    }

    std::optional<Step> confined() const
    {
        for (int group : g.order) {
            const std::vector<int>& mine = g.cells[at(group)];
            const unsigned missing = allPictures(v.n) & ~held(group);
            for (int p = 1; p <= v.n; ++p) {
                if (!(missing >> p & 1u))
                    continue;
                std::vector<int> where;
                for (int k : emptyCells(group))
                    if (s.fits[at(k)] >> p & 1u)
                        where.push_back(k);
                // A single place is a hidden single, which nextStep tries earlier, and no place at
                // all is a contradiction.
                if (where.size() < 2)
                    continue;
                for (int other : g.order) {
                    if (other == group)
                        continue;
                    const std::vector<int>& theirs = g.cells[at(other)];
                    // The picture must go in one of these cells, so if the other group contains
                    // them all, its own copy of the picture lies there too.
                    const bool inside = std::all_of(where.begin(), where.end(), [&](int k) {
                        return std::find(theirs.begin(), theirs.end(), k) != theirs.end();
                    });
                    if (!inside)
                        continue;
                    Step step;
                    step.deduction = Deduction::Confined;
                    step.group = group;
                    step.otherGroup = other;
                    step.picture = p;
                    step.cells = where;
                    // Cells shared by both groups keep the picture. If a block can take 3 only in
                    // cells 0 and 1, and both lie in a row of cells 0 to 3, then cells 2 and 3
                    // lose it.
                    for (int k : theirs)
                        if (s.grid[at(k)] == 0 && (s.fits[at(k)] >> p & 1u)
                            && std::find(mine.begin(), mine.end(), k) == mine.end())
                            step.removed.push_back({k, 1u << p});
                    if (!step.removed.empty())
                        return step;
                }
            }
        }
        return std::nullopt;
    }

    // Two groups with no cell in common, where a picture can only go in the
    // cells of two other groups: each of the two others takes the picture in
    // those cells (it holds it once, and the first two need it once each), so
    // nowhere else.
    std::optional<Step> fish() const
    {
        const int groups = static_cast<int>(g.cells.size());
        for (int p = 1; p <= v.n; ++p)
            for (int a = 0; a < groups; ++a)
                for (int b = a + 1; b < groups; ++b) {
                    // The two groups must be disjoint and both still lack p; otherwise one placing
                    // could serve both, and the count of two placings behind this step would not
                    // hold.
                    if ((g.masks[at(a)] & g.masks[at(b)]) != 0 || ((held(a) | held(b)) >> p & 1u))
                        continue;
                    // The possible places of p in both groups as one board-wide mask, so that
                    // covering can be tested with single bit operations.
                    std::uint64_t where = 0;
                    for (int group : {a, b})
                        for (int k : g.cells[at(group)])
                            if (s.grid[at(k)] == 0 && (s.fits[at(k)] >> p & 1u))
                                where |= std::uint64_t{1} << k;
                    if (where == 0)
                        continue;
                    // One cover holds the first of those cells, the other the first the one leaves.
                    const int first = std::countr_zero(where);
                    // Take rows 0 to 3 and 8 to 11 where p fits cells 0, 2, 8 and 10. Here first
                    // is 0; with column 0, 4, 8, 12 as x, cells 2 and 10 are left, and column 2,
                    // 6, 10, 14 covers them as y. Cells 4, 6, 12 and 14 then lose p if they had
                    // it.
                    for (int x : g.through[at(first)]) {
                        const std::uint64_t left = where & ~g.masks[at(x)];
                        // If x covered every place by itself, it would have to hold p twice, so
                        // that case is not treated as a fish. The two base groups cannot serve as
                        // their own covers.
                        if (left == 0 || x == a || x == b)
                            continue;
                        for (int y : g.through[at(std::countr_zero(left))]) {
                            if (y == a || y == b || y == x || (left & ~g.masks[at(y)]) != 0)
                                continue;
                            Step step;
                            step.deduction = Deduction::Fish;
                            step.group = a;
                            step.otherGroup = b;
                            step.coverGroups = {x, y};
                            step.picture = p;
                            for (int k = 0; k < v.cellCount(); ++k)
                                if (where >> k & 1u)
                                    step.cells.push_back(k);
                            // The base cells are masked out because p must still go in two of
                            // them.
                            const std::uint64_t covered = (g.masks[at(x)] | g.masks[at(y)]) & ~where;
                            for (int k = 0; k < v.cellCount(); ++k)
                                if ((covered >> k & 1u) && s.grid[at(k)] == 0 && (s.fits[at(k)] >> p & 1u))
                                    step.removed.push_back({k, 1u << p});
                            if (!step.removed.empty())
                                return step;
                        }
                    }
                }
        return std::nullopt;
    }

    std::optional<Step> trial() const
    {
        for (int k = 0; k < v.cellCount(); ++k) {
            if (s.grid[at(k)] != 0)
                continue;
            for (int p = 1; p <= v.n; ++p) {
                if (!(s.fits[at(k)] >> p & 1u))
                    continue;
                // The guess is played out on a copy, so the solver's own state stays as it was
                // whatever the trial runs into.
                Candidates tried = s;
                Step guess;
                // A placing deduction is set so that places() is true and applyStep writes the
                // picture. This guess is never returned as the step.
                guess.deduction = Deduction::HiddenSingle;
                guess.cell = k;
                guess.picture = p;
                applyStep(v, tried, guess);
                // The limit of NakedSingle keeps nextStep from reaching trial again, so there is
                // no nested guessing. Every round fills one empty cell, so the loop ends.
                while (!tried.broken)
                    if (std::optional<Step> next = nextStep(v, tried, Deduction::NakedSingle))
                        applyStep(v, tried, *next);
                    else
                        break;
                // Reaching no contradiction proves nothing about the picture, even when the
                // singles fill the whole board, so the next candidate is tried.
                if (!tried.broken)
                    continue;
                Step step;
                step.deduction = Deduction::Trial;
                step.cell = k;
                step.picture = p;
                // The result is a ruling out: cell and picture name what was tried, and applying
                // the step takes that one candidate away without placing anything.
                step.removed.push_back({k, 1u << p});
                describeBreak(tried, step);
                return step;
            }
        }
        return std::nullopt;
    }

    // Names what a trial ran into: a group with no place for a picture, else
    // a cell with no picture.
    void describeBreak(const Candidates& tried, Step& step) const
    {
        // A second solver over the trial's end state, so held and emptyCells read that state and
        // not the one the trial began from.
        const Solver look{v, g, tried};
        for (int group : g.order) {
            const unsigned missing = allPictures(v.n) & ~look.held(group);
            for (int p = 1; p <= v.n; ++p) {
                if (!(missing >> p & 1u))
                    continue;
                const std::vector<int> empty = look.emptyCells(group);
                // none_of is true for an empty list, so a group with no empty cells that still
                // lacks p is named as well.
                if (std::none_of(empty.begin(), empty.end(), [&](int k) { return tried.fits[at(k)] >> p & 1u; })) {
                    step.otherGroup = group;
                    step.missing = p;
                    return;
                }
            }
        }
        // Reached when every group still has a place for its missing pictures; otherGroup then
        // stays -1.
        for (int k = 0; k < v.cellCount(); ++k)
            if (tried.grid[at(k)] == 0 && tried.fits[at(k)] == 0) {
                step.emptyCell = k;
                return;
            }
    }
};

// Whether some cell takes nothing, or some group has no place for a picture
// it lacks, or holds one twice.
bool isBroken(const BoardVariant& v, const LadderGroups& g, const Candidates& s)
{
    // A placed cell has its own picture's bit in fits, so zero means an empty cell with nothing
    // left.
    for (int k = 0; k < v.cellCount(); ++k)
        if (s.fits[at(k)] == 0)
            return true;
    for (const std::vector<int>& cells : g.cells) {
        unsigned reach = 0, placed = 0;
        for (int k : cells) {
            reach |= s.fits[at(k)];
            if (const int p = s.grid[at(k)]; p > 0) {
                if (placed >> p & 1u)
                    return true;
                placed |= 1u << p;
            }
        }
        // Placed and possible pictures together must cover the full set. For n = 4, cells with
        // {1}, {2}, {3,4} and {3,4} reach 30 and pass; if the last two took just {3}, picture 4
        // would have no place.
        if (reach != allPictures(v.n))
            return true;
    }
    return false;
}

}  // namespace

const LadderGroups& ladderGroups(const BoardVariant& variant)
{
    static std::array<LadderGroups, kBoardSizes> made;
    static std::array<std::once_flag, kBoardSizes> once;
    const auto size = static_cast<std::size_t>(variant.boardsize);
    // The tables are made on the first call for a size, and threads arriving meanwhile wait for
    // them. Later variants of that size get the same tables, so their regions must match;
    // boardsize must be a valid index below kBoardSizes.
    std::call_once(once[size], [&] { makeGroups(variant, made[size]); });
    return made[size];
}

bool boardAllows(const BoardVariant& variant, Deduction deduction)
{
    return deduction != Deduction::Triple || variant.n >= 6;
}

namespace {

// The candidates of `placed`, its brokenness not looked at: each empty cell
// takes what no group through it holds.
Candidates unlookedCandidates(const BoardVariant& variant, const LadderGroups& g, std::span<const int16_t> placed)
{
    Candidates s;
    s.grid.assign(static_cast<std::size_t>(variant.cellCount()), 0);
    s.fits.assign(static_cast<std::size_t>(variant.cellCount()), allPictures(variant.n));
    // A span shorter than the board leaves the remaining cells empty, and extra entries are
    // ignored.
    for (int k = 0; k < variant.cellCount() && k < static_cast<int>(placed.size()); ++k) {
        const int p = placed[at(k)];
        // Values outside 1 to n count as empty, which also keeps the shift below in range.
        if (p < 1 || p > variant.n)
            continue;
        s.grid[at(k)] = static_cast<int16_t>(p);
        s.fits[at(k)] = 1u << p;
    }
    // The givens are gathered per group first, then taken from the empty cells. With n = 4, a row
    // holding 1 and 3 and a column holding 4 turn 30 into 20 and then 4, the bit of picture 2.
    std::vector<unsigned> held(g.cells.size(), 0);
    for (std::size_t group = 0; group < g.cells.size(); ++group)
        for (int k : g.cells[group])
            if (s.grid[at(k)] > 0)
                held[group] |= 1u << s.grid[at(k)];
    for (int k = 0; k < variant.cellCount(); ++k)
        if (s.grid[at(k)] == 0)
            for (int group : g.through[at(k)])
                s.fits[at(k)] &= ~held[at(group)];
    return s;
}

}  // namespace

Candidates candidatesOf(const BoardVariant& variant, std::span<const int16_t> placed)
{
    const LadderGroups& g = ladderGroups(variant);
    Candidates s = unlookedCandidates(variant, g, placed);
    s.broken = isBroken(variant, g, s);
    return s;
}

namespace {

// A step's changes to the candidates, the state's brokenness not looked at.
void changeCandidates(const LadderGroups& g, Candidates& state, const Step& step)
{
    if (step.places()) {
        const unsigned bit = 1u << step.picture;
        state.grid[at(step.cell)] = static_cast<int16_t>(step.picture);
        state.fits[at(step.cell)] = bit;
        // Groups may share cells, and clearing a bit twice does no harm. Filled cells are skipped
        // so that they keep their own bit even if they hold the same picture.
        for (int group : g.through[at(step.cell)])
            for (int other : g.cells[at(group)])
                if (other != step.cell && state.grid[at(other)] == 0)
                    state.fits[at(other)] &= ~bit;
    } else {
        for (const Removal& removal : step.removed)
            state.fits[at(removal.cell)] &= ~removal.pictures;
    }
}

}  // namespace

void applyStep(const BoardVariant& variant, Candidates& state, const Step& step)
{
    const LadderGroups& g = ladderGroups(variant);
    changeCandidates(g, state, step);
    // The whole board is checked again after the change, since nextStep relies on this flag to
    // stop at a contradiction.
    state.broken = isBroken(variant, g, state);
}

std::optional<Step> nextStep(const BoardVariant& variant, const Candidates& state, Deduction hardest)
{
    if (state.broken)
        return std::nullopt;
    const Solver solver{variant, ladderGroups(variant), state};
    // Relies on the enum running from 0 in order of difficulty. Every call starts again at the
    // easiest, so a hard step that opens up a single is followed by that single.
    for (int d = 0; d <= static_cast<int>(hardest); ++d) {
        const auto deduction = static_cast<Deduction>(d);
        if (!boardAllows(variant, deduction))
            continue;
        std::optional<Step> step;
        switch (deduction) {
        case Deduction::HiddenSingle: step = solver.hiddenSingle(); break;
        case Deduction::NakedSingle: step = solver.nakedSingle(); break;
        case Deduction::Pair: step = solver.subset(2); break;
        case Deduction::Triple: step = solver.subset(3); break;
        case Deduction::Confined: step = solver.confined(); break;
        case Deduction::Fish: step = solver.fish(); break;
        case Deduction::Trial: step = solver.trial(); break;
        }
        if (step)
            return step;
    }
    return std::nullopt;
}

Grading gradePuzzle(const BoardVariant& variant, std::span<const int16_t> placed, Deduction hardest)
{
    Grading grading;
    Candidates state = candidatesOf(variant, placed);
    // Ends because each step either fills an empty cell or removes at least one candidate, and
    // neither is undone.
    while (std::optional<Step> step = nextStep(variant, state, hardest)) {
        ++grading.used[at(static_cast<int>(step->deduction))];
        // Taken over the steps used so far, so it is also filled in when the puzzle ends unsolved.
        grading.hardest = std::max(grading.hardest, step->deduction);
        applyStep(variant, state, *step);
    }
    // A full grid is not enough: givens that repeat a picture in a group are broken even with no
    // empty cell.
    grading.solved = !state.broken && std::none_of(state.grid.begin(), state.grid.end(), [](int16_t p) { return p == 0; });
    return grading;
}

bool solvesGridStart(const BoardVariant& variant, std::span<const int16_t> placed, Deduction hardest, int taken)
{
    const LadderGroups& g = ladderGroups(variant);
    Candidates state = unlookedCandidates(variant, g, placed);
    const bool singlesOnly = hardest <= Deduction::NakedSingle;
    while (std::optional<Step> step = nextStep(variant, state, hardest)) {
        // Uses changeCandidates rather than applyStep, so the check of every group after each step
        // is skipped. This depends on `placed` agreeing with a solution grid, because a
        // contradiction would go unnoticed here.
        changeCandidates(g, state, *step);
        // With taken at -1 this never matches, as a placed cell's index is not negative, and the
        // loop runs until no step is left.
        if (singlesOnly && step->places() && step->cell == taken)
            return true;
    }
    return !state.broken && std::none_of(state.grid.begin(), state.grid.end(), [](int16_t p) { return p == 0; });
}

namespace {

void search(const BoardVariant& v, const LadderGroups& g, Candidates& s, int limit, int& found)
{
    // Stops a branch at its first contradiction, and stops the whole search once enough solutions
    // are counted.
    if (s.broken || found >= limit)
        return;
    // The empty cell with fewest candidates.
    int best = -1;
    // Branching where the fewest pictures fit keeps the tree small: a cell with one candidate is
    // simply forced. Ties go to the lowest index.
    for (int k = 0; k < v.cellCount(); ++k)
        if (s.grid[at(k)] == 0 && (best < 0 || std::popcount(s.fits[at(k)]) < std::popcount(s.fits[at(best)])))
            best = k;
    // No empty cell in a state that is not broken means a complete solution.
    if (best < 0) {
        ++found;
        return;
    }
    for (int p = 1; p <= v.n && found < limit; ++p) {
        if (!(s.fits[at(best)] >> p & 1u))
            continue;
        // Each picture is tried on its own copy, so going back needs no undoing. The default
        // deduction of a Step is a placing, so cell and picture are all that must be set.
        Candidates next = s;
        Step place;
        place.cell = best;
        place.picture = p;
        applyStep(v, next, place);
        search(v, g, next, limit, found);
    }
}

}  // namespace

int countSolutions(const BoardVariant& variant, std::span<const int16_t> placed, int limit)
{
    // Contradicting givens are marked broken here and give 0. A result equal to limit means at
    // least that many: with a limit of 2, a puzzle with fifty solutions also returns 2.
    Candidates state = candidatesOf(variant, placed);
    int found = 0;
    search(variant, ladderGroups(variant), state, limit, found);
    return found;
}

}  // namespace tessolo
