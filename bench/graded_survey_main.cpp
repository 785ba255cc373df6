// Graded puzzles measured, for make bench:
//   tessolo_graded_survey proof BOARDSIZE [GRIDS]
//     Which deductions a board can ever need. A start that the ladder
//     solves stays solved with more givens (every step only gets easier),
//     so the hardest deduction any start needs is the hardest some minimal
//     start needs (one from which no given can go without a second
//     solution). Each grid with its top row in order is searched whole: every
//     set of givens with more than one solution is visited once, by adding
//     cells in increasing order, and each one-solution set reached from it
//     is checked for being minimal and graded. Renaming the pictures renames
//     the starts, so these grids stand for every grid. GRIDS takes only the
//     first so many of them (a sample, said so in the output).
//   tessolo_graded_survey sample BOARDSIZE COUNT
//     For a board too big to search whole: COUNT starts made minimal under
//     the whole ladder, each checked by search to be minimal (no given can go
//     without a second solution), with the hardest deduction each needs.
//   tessolo_graded_survey runs BOARDSIZE COUNT
//     COUNT starts of each grade: each checked for one solution (by search)
//     and for its grade (solved by its deductions, not by those below), and
//     the distinct ones counted up to renaming the pictures and the board's
//     symmetries (every turn, mirror and reordering of rows and columns that
//     takes the board's groups onto its groups).
//   tessolo_graded_survey variety BOARDSIZE LOWEST COUNT
//     Every start the generator can make for grades LOWEST and up, counted
//     exhaustively up to renaming the pictures and the board's symmetries
//     (for 5x5, whose grades above the first have fewer than 1,000), then a
//     sample of COUNT starts of each grade: each must be among them, and it
//     must reach 1,000 of them or 99% of all there are.
//   tessolo_graded_survey count BOARDSIZE GRADE PUZZLES   (under callgrind)
//     Only makeGradedStart counted, the board's tables made before.
#include "board/board_variant.h"
#include "board/deduction_ladder.h"
#include "board/graded_puzzle.h"
#include "board/grid_maker.h"
#include "core/random_source.h"

#ifdef TESSOLO_HAVE_CALLGRIND_H
#include <valgrind/callgrind.h>
#endif

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <numeric>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace tessolo;

const char* deductionName(Deduction d)
{
    static const std::array<const char*, kDeductions> names{"hidden single", "naked single", "pair", "triple",
                                                            "confined picture", "fish", "trial"};
    return names[static_cast<std::size_t>(d)];
}

// ---- the proof

struct ProofTally {
    std::array<long, kDeductions> minimalNeeding{};
    long minimal = 0;
    long unsolved = 0;  // minimal starts the ladder cannot finish
    long visited = 0;
    std::set<std::string> shapes;  // 4x4: every minimal start, for the count of all there are
};

struct ProofSearch {
    const BoardVariant& v;
    std::vector<int16_t> solution;
    std::vector<int16_t> givens;
    ProofTally tally;

    bool unique() { return countSolutions(v, givens) == 1; }

    void visit(int next)
    {
        ++tally.visited;
        for (int c = next; c < v.cellCount(); ++c) {
            givens[static_cast<std::size_t>(c)] = solution[static_cast<std::size_t>(c)];
            if (unique()) {
                if (minimal(c))
                    grade();
            } else {
                visit(c + 1);
            }
            givens[static_cast<std::size_t>(c)] = 0;
        }
    }

    // Without `added` the start has more than one solution already.
    bool minimal(int added)
    {
        for (int k = 0; k < v.cellCount(); ++k) {
            if (k == added || givens[static_cast<std::size_t>(k)] == 0)
                continue;
            const int16_t kept = givens[static_cast<std::size_t>(k)];
            givens[static_cast<std::size_t>(k)] = 0;
            const bool stillUnique = unique();
            givens[static_cast<std::size_t>(k)] = kept;
            if (stillUnique)
                return false;
        }
        return true;
    }

