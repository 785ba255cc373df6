// The hint's solver and its words: the next step from a position on each
// board, in the board's own regions and picture names; a piece in the way
// named first; and hints alone taking generated puzzles to "Correct".

#include "board/board_play.h"
#include "board/board_variant.h"
#include "board/hint_solver.h"
#include "board/judge.h"
#include "design/hint_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace tessolo {
namespace {

// Pictures 1..6 of the shapes, whose names are common ("Blue hexagon" ..
// "Orange ring"), so the sentences read as a player hears them.
const PictureSet kShapes{"shapes", "", std::vector<std::string>(6)};

// A position as rows of digits, '.' for an empty cell.
std::vector<int16_t> grid(const std::vector<std::string>& rows)
{
    // Cells are stored row after row, so row r, column c of a board n wide is at r * n + c. Row
    // lengths are not checked here; a caller that needs a full grid has to compare the size
    // itself.
    std::vector<int16_t> cells;
    for (const std::string& row : rows)
        for (char ch : row)
            cells.push_back(static_cast<int16_t>(ch == '.' ? 0 : ch - '0'));
    return cells;
}

// The solutions the positions below belong to: each board's first base pattern.
std::vector<int16_t> solutionOf(int boardsize)
{
    const std::vector<int>& pattern = boardVariant(boardsize).basePatterns.front();
    return {pattern.begin(), pattern.end()};
}

// The cell is {column, row} counted from 0, while the sentences give the row first and count from
// 1: {3, 0} is read out as "row 1, column 4".
struct StepCase {
    const char* what;
    int boardsize;
    std::vector<std::string> rows;
    HintKind kind;
    Cell cell;
    int picture;
    const char* pointer;
    const char* reason;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StepCase. A failing case is then printed by its description instead of as raw bytes.
void PrintTo(const StepCase& c, std::ostream* out)
{
    *out << c.what;
}

class HintStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(HintStep, GivesTheNextStepAndItsWords)
{
    const StepCase& c = GetParam();
    const BoardVariant& v = boardVariant(c.boardsize);
    const std::vector<int16_t> placed = grid(c.rows);
    // Stops the case here if a row was typed too short or too long, before the solver is handed a
    // grid that does not match the board.
    ASSERT_EQ(placed.size(), static_cast<std::size_t>(v.cellCount()));
    const std::optional<Hint> hint = nextHint(v, placed, solutionOf(c.boardsize));
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->kind, c.kind);
    EXPECT_EQ(hint->cell.c, c.cell.c);
    EXPECT_EQ(hint->cell.r, c.cell.r);
    EXPECT_EQ(hint->picture, c.picture);
    EXPECT_EQ(hintPointer(v, *hint).toStdString(), c.pointer);
    EXPECT_EQ(hintReason(v, kShapes, *hint).toStdString(), c.reason);
    // A step the rules give is the solution's picture.
    if (hint->places()) {
        // Only for hints that place a piece: a hint that takes one away carries the picture of the
        // piece to remove, which may not be the one the solution has there.
        EXPECT_EQ(hint->picture, solutionOf(c.boardsize)[static_cast<std::size_t>(hint->cell.r * v.n + hint->cell.c)]);
    }
}

// The solutions open with 1 on 4x4, 5 on 5x5 and 2 4 5 on 6x6, which explains the pieces named. In
// "1..1" the first 1 is right, so the second is named. In the last case both the 1 and the 4 of
// row 1 are wrong, and the repeated 4 goes first. For the naked single, row 1 holds 4 and 1 and
// column 1 holds 3 and 2, leaving 5. Cases are named by index because a GoogleTest name may not
// hold the spaces and punctuation of the descriptions.
INSTANTIATE_TEST_SUITE_P(
    EachBoard, HintStep,
    ::testing::Values(
        StepCase{"4x4: a quarter's last empty cell",
                 0, {".2..", "34..", "....", "...."},
                 HintKind::HiddenSingle, {0, 0}, 1,
                 "Look at the blue quarter.",
                 "In the blue quarter, the blue hexagon can only go in row 1, column 1: it is the only empty cell."},
        StepCase{"4x4: a piece repeating a picture in its row, the later of the two",
                 0, {"1..1", "....", "....", "...."},
                 HintKind::RuleBroken, {3, 0}, 1,
                 "Look at row 1, column 4.",
                 "Take the blue hexagon out of row 1, column 4: row 1 already has one, in row 1, column 1."},
        StepCase{"4x4: a piece repeating a picture on a diagonal",
                 0, {"1...", "....", "..1.", "...."},
                 HintKind::RuleBroken, {2, 2}, 1,
                 "Look at row 3, column 3.",
                 "Take the blue hexagon out of row 3, column 3: the diagonal from the top left already has one, in row 1, column 1."},
        StepCase{"4x4: nothing follows from an empty grid but the solution",
                 0, {"....", "....", "....", "...."},
                 HintKind::FromSolution, {0, 0}, 1,
                 "Look at row 1, column 1.",
                 "The blue hexagon goes in row 1, column 1."},
        StepCase{"5x5: only one picture fits a cell",
                 1, {"..41.", ".....", "3....", "2....", "....."},
                 HintKind::NakedSingle, {0, 0}, 5,
                 "Look at row 1, column 1.",
                 "Only the purple rectangle fits in row 1, column 1: row 1 has the blue hexagon and the red square, "
                 "column 1 has the green triangle and the yellow star."},
        StepCase{"5x5: the only place of a picture in a row",
                 1, {".....", ".1...", "....1", "..1..", "1...."},
                 HintKind::HiddenSingle, {3, 0}, 1,
                 "Look at row 1.",
                 "In row 1, the blue hexagon can only go in row 1, column 4: column 1, column 2, column 3 and "
                 "column 5 already have one."},
        StepCase{"5x5: a row's last empty cell",
                 1, {"52413", "41.52", "35241", "24135", "13524"},
                 HintKind::HiddenSingle, {2, 1}, 3,
                 "Look at row 2.",
                 "In row 2, the yellow star can only go in row 2, column 3: it is the only empty cell."},
        StepCase{"5x5: a piece that breaks no rule but is not the solution's",
                 1, {"1....", ".....", ".....", ".....", "....."},
                 HintKind::NotInSolution, {0, 0}, 1,
                 "Look at row 1, column 1.",
                 "Take the blue hexagon out of row 1, column 1: the puzzle cannot be finished with it there."},
        StepCase{"6x6: a rectangle's last empty cell",
                 2, {".45...", "361...", "......", "......", "......", "......"},
                 HintKind::HiddenSingle, {0, 0}, 2,
                 "Look at the orange rectangle.",
                 "In the orange rectangle, the green triangle can only go in row 1, column 1: it is the only empty cell."},
        StepCase{"6x6: a repeat in a rectangle named before a wrong piece earlier in reading order",
                 2, {"1..4..", ".....4", "......", "......", "......", "......"},
                 HintKind::RuleBroken, {3, 0}, 4,
                 "Look at row 1, column 4.",
                 "Take the red square out of row 1, column 4: the turquoise rectangle already has one, in row 2, column 6."}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(HintSolver, AFullCorrectGridHasNoHint)
{
    // The empty result on a finished grid is also what ends the loops further down that follow
    // hints until none is left.
    for (int size = 0; size < kBoardSizes; ++size)
        EXPECT_FALSE(nextHint(boardVariant(size), solutionOf(size), solutionOf(size))) << "board " << size;
}

TEST(HintSolver, RepeatedCellsAreExactlyThoseSharingAGroupWithTheirPicture)
{
    // 4x4: two ones in row 1, a two repeated in the blue quarter only, a
    // three on its own.
    const BoardVariant& v = boardVariant(0);
    // Cells 0 and 3 hold the ones of row 1; cells 1 and 4 hold the twos, which share neither row
    // nor column. Both cells of a repeat are marked, not just the later one. The three in cell 11
    // stays unmarked.
    const std::vector<bool> marked = repeatedCells(v, grid({"12.1", "2...", "...3", "...."}));
    std::vector<bool> expected(16, false);
    for (int k : {0, 3, 1, 4})
        expected[static_cast<std::size_t>(k)] = true;
    EXPECT_EQ(marked, expected);
    EXPECT_EQ(repeatedCells(v, solutionOf(0)), std::vector<bool>(16, false));
    // 5x5: a repeat along the other diagonal, which no row or column shares.
    const std::vector<bool> diagonal = repeatedCells(boardVariant(1), grid({"....2", ".....", "..2..", ".....", "....."}));
    // Cell 4 is the top right corner and cell 12 the centre. The count below makes sure that these
    // two are the only ones marked.
    EXPECT_TRUE(diagonal[4]);
    EXPECT_TRUE(diagonal[12]);
    EXPECT_EQ(std::count(diagonal.begin(), diagonal.end(), true), 2);
}

// Show mistakes reads a marked cell with every group its picture repeats in,
// rows first, and nothing for a cell that is no mistake.
TEST(HintWords, AMistakeNamesWhereItsPictureRepeats)
{
    struct MistakeCase {
        const char* what;
        int boardsize;
        std::vector<std::string> rows;
        int cell;
        std::string words;  // empty: no mistake
    };
    // Cells are numbered along the rows from 0. Cell 5 on 4x4 is row 2, column 2, which shares
    // both its quarter and a diagonal with the 2 in the corner, so both are named. Cell 3 in the
    // third case meets one 3 along its row and another down its column.
    const MistakeCase cases[] = {
        {"4x4 in its row", 0, {"1..1", "....", "....", "...."}, 3, "repeats its picture in row 1"},
        {"4x4 in its quarter only", 0, {"2...", ".2..", "....", "...."}, 5,
         "repeats its picture in the blue quarter and the diagonal from the top left"},
        {"4x4 in its row and column", 0, {"3..3", "....", "....", "...3"}, 3,
         "repeats its picture in row 1 and column 4"},
        {"5x5 along the diagonal from the top right", 1, {"....2", ".....", "..2..", ".....", "....."}, 12,
         "repeats its picture in the diagonal from the top right"},
        {"6x6 in its rectangle", 2, {"1.....", ".1....", "......", "......", "......", "......"}, 7,
         "repeats its picture in the orange rectangle"},
        {"an empty cell", 0, {"1..1", "....", "....", "...."}, 1, ""},
        {"a picture on its own", 0, {"1..1", "....", "....", "...2"}, 15, ""},
    };
    for (const MistakeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const BoardVariant& v = boardVariant(c.boardsize);
        const std::vector<int> groups = groupsRepeatingAt(v, grid(c.rows), c.cell);
        EXPECT_EQ(groups.empty(), c.words.empty());
        // The words are asked for only when there is a group to name; an empty list stands for no
        // mistake and is compared as an empty string.
        EXPECT_EQ(groups.empty() ? std::string() : mistakeWords(v, groups).toStdString(), c.words);
    }
}

TEST(HintWords, PicturesAndGroupsAsASentenceNamesThem)
{
    const std::span<const PictureSet> sets4 = pictureCatalogue(0);
    // An unknown theme falls back to the shapes, so a missing set shows up as a wrong name in the
    // comparisons below.
    auto set = [&](std::string_view theme) -> const PictureSet& {
        for (const PictureSet& s : sets4)
            if (s.theme == theme)
                return s;
        return kShapes;
    };
    EXPECT_EQ(pictureInSentence(kShapes, 3).toStdString(), "the yellow star");
    // Picture numbers start at 1. A face has a name of its own and takes no "the", unlike the
    // shapes, flags and cards.
    EXPECT_EQ(pictureInSentence(set("faces"), 1).toStdString(), "Zumi");
    EXPECT_EQ(pictureInSentence(set("flags"), 1).toStdString(), "the British flag");
    EXPECT_EQ(pictureInSentence(set("cards"), 1).toStdString(), "the ace of clubs");

    // Every group of every board has a name, and no two share one.
    for (int size = 0; size < kBoardSizes; ++size) {
        const BoardVariant& v = boardVariant(size);
        std::set<std::string> names;
        for (int g = 0; g < static_cast<int>(v.judgeRegions.size()); ++g)
            names.insert(groupName(v, g).toStdString());
        // The set keeps one copy of equal names, so its size falls short of the number of regions
        // as soon as two groups share a name.
        EXPECT_EQ(names.size(), v.judgeRegions.size()) << "board " << size;
    }
    Hint placed;
    placed.kind = HintKind::HiddenSingle;
    placed.cell = {2, 1};
    placed.picture = 3;
    EXPECT_EQ(hintDoneSentence(kShapes, placed).toStdString(), "The yellow star is now in row 2, column 3.");
    // The same hint with another kind changes the sentence: a single reports where the piece now
    // lies, a broken rule reports that it went back. {2, 1} is read out as row 2, column 3.
    placed.kind = HintKind::RuleBroken;
    EXPECT_EQ(hintDoneSentence(set("faces"), placed).toStdString(), "Moustache went back to the tray.");
    EXPECT_EQ(withTimeNote(QStringLiteral("Look at row 2."), true).toStdString(),
              "Look at row 2. After a hint, no fastest time is recorded for this puzzle.");
    EXPECT_EQ(withTimeNote(QStringLiteral("Look at row 2."), false).toStdString(), "Look at row 2.");
}

TEST(HintSolver, HintsAloneSolveEveryGeneratedPuzzle)
{
    // Each hint followed at once (its third stage) until the check judges the
    // grid: every step is a single, the solution's picture, one undo step.
    constexpr int kPuzzles = 300;  // per board and level
    for (int size = 0; size < kBoardSizes; ++size) {
        const BoardVariant& v = boardVariant(size);
        for (int level = 0; level < kLevels; ++level) {
            GameState game;
            game.level = static_cast<int16_t>(level);
            // The seed is fixed for each board and level, so a failure comes back on the next run:
            // board 2, level 1 gives 2 * 7919 + 1 + 1 = 15840.
            BoardPlay play(v, game, std::make_unique<SeededRandom>(static_cast<std::uint32_t>(size * 7919 + level + 1)));
            play.load();
            int naked = 0;
            for (int puzzle = 0; puzzle < kPuzzles; ++puzzle) {
                // The first puzzle is the one load() set up; a new one is asked for only from the
                // second round on.
                if (puzzle > 0)
                    play.command(BoardCommand::NewPuzzle);
                // Taken before any hint is followed, while the grid holds just the given pieces.
                // Deduction alone must reach the very grid the game keeps as its solution.
                const DeductionsNeeded needed = deductionsNeeded(v, play.placed());
                ASSERT_TRUE(needed.solved) << "board " << size << " level " << level << " puzzle " << puzzle;
                EXPECT_EQ(needed.grid, play.solutionPictures());
                // Adds 1 for a puzzle that needs at least one naked single, however many it needs,
                // so this counts puzzles and not steps.
                naked += needed.nakedSingles > 0;
                int steps = 0;
                while (std::optional<Hint> hint = play.hint()) {
                    ASSERT_TRUE(hint->kind == HintKind::HiddenSingle || hint->kind == HintKind::NakedSingle)
                        << "board " << size << " level " << level << " puzzle " << puzzle;
                    const std::size_t before = play.history().size();
                    play.followHint(*hint);
                    ASSERT_EQ(play.history().size(), before + 1);
                    // No puzzle can need more placements than the board has cells. The limit also
                    // ends the loop if a followed hint were to leave the grid unchanged and be
                    // given again.
                    ASSERT_LE(++steps, v.cellCount());
                }
                // The last placement leaves a check waiting; the verdict read below is there once
                // checkDue() has run it.
                ASSERT_TRUE(play.checkPending());
                play.checkDue();
                ASSERT_TRUE(play.verdict() && play.verdict()->correct())
                    << "board " << size << " level " << level << " puzzle " << puzzle;
            }
            // Goes into the test report as a figure to read; it is not compared with anything.
            RecordProperty("naked_singles_needed_" + std::to_string(size) + "_" + std::to_string(level), naked);
        }
    }
}

TEST(HintSolver, FollowingAWrongPieceHintSendsItHomeInOneUndoStep)
{
    GameState game;
    BoardPlay play(boardVariant(0), game, std::make_unique<SeededRandom>(5));
    play.load();
    const std::vector<int16_t> solution = play.solutionPictures();
    int empty = 0;
    // Finds the first empty cell. The piece comes as an optional, so piece number 0 still counts
    // as present.
    while (play.pieceInCell(empty))
        ++empty;
    // A piece of another picture than the solution's into the first empty cell.
    const int wrongPicture = solution[static_cast<std::size_t>(empty)] % 4 + 1;
    const std::optional<int> k = play.trayPieceOf(wrongPicture);
    ASSERT_TRUE(k);
    play.moveToCell(*k, empty);
    const std::optional<Hint> hint = play.hint();
    ASSERT_TRUE(hint);
    // The kind is left open because the wrong piece may or may not also repeat a picture already
    // on the board; either way the hint must take it away.
    EXPECT_FALSE(hint->places());
    EXPECT_EQ(hint->cell.r * 4 + hint->cell.c, empty);
    play.followHint(*hint);
    EXPECT_TRUE(play.isHome(*k));
    // One entry for the move into the cell and one for the way home. The undo below therefore
    // takes back only the second, and the wrong piece is in its cell again.
    EXPECT_EQ(play.history().size(), 2u);
    play.undo();
    EXPECT_EQ(play.pieceInCell(empty), k);
}

TEST(HintSolver, AHintKeepsThePuzzleFromTheFastestTimesUntilANewPuzzle)
{
    GameState game;
    game.timerson = 1;
    BoardPlay play(boardVariant(1), game, std::make_unique<SeededRandom>(9));
    play.load();
    // The starting point for the rest: without it, the refusals below could have some other cause
    // than the hint.
    EXPECT_TRUE(play.mayRecordTime());
    // Marks the puzzle without moving a piece, so merely being shown a hint is enough to lose the
    // time.
    play.noteHint();
    EXPECT_FALSE(play.mayRecordTime());
    while (std::optional<Hint> hint = play.hint())
        play.followHint(*hint);
    const PlayEffects fx = play.checkDue();
    ASSERT_TRUE(play.verdict() && play.verdict()->correct());
    EXPECT_FALSE(fx.fastestTime);
    // Starting again keeps the same puzzle, for which the player has already had help, so the mark
    // stays; only the new puzzle clears it.
    play.command(BoardCommand::StartAgain);
    EXPECT_FALSE(play.mayRecordTime());
    play.command(BoardCommand::NewPuzzle);
    EXPECT_TRUE(play.mayRecordTime());
    EXPECT_FALSE(play.hintGiven());
}

}  // namespace
}  // namespace tessolo
