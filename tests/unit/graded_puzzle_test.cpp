// Graded puzzles: grids drawn from every grid of a board, the ladder of
// deductions taking each step only where nothing easier does, and starts of
// each grade that have one solution and need their grade's hardest step.

#include "board/board_variant.h"
#include "board/deduction_ladder.h"
#include "board/graded_puzzle.h"
#include "board/grid_maker.h"
#include "board/hint_solver.h"
#include "board/picture_catalogue.h"
#include "design/hint_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tessolo {
namespace {

std::vector<int16_t> digits(const std::string& text)
{
    std::vector<int16_t> cells;
    for (char ch : text)
        cells.push_back(static_cast<int16_t>(ch - '0'));
    return cells;
}

std::vector<int16_t> cellsOf(const BoardVariant& v, const SolutionGrid& grid)
{
    return {grid.cells.begin(), grid.cells.begin() + v.cellCount()};
}

// Every grid is one grid with its top row in order, renamed: N! times the
// table's grids are all the board's grids (48, 960 and 28,200,960).
TEST(GridMaker, HoldsEveryGridWithTheTopRowInOrderOnce)
{
    const std::map<int, std::int64_t> expected{{0, 2}, {1, 8}, {2, 39168}};
    for (const auto& [size, count] : expected) {
        const BoardVariant& v = boardVariant(size);
        ASSERT_EQ(orderedTopRowGrids(v), count) << v.n;
        std::set<std::vector<int16_t>> seen;
        for (std::int64_t i = 0; i < count; ++i) {
            const SolutionGrid grid = orderedTopRowGrid(v, i);
            ASSERT_TRUE(obeysEveryRule(v, grid)) << v.n << " grid " << i;
            for (int c = 0; c < v.n; ++c)
                ASSERT_EQ(grid.at(c, 0), c + 1);
            seen.insert(cellsOf(v, grid));
        }
        EXPECT_EQ(static_cast<std::int64_t>(seen.size()), count) << v.n;
    }
}

// A draw near 1 falls in the part of 24 bits that would favour small
// numbers, and is drawn again rather than folded in.
TEST(GridMaker, DrawsBelowANumberWithoutFavouringAny)
{
    ScriptedRandom random({16777215.0f / 16777216.0f, 0.5f});
    EXPECT_EQ(uniformBelow(random, 3), 8388608 % 3);
    EXPECT_EQ(random.remaining(), 0u);
    ScriptedRandom edge({0.0f, 16777214.0f / 16777216.0f});
    EXPECT_EQ(uniformBelow(edge, 3), 0);
    EXPECT_EQ(uniformBelow(edge, 3), 16777214 % 3);
}

// On 4x4 every one of the 48 grids comes, each about as often: a
// chi-squared figure far below what a skewed draw gives (47 degrees of
// freedom: 80 is exceeded by chance once in a hundred).
TEST(GridMaker, DrawsEvery4x4GridAlike)
{
    const BoardVariant& v = boardVariant(0);
    SeededRandom random(12345);
    std::map<std::vector<int16_t>, int> seen;
    const int draws = 48 * 200;
    for (int i = 0; i < draws; ++i) {
        const SolutionGrid grid = uniformGrid(v, random);
        ASSERT_TRUE(obeysEveryRule(v, grid));
        ++seen[cellsOf(v, grid)];
    }
    ASSERT_EQ(seen.size(), 48u);
    double chi = 0;
    for (const auto& [grid, count] : seen)
        chi += (count - 200.0) * (count - 200.0) / 200.0;
    EXPECT_LT(chi, 80.0);
}

// Solver tables: positions where a deduction is the only way forward (the
// solver with everything easier stalls there) and the step it gives. Each
// is a start the generator made, with its one solution.
struct LadderCase {
    int boardsize;
    const char* givens;
    const char* solution;
    Deduction deduction;
    std::vector<std::pair<int, unsigned>> removed;  // cell, pictures taken out; a placing: its cell, its picture's bit
};

const std::vector<LadderCase> kLadderCases{
    // Only picture 2 fits in row 2, column 2 once hidden singles stall.
    {1, "0500000013000000004000000", "3512452413415321324524351", Deduction::NakedSingle, {{6, 1u << 2}}},
    {2, "346000000000000000001052005641000000", "346215152436523164461352235641614523", Deduction::NakedSingle,
     {{5, 1u << 5}}},
    // Column 3's cells in rows 3 and 4 take only pictures 2 and 4 between them.
    {2, "000640000001130000050000000006006510", "215643463251132465654132541326326514", Deduction::Pair,
     {{2, 1u << 2}, {8, (1u << 2) | (1u << 4)}, {26, (1u << 2) | (1u << 4)}}},
    // Row 1's picture 2 can only go in its cells of rectangle 2, so no other cell of the rectangle takes it.
    {2, "601004000060004006000050010000020003", "631524542361254136163452316245425613", Deduction::Confined,
     {{9, 1u << 2}, {11, 1u << 2}}},
    // Picture 2 in rows 1 and 4 can only go on the diagonal from the top left and in column 5.
    {1, "0050000000003003040000001", "4351225143123543142554231", Deduction::Fish, {{6, 1u << 2}, {14, 1u << 2}}},
    // Picture 5 tried in the top left corner leaves a group without a place.
    {1, "0400023500000000000000002", "1423523514514234235135142", Deduction::Trial, {{0, 1u << 5}}},
    {2, "051300000000010000030006520403000000", "451362362541615234234156526413143625", Deduction::Trial,
     {{0, 1u << 2}}},
};

TEST(DeductionLadder, TakesEachDeductionOnlyWhereNothingEasierGoesOn)
{
    for (const LadderCase& row : kLadderCases) {
        const BoardVariant& v = boardVariant(row.boardsize);
        const std::vector<int16_t> givens = digits(row.givens), solution = digits(row.solution);
        SCOPED_TRACE(row.givens);
        ASSERT_EQ(countSolutions(v, givens), 1);
        int below = static_cast<int>(row.deduction) - 1;
        while (!boardAllows(v, static_cast<Deduction>(below)))
            --below;
        EXPECT_FALSE(gradePuzzle(v, givens, static_cast<Deduction>(below)).solved);
        const Grading graded = gradePuzzle(v, givens, row.deduction);
        EXPECT_TRUE(graded.solved);
        EXPECT_EQ(graded.hardest, row.deduction);

        Candidates state = candidatesOf(v, givens);
        while (std::optional<Step> step = nextStep(v, state, static_cast<Deduction>(below)))
            applyStep(v, state, *step);
        const std::optional<Step> step = nextStep(v, state, row.deduction);
        ASSERT_TRUE(step.has_value());
        EXPECT_EQ(step->deduction, row.deduction);
        std::vector<std::pair<int, unsigned>> removed;
        if (step->places())
            removed.emplace_back(step->cell, 1u << step->picture);
        for (const Removal& r : step->removed) {
            removed.emplace_back(r.cell, r.pictures);
            EXPECT_FALSE(r.pictures >> solution[static_cast<std::size_t>(r.cell)] & 1u) << "took the solution's picture out of " << r.cell;
        }
        EXPECT_EQ(removed, row.removed);
    }
}

// A naked triple no pair, single or other group gives: three cells of row 1
// that between them take only pictures 1, 2 and 3.
TEST(DeductionLadder, FindsATripleWhereNoPairIs)
{
    const BoardVariant& v = boardVariant(2);
    Candidates state = candidatesOf(v, std::vector<int16_t>(36, 0));
    state.fits[0] = 0b0110;
    state.fits[1] = 0b1100;
    state.fits[2] = 0b1010;
    EXPECT_FALSE(nextStep(v, state, Deduction::Pair).has_value());
    const std::optional<Step> step = nextStep(v, state, Deduction::Triple);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->deduction, Deduction::Triple);
    EXPECT_FALSE(step->hidden);
    EXPECT_EQ(step->cells, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(step->pictures, 0b1110u);
    ASSERT_EQ(step->removed.size(), 3u);
    for (const Removal& r : step->removed)
        EXPECT_EQ(r.pictures, 0b1110u);
    // On 5x5 a triple is never tried: there it says nothing a pair or single does not.
    EXPECT_FALSE(boardAllows(boardVariant(1), Deduction::Triple));
}

// The search counts solutions where the deductions may stall.
TEST(DeductionLadder, CountsSolutionsBySearch)
{
    const BoardVariant& v = boardVariant(0);
    EXPECT_EQ(countSolutions(v, std::vector<int16_t>(16, 0), 100), 48);
    EXPECT_EQ(countSolutions(v, digits("1234000000000000"), 100), 2);
    EXPECT_EQ(countSolutions(v, digits("1100000000000000"), 100), 0);
}

// The quick check a start is made by says what the full grading says, for
// every cell taken from a start of a grid's cells, at every deduction: from
// the whole grid down to a start no cell can leave, and on starts that the
// singles do not solve, where a taken cell is never placed.
TEST(DeductionLadder, ChecksAGridsStartAsTheGradingDoes)
{
    SeededRandom random(31);
    for (int size = 0; size < kBoardSizes; ++size) {
        const BoardVariant& v = boardVariant(size);
        for (const Deduction hardest : {Deduction::HiddenSingle, Deduction::NakedSingle, Deduction::Pair, Deduction::Trial}) {
            SCOPED_TRACE(testing::Message() << v.n << "x" << v.n << " up to " << static_cast<int>(hardest));
            const SolutionGrid grid = uniformGrid(v, random);
            std::vector<int16_t> givens(grid.cells.begin(), grid.cells.begin() + v.cellCount());
            int kept = 0, taken = 0;
            for (int k = 0; k < v.cellCount(); ++k) {
                const int16_t picture = givens[static_cast<std::size_t>(k)];
                givens[static_cast<std::size_t>(k)] = 0;
                const bool solved = gradePuzzle(v, givens, hardest).solved;
                ASSERT_EQ(solvesGridStart(v, givens, hardest, k), solved) << "cell " << k;
                ASSERT_EQ(solvesGridStart(v, givens, hardest), solved) << "cell " << k;
                if (solved) {
                    ++taken;
                } else {
                    givens[static_cast<std::size_t>(k)] = picture;
                    ++kept;
                }
            }
            EXPECT_GT(taken, 0);
            EXPECT_GT(kept, 0);
        }
    }
}

// Every start of every grade: one solution, the grade's deductions solve it
// and the grade's below do not, and its givens are its solution's.
TEST(GradedPuzzle, MakesStartsOfEachGrade)
{
    SeededRandom random(2027);
    for (int size = 0; size < kBoardSizes; ++size) {
        const BoardVariant& v = boardVariant(size);
        const std::span<const Grade> grades = boardGrades(v);
        ASSERT_FALSE(grades.empty());
        for (int grade = 0; grade < static_cast<int>(grades.size()); ++grade) {
            for (int i = 0; i < (size == 2 && grade > 0 ? 2 : 6); ++i) {
                const GradedStart start = makeGradedStart(v, random, grade);
                SCOPED_TRACE(testing::Message() << v.n << "x" << v.n << " " << grades[static_cast<std::size_t>(grade)].key);
                ASSERT_TRUE(obeysEveryRule(v, start.solution));
                EXPECT_EQ(countSolutions(v, start.givens), 1);
                EXPECT_TRUE(isOfGrade(v, start.givens, grade));
                for (int k = 0; k < v.cellCount(); ++k) {
                    const int16_t given = start.givens[static_cast<std::size_t>(k)];
                    EXPECT_TRUE(given == 0 || given == start.solution.cells[static_cast<std::size_t>(k)]);
                }
            }
        }
    }
}

// A graded hint names the rulings out that lead to its placing, and hints
// alone take a puzzle that needs a trial to its one solution.
TEST(GradedPuzzle, HintsFollowTheLadderToTheSolution)
{
    for (const LadderCase& row : kLadderCases) {
        if (row.deduction < Deduction::Pair)
            continue;
        const BoardVariant& v = boardVariant(row.boardsize);
        std::vector<int16_t> placed = digits(row.givens);
        const std::vector<int16_t> solution = digits(row.solution);
        SCOPED_TRACE(row.givens);
        Deduction most = Deduction::HiddenSingle;
        for (int hints = 0;; ++hints) {
            ASSERT_LT(hints, v.cellCount());
            const std::optional<Hint> hint = nextLadderHint(v, placed, solution, Deduction::Trial);
            if (!hint)
                break;
            ASSERT_TRUE(hint->kind == HintKind::HiddenSingle || hint->kind == HintKind::NakedSingle);
            most = std::max(most, hint->hardest());
            const auto k = static_cast<std::size_t>(hint->cell.r * v.n + hint->cell.c);
            ASSERT_EQ(placed[k], 0);
            ASSERT_EQ(hint->picture, solution[k]);
            placed[k] = static_cast<int16_t>(hint->picture);
        }
        EXPECT_EQ(placed, solution);
        EXPECT_EQ(most, row.deduction);
    }
    // A wrong piece is still named first.
    const LadderCase& trial = kLadderCases[5];
    std::vector<int16_t> placed = digits(trial.givens);
    placed[0] = 5;
    const std::optional<Hint> hint = nextLadderHint(boardVariant(1), placed, digits(trial.solution), Deduction::Trial);
    ASSERT_TRUE(hint.has_value());
    EXPECT_FALSE(hint->places());
}

// The words of each ruling out, in the pictures' and groups' names, and a
// graded hint's reason: its rulings out, then the placing they lead to.
TEST(GradedHintWords, SayEachStepInPicturesAndGroups)
{
    const PictureSet shapes{"shapes", "", std::vector<std::string>(6)};
    const BoardVariant& five = boardVariant(1);
    const BoardVariant& six = boardVariant(2);
    const auto step = [](Deduction deduction, int group) {
        Step made;
        made.deduction = deduction;
        made.group = group;
        return made;
    };
    Step hiddenPair = step(Deduction::Pair, 8);
    hiddenPair.hidden = true;
    hiddenPair.pictures = (1u << 1) | (1u << 4);
    hiddenPair.cells = {5, 8};
    Step nakedPair = step(Deduction::Pair, 2);
    nakedPair.pictures = (1u << 2) | (1u << 3);
    nakedPair.cells = {0, 5};
    Step confined = step(Deduction::Confined, 12);
    confined.picture = 2;
    confined.cells = {3, 4};
    confined.otherGroup = 1;
    Step fish = step(Deduction::Fish, 7);
    fish.otherGroup = 10;
    fish.coverGroups = {0, 6};
    fish.picture = 2;
    Step trial = step(Deduction::Trial, -1);
    trial.cell = 0;
    trial.picture = 5;
    trial.otherGroup = 9;
    trial.missing = 3;
    Step emptied = trial;
    emptied.otherGroup = -1;
    emptied.emptyCell = 12;
    const QString block = groupName(six, 1);
    const struct {
        const BoardVariant& board;
        const Step& step;
        QString words;
    } cases[] = {
        {five, hiddenPair, "Row 2 needs the blue hexagon and the red square in row 2, column 1 and row 2, column 4, "
                           "so nothing else can go there."},
        {five, nakedPair, "In column 1, row 1, column 1 and row 2, column 1 can only take the green triangle and the "
                          "yellow star between them, so no other cell of column 1 can take those."},
        {six, confined, QStringLiteral("In row 1, the green triangle can only go in row 1, column 4 and row 1, column 5, "
                                       "all in %1, so no other cell of %1 can take it.").arg(block)},
        {five, fish, "In row 1 and row 4, the green triangle can only go in the diagonal from the top left and column 5, "
                     "which then hold it, so no other cell of the diagonal from the top left or column 5 can take it."},
        {five, trial, "If the purple rectangle went in row 1, column 1, the single steps after it would leave row 3 no "
                      "place for the yellow star, so it cannot go there."},
        {five, emptied, "If the purple rectangle went in row 1, column 1, the single steps after it would leave no "
                        "picture for row 3, column 3, so it cannot go there."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stepWords(c.board, shapes, c.step).toStdString(), c.words.toStdString());

    Hint hint;
    hint.kind = HintKind::HiddenSingle;
    hint.cell = {2, 1};
    hint.picture = 3;
    hint.group = 8;
    hint.ruledOut = {{{0, 1}, -1}, {{3, 1}, 3}};
    hint.steps = {hiddenPair};
    EXPECT_EQ(hintReason(five, shapes, hint).toStdString(),
              (cases[0].words + " So in row 2, the yellow star can only go in row 2, column 3 now.").toStdString());
    hint.kind = HintKind::NakedSingle;
    hint.takenBySteps = {1};
    EXPECT_EQ(hintReason(five, shapes, hint).toStdString(),
              (cases[0].words + " So only the yellow star fits in row 2, column 3 now.").toStdString());
    EXPECT_EQ(gradeName("fiendish").toStdString(), "Fiendish");
}

}  // namespace
}  // namespace tessolo