    void grade()
    {
        ++tally.minimal;
        const Grading grading = gradePuzzle(v, givens);
        if (!grading.solved) {
            ++tally.unsolved;
            return;
        }
        ++tally.minimalNeeding[static_cast<std::size_t>(grading.hardest)];
    }
};

int proof(const BoardVariant& v, std::int64_t grids)
{
    const std::int64_t all = orderedTopRowGrids(v);
    const std::int64_t searched = std::min(all, grids);
    std::mutex lock;
    ProofTally total;
    std::atomic<std::int64_t> nextGrid{0};
    auto work = [&] {
        for (std::int64_t i; (i = nextGrid++) < searched;) {
            const SolutionGrid grid = orderedTopRowGrid(v, i);
            ProofSearch search{v, {grid.cells.begin(), grid.cells.begin() + v.cellCount()},
                               std::vector<int16_t>(static_cast<std::size_t>(v.cellCount()), 0), {}};
            search.visit(0);
            const std::lock_guard<std::mutex> hold(lock);
            total.minimal += search.tally.minimal;
            total.unsolved += search.tally.unsolved;
            total.visited += search.tally.visited;
            for (int d = 0; d < kDeductions; ++d)
                total.minimalNeeding[static_cast<std::size_t>(d)] += search.tally.minimalNeeding[static_cast<std::size_t>(d)];
        }
    };
    std::vector<std::thread> threads;
    const unsigned count = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    for (unsigned t = 0; t < count; ++t)
        threads.emplace_back(work);
    for (std::thread& t : threads)
        t.join();
    std::printf("proof %dx%d: %s: %lld of %lld grids with the top row in order searched whole; %ld sets of givens "
                "with more than one solution visited; %ld minimal starts\n",
                v.n, v.n, searched == all ? "exhaustive" : "SAMPLE", static_cast<long long>(searched),
                static_cast<long long>(all), total.visited, total.minimal);
    for (int d = 0; d < kDeductions; ++d)
        if (boardAllows(v, static_cast<Deduction>(d)))
            std::printf("proof %dx%d: minimal starts needing %s at most: %ld\n", v.n, v.n,
                        deductionName(static_cast<Deduction>(d)), total.minimalNeeding[static_cast<std::size_t>(d)]);
    std::printf("proof %dx%d: minimal starts the ladder cannot finish: %ld\n", v.n, v.n, total.unsolved);
    return total.unsolved == 0 ? 0 : 1;
}

int sample(const BoardVariant& v, int count)
{
    SeededRandom random(4242u);
    ProofTally tally;
    long notMinimal = 0;
    for (int i = 0; i < count; ++i) {
        const GradedStart start = makeStart(v, random, Deduction::Trial);
        std::vector<int16_t> givens = start.givens;
        bool minimal = true;
        for (int k = 0; k < v.cellCount() && minimal; ++k) {
            const int16_t kept = givens[static_cast<std::size_t>(k)];
            if (kept == 0)
                continue;
            givens[static_cast<std::size_t>(k)] = 0;
            minimal = countSolutions(v, givens) != 1;
            givens[static_cast<std::size_t>(k)] = kept;
        }
        notMinimal += !minimal;
        ++tally.minimal;
        ++tally.minimalNeeding[static_cast<std::size_t>(start.hardest)];
    }
    std::printf("proof %dx%d: SAMPLE of %d minimal starts from uniform grids (too many sets of givens to search whole)\n",
                v.n, v.n, count);
    for (int d = 0; d < kDeductions; ++d)
        if (boardAllows(v, static_cast<Deduction>(d)))
            std::printf("proof %dx%d: minimal starts needing %s at most: %ld\n", v.n, v.n,
                        deductionName(static_cast<Deduction>(d)), tally.minimalNeeding[static_cast<std::size_t>(d)]);
    std::printf("proof %dx%d: starts with a given the ladder could not take away though one solution stays: %ld\n",
                v.n, v.n, notMinimal);
    return notMinimal == 0 ? 0 : 1;
}

// ---- the runs and their variety

// The board's symmetries: maps of cell index to cell index.
std::vector<std::vector<int>> symmetries(const BoardVariant& v)
{
    const int n = v.n;
    const LadderGroups& g = ladderGroups(v);
    const std::set<std::uint64_t> groupMasks(g.masks.begin(), g.masks.end());
    std::vector<std::vector<int>> found;
    std::vector<int> rows(static_cast<std::size_t>(n)), cols(static_cast<std::size_t>(n));
    std::iota(rows.begin(), rows.end(), 0);
    do {
        std::iota(cols.begin(), cols.end(), 0);
        do {
            for (int turn = 0; turn < 8; ++turn) {
                std::vector<int> map(static_cast<std::size_t>(n * n));
                for (int r = 0; r < n; ++r)
                    for (int c = 0; c < n; ++c) {
                        int x = cols[static_cast<std::size_t>(c)], y = rows[static_cast<std::size_t>(r)];
                        if (turn & 4)
                            std::swap(x, y);
                        if (turn & 1)
                            x = n - 1 - x;
                        if (turn & 2)
                            y = n - 1 - y;
                        map[static_cast<std::size_t>(r * n + c)] = y * n + x;
                    }
                const bool keeps = std::all_of(g.masks.begin(), g.masks.end(), [&](std::uint64_t mask) {
                    std::uint64_t image = 0;
                    for (int k = 0; k < n * n; ++k)
                        if (mask >> k & 1u)
                            image |= std::uint64_t{1} << map[static_cast<std::size_t>(k)];
                    return groupMasks.count(image) == 1;
                });
                if (keeps)
                    found.push_back(std::move(map));
            }
        } while (std::next_permutation(cols.begin(), cols.end()));
    } while (std::next_permutation(rows.begin(), rows.end()));
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

// The least of a start's images, its pictures renamed in the order they first appear.
std::string shapeOf(const std::vector<std::vector<int>>& maps, const std::vector<int16_t>& givens)
{
    std::string best;
    const std::size_t cells = givens.size();
    std::string image(cells, '0');
    for (const std::vector<int>& map : maps) {
        std::array<char, 8> name{};
        char nextName = '1';
        for (std::size_t k = 0; k < cells; ++k)
            image[static_cast<std::size_t>(map[k])] = static_cast<char>(givens[k]);
        for (char& ch : image) {
            if (ch == 0) {
                ch = '0';
                continue;
            }
            char& named = name[static_cast<std::size_t>(ch)];
            if (named == 0)
                named = nextName++;
            ch = named;
        }
        if (best.empty() || image < best)
            best = image;
    }
    return best;
}

// Every minimal start of a small board, for the count of all there are.
long allShapes(const BoardVariant& v, const std::vector<std::vector<int>>& maps)
{
    std::set<std::string> shapes;
    const int cells = v.cellCount();
    for (std::int64_t i = 0; i < orderedTopRowGrids(v); ++i) {
        const SolutionGrid grid = orderedTopRowGrid(v, i);
        for (std::uint32_t set = 0; set < (1u << cells); ++set) {
            std::vector<int16_t> givens(static_cast<std::size_t>(cells), 0);
            for (int k = 0; k < cells; ++k)
                if (set >> k & 1u)
                    givens[static_cast<std::size_t>(k)] = grid.cells[static_cast<std::size_t>(k)];
            if (countSolutions(v, givens) != 1)
                continue;
            bool minimal = true;
            for (int k = 0; k < cells && minimal; ++k) {
                if (!(set >> k & 1u))
                    continue;
                const int16_t kept = givens[static_cast<std::size_t>(k)];
                givens[static_cast<std::size_t>(k)] = 0;
                minimal = countSolutions(v, givens) != 1;
                givens[static_cast<std::size_t>(k)] = kept;
            }
            if (minimal)
                shapes.insert(shapeOf(maps, givens));
        }
    }
    return static_cast<long>(shapes.size());
}

int runs(const BoardVariant& v, int count)
{
    const std::vector<std::vector<int>> maps = symmetries(v);
    std::printf("runs %dx%d: %zu symmetries of the board\n", v.n, v.n, maps.size());
    SeededRandom random(20270105u + static_cast<std::uint32_t>(v.n));
    int failed = 0;
    const std::span<const Grade> grades = boardGrades(v);
    for (int grade = 0; grade < static_cast<int>(grades.size()); ++grade) {
        std::set<std::string> shapes;
        int bad = 0;
        long draws = 0, givens = 0;
        for (int i = 0; i < count; ++i) {
            const GradedStart start = makeGradedStart(v, random, grade);
            draws += start.draws;
            for (int16_t p : start.givens)
                givens += p != 0;
            if (countSolutions(v, start.givens) != 1 || !isOfGrade(v, start.givens, grade))
                ++bad;
            shapes.insert(shapeOf(maps, start.givens));
        }
        failed += bad;
        std::printf("runs %dx%d %s: %d starts, %d not of one solution and of the grade; %zu distinct up to renaming "
                    "and symmetry; %.1f givens and %.1f starts drawn a puzzle\n",
                    v.n, v.n, std::string(grades[static_cast<std::size_t>(grade)].key).c_str(), count, bad, shapes.size(),
                    static_cast<double>(givens) / count, static_cast<double>(draws) / count);
    }
    // A board small enough to count every start there is.
    if (v.cellCount() <= 16 && grades.size() == 1)
        std::printf("runs %dx%d: every minimal start there is, counted exhaustively: %ld distinct up to renaming and symmetry\n",
                    v.n, v.n, allShapes(v, maps));
    return failed == 0 ? 0 : 1;
}

// ---- every start the generator can make, counted

// The hardest deduction a start needs, or kDeductions where it has no single
// solution (or the ladder cannot finish it).
int levelOf(const BoardVariant& v, const std::vector<int16_t>& givens)
{
    if (countSolutions(v, givens) != 1)
        return kDeductions;
    const Grading grading = gradePuzzle(v, givens);
    return grading.solved ? static_cast<int>(grading.hardest) : kDeductions;
}

// A start the generator makes for grade g is one the grade's deductions
// solve, those of the grade below do not, and from which no given can go
// with the grade's deductions still solving it: it takes givens away while
// they do, and a given it could not take away it cannot take away later
// (fewer givens never make a puzzle easier). Each such start is reached by
// adding cells in increasing order through sets the lowest counted grade's
// deductions do not solve (its every subset is one), so one search over
// those sets finds every start of every grade counted. A set that needs a
// harder deduction than a set it holds would break that order: counted,
// and the count fails.
struct VarietySearch {
    const BoardVariant& v;
    const std::vector<std::vector<int>>& maps;
    int lowest;  // the lowest grade counted
    std::vector<int16_t> solution;
    std::vector<int16_t> givens;
    std::vector<std::set<std::string>> shapes;  // by grade
    std::vector<long> starts;                   // by grade, up to renaming only
    long visited = 0;
    long harderWithMore = 0;

    int hardest(int grade) const
    {
        return grade < 0 ? -1 : static_cast<int>(boardGrades(v)[static_cast<std::size_t>(grade)].hardest);
    }

    // Whether no given but `added` can go with the grade's deductions still solving it.
    bool minimalFor(int grade, int added)
    {
        const auto deduction = static_cast<Deduction>(hardest(grade));
        for (int k = 0; k < v.cellCount(); ++k) {
            if (k == added || givens[static_cast<std::size_t>(k)] == 0)
                continue;
            const int16_t kept = givens[static_cast<std::size_t>(k)];
            givens[static_cast<std::size_t>(k)] = 0;
            const bool stillSolved = gradePuzzle(v, givens, deduction).solved;
            givens[static_cast<std::size_t>(k)] = kept;
            if (stillSolved)
                return false;
        }
        return true;
    }

    // `givens` holds a set the lowest grade's deductions do not solve, of `level`.
    void visit(int next, int level)
    {
        ++visited;
        const int grades = static_cast<int>(boardGrades(v).size());
        for (int c = next; c < v.cellCount(); ++c) {
            givens[static_cast<std::size_t>(c)] = solution[static_cast<std::size_t>(c)];
            const int with = levelOf(v, givens);
            harderWithMore += with > level;
            for (int grade = lowest; grade < grades; ++grade)
                if (with > hardest(grade - 1) && with <= hardest(grade) && level > hardest(grade)
                    && minimalFor(grade, c)) {
                    ++starts[static_cast<std::size_t>(grade)];
                    shapes[static_cast<std::size_t>(grade)].insert(shapeOf(maps, givens));
                }
            if (with > hardest(lowest))
                visit(c + 1, with);
            givens[static_cast<std::size_t>(c)] = 0;
        }
    }
};

// Every start of grades `lowest` and up, counted exhaustively, then a sample
// of the generator's starts of each: each must be among them, and the
// distinct ones it reached are counted against all there are.
int variety(const BoardVariant& v, int lowest, int count)
{
    const std::vector<std::vector<int>> maps = symmetries(v);
    const std::span<const Grade> grades = boardGrades(v);
    const int gradeCount = static_cast<int>(grades.size());
    const std::int64_t grids = orderedTopRowGrids(v);
    std::vector<std::set<std::string>> all(grades.size());
    std::vector<long> starts(grades.size(), 0);
    long visited = 0, harderWithMore = 0;
    std::mutex lock;
    std::atomic<std::int64_t> nextGrid{0};
    auto search = [&] {
        for (std::int64_t i; (i = nextGrid++) < grids;) {
            const SolutionGrid grid = orderedTopRowGrid(v, i);
            VarietySearch one{v, maps, lowest, {grid.cells.begin(), grid.cells.begin() + v.cellCount()},
                              std::vector<int16_t>(static_cast<std::size_t>(v.cellCount()), 0),
                              std::vector<std::set<std::string>>(grades.size()), std::vector<long>(grades.size(), 0)};
            one.visit(0, levelOf(v, one.givens));
            const std::lock_guard<std::mutex> hold(lock);
            visited += one.visited;
            harderWithMore += one.harderWithMore;
            for (int g = lowest; g < gradeCount; ++g) {
                all[static_cast<std::size_t>(g)].insert(one.shapes[static_cast<std::size_t>(g)].begin(),
                                                        one.shapes[static_cast<std::size_t>(g)].end());
                starts[static_cast<std::size_t>(g)] += one.starts[static_cast<std::size_t>(g)];
            }
        }
    };
    const unsigned threadCount = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < threadCount; ++t)
        threads.emplace_back(search);
    for (std::thread& t : threads)
        t.join();
    threads.clear();
    std::printf("variety %dx%d: exhaustive: %lld of %lld grids with the top row in order searched whole; %ld sets "
                "visited; %ld sets needing a harder deduction than a set they hold\n",
                v.n, v.n, static_cast<long long>(grids), static_cast<long long>(grids), visited, harderWithMore);
    int failed = harderWithMore == 0 ? 0 : 1;

    // The sample, on several threads, each with a seed of its own.
    for (int g = lowest; g < gradeCount; ++g) {
        std::set<std::string> reached;
        long outside = 0;
        std::atomic<int> made{0};
        auto draw = [&](std::uint32_t seed) {
            SeededRandom random(seed);
            std::set<std::string> mine;
            long strays = 0;
            while (made++ < count) {
                const std::string shape = shapeOf(maps, makeGradedStart(v, random, g).givens);
                strays += all[static_cast<std::size_t>(g)].count(shape) == 0;
                mine.insert(shape);
            }
            const std::lock_guard<std::mutex> hold(lock);
            reached.insert(mine.begin(), mine.end());
            outside += strays;
        };
        for (unsigned t = 0; t < threadCount; ++t)
            threads.emplace_back(draw, 9000u + 97u * static_cast<std::uint32_t>(g) + t);
        for (std::thread& t : threads)
            t.join();
        threads.clear();
        const std::size_t there = all[static_cast<std::size_t>(g)].size();
        std::printf("variety %dx%d %s: %zu distinct starts exist up to renaming and symmetry (%ld up to renaming), "
                    "counted exhaustively; a sample of %d reached %zu of them (%.1f%%), %ld outside them\n",
                    v.n, v.n, std::string(grades[static_cast<std::size_t>(g)].key).c_str(), there,
                    starts[static_cast<std::size_t>(g)], count, reached.size(),
                    there == 0 ? 0.0 : 100.0 * static_cast<double>(reached.size()) / static_cast<double>(there), outside);
        // The figure: a thousand distinct starts, or where fewer
        // exist, all of them but a hundredth the sample did not happen on.
        const bool enough = reached.size() >= 1000 || 100 * reached.size() >= 99 * there;
        if (!enough)
            std::printf("variety %dx%d %s: FAILED: the sample reached too few\n", v.n, v.n,
                        std::string(grades[static_cast<std::size_t>(g)].key).c_str());
        failed |= outside != 0 || there == 0 || !enough;
    }
    return failed;
}

int countInstructions(const BoardVariant& v, int grade, int puzzles)
{
    SeededRandom random(7u);
    orderedTopRowGrids(v);
    ladderGroups(v);
    long givens = 0;
    for (int i = 0; i < puzzles; ++i) {
#ifdef TESSOLO_HAVE_CALLGRIND_H
        CALLGRIND_TOGGLE_COLLECT;
#endif
        const GradedStart start = makeGradedStart(v, random, grade);
#ifdef TESSOLO_HAVE_CALLGRIND_H
        CALLGRIND_TOGGLE_COLLECT;
#endif
        for (int16_t p : start.givens)
            givens += p != 0;
    }
    std::printf("puzzles %d givens %ld\n", puzzles, givens);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const auto usage = [&] {
        std::fprintf(stderr, "usage: %s proof BOARDSIZE [GRIDS] | sample BOARDSIZE COUNT | runs BOARDSIZE COUNT | variety BOARDSIZE LOWEST COUNT | count BOARDSIZE GRADE PUZZLES\n", argv[0]);
        return 2;
    };
    if (argc < 3)
        return usage();
    const int boardsize = std::atoi(argv[2]);
    if (!isBoardSize(boardsize))
        return usage();
    const BoardVariant& v = boardVariant(boardsize);
    if (std::strcmp(argv[1], "proof") == 0)
        return proof(v, argc > 3 ? std::atoll(argv[3]) : orderedTopRowGrids(v));
    if (std::strcmp(argv[1], "sample") == 0 && argc == 4)
        return sample(v, std::max(1, std::atoi(argv[3])));
    if (std::strcmp(argv[1], "runs") == 0 && argc == 4)
        return runs(v, std::max(1, std::atoi(argv[3])));
    if (std::strcmp(argv[1], "variety") == 0 && argc == 5) {
        const int lowest = std::atoi(argv[3]);
        if (lowest < 0 || lowest >= static_cast<int>(boardGrades(v).size()))
            return usage();
        return variety(v, lowest, std::max(1, std::atoi(argv[4])));
    }
    if (std::strcmp(argv[1], "count") == 0 && argc == 5) {
        const int grade = std::atoi(argv[3]);
        if (grade < 0 || grade >= static_cast<int>(boardGrades(v).size()))
            return usage();
        return countInstructions(v, grade, std::max(1, std::atoi(argv[4])));
    }
    return usage();
}
