// The play of a board without a window: tables of moves and commands, and
// the state, sounds and verdicts they give.

#include "board/board_play.h"
#include "board/board_variant.h"
#include "board/drag_drop.h"
#include "board/graded_puzzle.h"
#include "core/game_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

namespace tessolo {
namespace {

// Owns a GameState and the BoardPlay built on it, the fixture for every test here. The board goes
// on reading game after construction: tests write p.game.level or p.game.timerson later and expect
// the next verdict or command to follow. game is therefore declared before play, so it is built
// first and destroyed last.
class Play {
public:
    explicit Play(int boardsize, int level = 2, int timerson = 1)
    {
        // Level and timer option go into game before the BoardPlay is built and load() lays out
        // the first puzzle, so that the puzzle starts under them.
        game.level = static_cast<int16_t>(level);
        game.timerson = static_cast<int16_t>(timerson);
        play = std::make_unique<BoardPlay>(boardVariant(boardsize), game);
        play->load();
    }

    const BoardVariant& v() const { return play->variant(); }

    // The cells the starting position left empty, in reading order.
    std::vector<int> freeCells() const
    {
        // Cells are numbered row by row, so ascending order keeps the free cells of one row next
        // to each other in the list. The swap in fill() relies on that.
        std::vector<int> cells;
        for (int cell = 0; cell < v().cellCount(); ++cell)
            if (!play->isGiven(cell))
                cells.push_back(cell);
        return cells;
    }
    // The piece the solution puts into `cell`.
    int pieceFor(int cell) const
    {
        // The row serves twice: to look up the picture in the solution, and to choose which copy
        // of that picture belongs there, so no two cells ask for the same piece. On a board with n
        // = 6, cell 8 is column 2 of row 1.
        const int r = cell / v().n;
        return v().pieceFor(play->solution().grid.at(cell % v().n, r), r);
    }
    TwipPoint cellCorner(int cell) const { return v().cellRect(cell).topLeft(); }
    TwipPoint home(int k) const { return v().trayRect(k).topLeft(); }

    // Drops every free cell's solution piece into it.
    PlayEffects fill(bool swapTwo = false)
    {
        // The cells and pieces are listed before the first move, as two parallel lists. Only the
        // effects of the last drop are returned; those of earlier drops are discarded, and with no
        // free cell the result is a default PlayEffects.
        std::vector<int> cells = freeCells();
        std::vector<int> pieces;
        for (int cell : cells)
            pieces.push_back(pieceFor(cell));
        if (swapTwo) {
            // Two free cells of one row exchange their pictures: the row still
            // holds every picture, their columns do not.
            for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
                // Neighbours in the list need not touch on the board: free cells 1 and 3 with a
                // given at 2 count as a pair. One swap is enough, as a solution row holds each
                // picture once and both columns then go wrong. If no row has two free cells,
                // nothing is swapped.
                if (cells[i] / v().n == cells[i + 1] / v().n) {
                    std::swap(pieces[i], pieces[i + 1]);
                    break;
                }
            }
        }
        PlayEffects last;
        for (std::size_t i = 0; i < cells.size(); ++i)
            last = play->moveToCell(pieces[i], cells[i]);
        return last;
    }

    GameState game;
    std::unique_ptr<BoardPlay> play;
};

// ---------------------------------------------------------------- the check

enum class Op { Fill, FillSwapped, TakeOut, Click, Check, Undo, Redo, StartAgain, NewPuzzle, ShowSolution,
                Choose, Toggle };
enum class Judged { Nothing, Correct, Wrong };

// One row of the check table. The steps run on a fresh board of every size, and the other fields
// describe what follows them. In the graded test, recorded stands for the grade's time while the
// puzzle is still graded, and for the level's fastest time once it is not.
struct CheckCase {
    const char* what;
    std::vector<Op> steps;
    bool pending;     // the check waits after the steps
    Judged judged;    // what the check then finds
    bool recorded;    // and whether its time enters the fastest times
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// CheckCase. Without it a failing row would be printed as raw bytes instead of its text.
void PrintTo(const CheckCase& t, std::ostream* out)
{
    *out << t.what;
}

// Carries out one step. The first free cell is looked up anew on each call, so after New Puzzle a
// later step works on the new layout. There must be at least one free cell, as front() of an empty
// vector is undefined.
void run(Play& p, Op op)
{
    BoardPlay& play = *p.play;
    const int first = p.freeCells().front();
    switch (op) {
    case Op::Fill: p.fill(); break;
    case Op::FillSwapped: p.fill(true); break;
    // Puts the first free cell's piece back on its own place in the tray, which leaves a full grid
    // one piece short.
    case Op::TakeOut: play.moveTo(p.pieceFor(first), p.home(p.pieceFor(first))); break;
    case Op::Click: {
        // A press and release without a move, on a piece that can move.
        const int k = p.pieceFor(first);
        // On a full grid this arms the check again although no piece changes place; the rows with
        // Click depend on it.
        play.press(k);
        play.release(k);
        break;
    }
    // Judges at once instead of waiting. With no check pending it does nothing, as in the redo
    // row, where it runs on a grid that Undo has just opened.
    case Op::Check: play.checkDue(); break;
    case Op::Undo: play.undo(); break;
    case Op::Redo: play.redo(); break;
    case Op::StartAgain: play.command(BoardCommand::StartAgain); break;
    case Op::NewPuzzle: play.command(BoardCommand::NewPuzzle); break;
    case Op::ShowSolution: play.command(BoardCommand::ShowSolution); break;
    case Op::Choose: play.choosePictures(0); break;
    case Op::Toggle: play.command(BoardCommand::ToggleChooser); break;
    }
}

// Both TEST_P bodies below use this fixture, so each row of the table runs once on a level's
// puzzle and once on a graded one.
class PendingCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(PendingCheck, ArmedByAFullGridCancelledByANewPosition)
{
    const CheckCase& t = GetParam();
    for (int size = 0; size < kBoardSizes; ++size) {
        SCOPED_TRACE(size);
        // A new board for each size, so no verdict, history or recorded solve carries over from
        // the size before.
        Play p(size);
        for (Op op : t.steps)
            run(p, op);
        // Must be read before checkDue(), which uses up the pending check whatever the verdict.
        EXPECT_EQ(p.play->checkPending(), t.pending);
        const PlayEffects fx = p.play->checkDue();
        EXPECT_FALSE(p.play->checkPending());
        const std::optional<Verdict>& verdict = p.play->verdict();
        switch (t.judged) {
        // With nothing pending, checkDue() must leave no verdict and ask for no sound.
        case Judged::Nothing:
            EXPECT_FALSE(verdict.has_value());
            EXPECT_TRUE(fx.sounds.empty());
            break;
        // A correct grid stops the clock and offers a new puzzle, whether the player solved it or
        // had it shown. Only the recorded flag tells those two apart.
        case Judged::Correct:
            ASSERT_TRUE(verdict.has_value());
            EXPECT_TRUE(verdict->correct());
            EXPECT_EQ(fx.sounds, std::vector<GameSound>{GameSound::Fanfare});
            EXPECT_FALSE(p.play->clockRunning());
            EXPECT_TRUE(p.play->newPuzzleOffered());
            EXPECT_FALSE(p.play->showSolutionOffered());
            break;
        // The swapped pair leaves its row complete, and a piece taken out leaves a gap; both are
        // reported as RowOrColumn. The clock runs on, since the puzzle is still open.
        case Judged::Wrong:
            ASSERT_TRUE(verdict.has_value());
            EXPECT_EQ(verdict->fault, RegionFault::RowOrColumn);
            EXPECT_EQ(fx.sounds, std::vector<GameSound>{GameSound::Boink});
            EXPECT_TRUE(p.play->clockRunning());
            EXPECT_TRUE(p.play->showSolutionOffered());
            break;
        }
        EXPECT_EQ(fx.fastestTime.has_value(), t.recorded);
    }
}

// The same moves on a graded puzzle: its solve's time is its grade's, by the
// same rules (once a solve, none after a shown solution); a New Puzzle or a
// picture choice lays out a level's puzzle again, whose time is the level's.
TEST_P(PendingCheck, AGradedPuzzleEntersItsTimeByTheSameRules)
{
    const CheckCase& t = GetParam();
    // A fixed seed makes the deals the same in every run. The one generator serves all sizes in
    // turn, so the deal for a size also depends on the sizes dealt before it.
    SeededRandom random(7);
    for (int size = 0; size < kBoardSizes; ++size) {
        SCOPED_TRACE(size);
        Play p(size);
        p.play->dealGraded(0, makeGradedStart(p.v(), random, 0));
        for (Op op : t.steps)
            run(p, op);
        const PlayEffects fx = p.play->checkDue();
        // Asked of the board after the steps, not taken from the table, since a step may have
        // ended the graded puzzle. For the row {ShowSolution, NewPuzzle, Fill} the time is
        // recorded but the grade is gone, so fastestTime is expected and gradedTime is not.
        const bool graded = p.play->grade().has_value();
        EXPECT_EQ(fx.gradedTime.has_value(), t.recorded && graded);
        EXPECT_EQ(fx.fastestTime.has_value(), t.recorded && !graded);
    }
}

// Taking a piece out by hand leaves the check pending, and it then finds the grid wrong; undoing
// the last move cancels it. A solve enters its time once per layout: a click or an undo that
// completes the grid again is judged correct but adds nothing, while Start again allows a new
// entry. A shown solution bars the entry even through Start again, until New Puzzle lifts the bar.
INSTANTIATE_TEST_SUITE_P(
    Moves, PendingCheck,
    ::testing::Values(
        CheckCase{"a filled grid", {Op::Fill}, true, Judged::Correct, true},
        CheckCase{"a wrong grid", {Op::FillSwapped}, true, Judged::Wrong, false},
        CheckCase{"a piece taken out during the wait", {Op::Fill, Op::TakeOut}, true, Judged::Wrong, false},
        CheckCase{"New Puzzle", {Op::Fill, Op::NewPuzzle}, false, Judged::Nothing, false},
        CheckCase{"Start again", {Op::Fill, Op::StartAgain}, false, Judged::Nothing, false},
        CheckCase{"Show solution", {Op::Fill, Op::ShowSolution}, false, Judged::Nothing, false},
        CheckCase{"a picture choice", {Op::Fill, Op::Choose}, false, Judged::Nothing, false},
        CheckCase{"opening the chooser", {Op::Fill, Op::Toggle}, true, Judged::Correct, true},
        CheckCase{"an undone move that empties a cell cancels it", {Op::Fill, Op::Undo}, false, Judged::Nothing, false},
        CheckCase{"an undone move refills the grid", {Op::Fill, Op::Check, Op::TakeOut, Op::Check, Op::Undo}, true,
                  Judged::Correct, false},
        CheckCase{"a redone move refills the grid", {Op::Fill, Op::Undo, Op::Check, Op::Redo}, true, Judged::Correct,
                  true},
        CheckCase{"a click on the solved grid enters no second time", {Op::Fill, Op::Check, Op::Click}, true,
                  Judged::Correct, false},
        CheckCase{"a shown solution enters nothing", {Op::ShowSolution, Op::Click}, true, Judged::Correct, false},
        CheckCase{"Start again keeps a shown solution out", {Op::ShowSolution, Op::StartAgain, Op::Fill}, true,
                  Judged::Correct, false},
        CheckCase{"New Puzzle lets it in again", {Op::ShowSolution, Op::NewPuzzle, Op::Fill}, true, Judged::Correct,
                  true},
        CheckCase{"Start again after a solve enters again", {Op::Fill, Op::Check, Op::StartAgain, Op::Fill}, true,
                  Judged::Correct, true}));

// One row of the options table: the settings a solve is judged under, and whether its time then
// enters the fastest times.
struct RecordCase {
    const char* what;
    int timerson;
    int loadfailed;
    int level;
    bool recorded;
};

void PrintTo(const RecordCase& t, std::ostream* out)
{
    *out << t.what;
}

class SolveTime : public ::testing::TestWithParam<RecordCase> {};

TEST_P(SolveTime, EntersOnlyWithTheClockAndReadableTables)
{
    const RecordCase& t = GetParam();
    // Every row starts at level 2, so the puzzle is laid out at a valid level even where the row
    // later names another.
    Play p(0, 2, t.timerson);
    p.game.loadfailed = static_cast<int16_t>(t.loadfailed);
    // Ticks count even with the timer option off: the row "without the clock" also expects 37
    // seconds in its verdict, only with timed false.
    for (int i = 0; i < 37; ++i)
        p.play->clockTick();
    p.fill();
    p.game.level = static_cast<int16_t>(t.level);  // read when the grid is judged
    const PlayEffects fx = p.play->checkDue();
    // Ends the test here if there is no correct verdict, since the lines below read through the
    // optional.
    ASSERT_TRUE(p.play->verdict() && p.play->verdict()->correct());
    EXPECT_EQ(p.play->verdict()->timed, t.timerson == 1);
    EXPECT_EQ(p.play->verdict()->seconds, 37);
    EXPECT_EQ(fx.fastestTime.has_value(), t.recorded);
    if (t.recorded) {
        EXPECT_EQ(*fx.fastestTime, 37);
    }
}

// Each later row differs from the first in one setting only, so a failure points to that setting.
INSTANTIATE_TEST_SUITE_P(Options, SolveTime,
                         ::testing::Values(RecordCase{"timed", 1, 0, 2, true},
                                           RecordCase{"without the clock", 0, 0, 2, false},
                                           RecordCase{"saved files unreadable", 1, 1, 2, false},
                                           RecordCase{"no such level", 1, 0, 3, false}));

// ---------------------------------------------------------------- undo and redo

enum class Where { Home, CellX, CellY, Loose, PushedOff };

// One step and the state it must leave. undos is compared with the exact length of the history,
// but redos only with zero, through canRedo(). For Undo and Redo the piece letter merely tells the
// reader which piece moves; the board picks it from its history.
struct HistoryStep {
    enum { ToCellX, ToCellY, ToLoose, ToGiven, Click, Undo, Redo } op;
    char piece;  // 'A' or 'B': the solution pieces of the first two free cells
    Where a, b;  // where A and B lie afterwards
    int undos, redos;
    int drops;   // drop clicks the step asks for
};

TEST(BoardPlayHistory, UndoAndRedoRetraceTheMoves)
{
    Play p(0);
    BoardPlay& play = *p.play;
    const std::vector<int> free = p.freeCells();
    const int x = free[0];
    const int y = free[1];
    const int pieceA = p.pieceFor(x);
    const int pieceB = p.pieceFor(y);
    int given = 0;
    // Finds the first given cell, where a dropped piece may not stay. The loop has no upper bound
    // and relies on the layout having a given.
    while (!play.isGiven(given))
        ++given;
    // A spot clear of the cells: a drop here stays where it is and makes no click.
    const TwipPoint loose{7000, 2000};
    // Turns a Where into the corner expected for piece k. Only Home depends on k, as each piece
    // has its own place in the tray.
    auto corner = [&](Where where, int k) {
        switch (where) {
        case Where::Home: return p.home(k);
        case Where::CellX: return p.cellCorner(x);
        case Where::CellY: return p.cellCorner(y);
        case Where::Loose: return loose;
        case Where::PushedOff: break;
        }
        return TwipPoint{p.cellCorner(given).x + kPushOffRight, p.cellCorner(given).y - kPushOffUp};
    };

    // The steps form one sequence, each starting from the position the last one left, so a row
    // cannot be moved or dropped alone. The click belongs to where a piece lands: undoing B from
    // the loose spot brings it home with one Tap. Dropping A on a given clicks once, but the final
    // Redo, which sets it straight on the pushed-off spot, is silent.
    const HistoryStep steps[] = {
        {HistoryStep::ToCellX, 'A', Where::CellX, Where::Home, 1, 0, 1},
        {HistoryStep::ToLoose, 'B', Where::CellX, Where::Loose, 2, 0, 0},
        {HistoryStep::Undo, 'B', Where::CellX, Where::Home, 1, 1, 1},
        {HistoryStep::Undo, 'A', Where::Home, Where::Home, 0, 2, 1},
        {HistoryStep::Undo, 'A', Where::Home, Where::Home, 0, 2, 0},  // nothing more to undo
        {HistoryStep::Redo, 'A', Where::CellX, Where::Home, 1, 1, 1},
        {HistoryStep::ToCellY, 'B', Where::CellX, Where::CellY, 2, 0, 1},  // a new move drops the redo
        {HistoryStep::Click, 'B', Where::CellX, Where::CellY, 2, 0, 1},    // moves nothing, enters nothing
        {HistoryStep::ToGiven, 'A', Where::PushedOff, Where::CellY, 3, 0, 1},
        {HistoryStep::Undo, 'A', Where::CellX, Where::CellY, 2, 1, 1},
        {HistoryStep::Undo, 'B', Where::CellX, Where::Home, 1, 2, 1},
        {HistoryStep::Redo, 'B', Where::CellX, Where::CellY, 2, 1, 1},
        {HistoryStep::Redo, 'A', Where::PushedOff, Where::CellY, 3, 0, 0},
    };
    int line = 0;
    for (const HistoryStep& s : steps) {
        // Numbers the rows from 1, so a failure names the row of the table that broke.
        SCOPED_TRACE(++line);
        const int k = s.piece == 'A' ? pieceA : pieceB;
        PlayEffects fx;
        switch (s.op) {
        case HistoryStep::ToCellX: fx = play.moveToCell(k, x); break;
        case HistoryStep::ToCellY: fx = play.moveToCell(k, y); break;
        case HistoryStep::ToLoose: fx = play.moveTo(k, loose); break;
        case HistoryStep::ToGiven: fx = play.moveToCell(k, given); break;
        case HistoryStep::Click: play.press(k); fx = play.release(k); break;
        case HistoryStep::Undo: fx = play.undo(); break;
        case HistoryStep::Redo: fx = play.redo(); break;
        }
        EXPECT_EQ(play.piecePosition(pieceA), corner(s.a, pieceA));
        EXPECT_EQ(play.piecePosition(pieceB), corner(s.b, pieceB));
        EXPECT_EQ(play.history().size(), static_cast<std::size_t>(s.undos));
        EXPECT_EQ(play.canUndo(), s.undos > 0);
        EXPECT_EQ(play.canRedo(), s.redos > 0);
        // The sound list must hold exactly this many Taps and nothing else; zero drops means an
        // empty list.
        EXPECT_EQ(fx.sounds, std::vector<GameSound>(static_cast<std::size_t>(s.drops), GameSound::Tap));
    }
}

TEST(BoardPlayHistory, AMouseMoveRunsFromThePressToTheDrop)
{
    Play p(1);
    BoardPlay& play = *p.play;
    const int cell = p.freeCells().front();
    const int k = p.pieceFor(cell);
    const TwipPoint from = p.home(k);
    const TwipRect target = p.v().cellRect(cell);
    play.press(k);
    // The pointer relative to the piece's corner, carrying its centre over the cell.
    const int half = p.v().cellSize / 2;
    // drag() takes half a cell off the pointer and adds the rest to the piece's corner. From
    // from.x, a pointer of target.left - from.x + half + 30 puts the corner at target.left + 30,
    // just off the cell, so that the release has something to snap.
    ASSERT_EQ(play.drag(k, {target.left - from.x + half + 30, target.top - from.y + half + 45}, true),
              DragReply::Moved);
    EXPECT_EQ(play.piecePosition(k), (TwipPoint{target.left + 30, target.top + 45}));
    play.release(k);
    ASSERT_EQ(play.history().size(), 1u);
    // The single entry runs from the place at the press to the snapped corner, not to the point 30
    // and 45 off it where the drag ended. The extra parentheses keep the preprocessor from
    // splitting the braced value at its commas.
    EXPECT_EQ(play.history().front(), (PieceMove{k, from, target.topLeft()}));
    play.undo();
    EXPECT_EQ(play.piecePosition(k), from);
}

// However long the play, the history keeps the latest moves only, whole
// steps at a time: a step of two joined moves is never cut in half, and the
// latest moves still undo in order.
TEST(BoardPlayHistory, TheHistoryKeepsTheLatestMovesAndItsMemoryStaysFlat)
{
    Play p(0);
    BoardPlay& play = *p.play;
    const int cell = p.freeCells().front();
    const int k = p.pieceFor(cell);
    const int other = p.pieceFor(p.freeCells().back());
    // The limit is taken from BoardPlay, so the test follows if it changes.
    constexpr std::size_t kMax = BoardPlay::kMaxUndoMoves;
    std::size_t longest = 0;
    for (std::size_t n = 0; n < 5 * kMax; ++n) {
        // movesEntered() counts every move ever entered and does not fall when old ones are
        // dropped. A count taken before the pair therefore still marks where the pair begins after
        // the history has been cut.
        const std::size_t entered = play.movesEntered();
        play.moveToCell(k, cell);
        play.moveTo(k, p.home(k));
        // Every third pair is one step, as a key that makes room is.
        if (n % 3 == 0)
            play.joinMovesSince(entered);
        longest = std::max(longest, play.history().size());
        ASSERT_EQ(play.movesEntered(), 2 * (n + 1));
    }
    // The history may run past the limit before it is cut back: the bound allows a quarter more
    // and one extra move. For a limit of 100 that would be 126.
    EXPECT_LE(longest, kMax + kMax / 4 + 1);
    EXPECT_GE(play.history().size(), kMax);
    EXPECT_FALSE(play.history().front().joined);  // no step begins with half of one
    // The latest moves undo in order; the joined pair goes in one undo.
    play.moveToCell(other, p.freeCells().back());
    play.undo();
    EXPECT_EQ(play.piecePosition(other), p.home(other));
    const std::size_t before = play.history().size();
    play.undo();
    // The last pair was entered with n = 5 * kMax - 1 and was joined only if that divides by 3.
    // Were kMax 1000, n would be 4999, which leaves 1, so the undo would take back a single move;
    // a joined pair takes back two.
    EXPECT_EQ(play.history().size(), before - ((5 * kMax - 1) % 3 == 0 ? 2 : 1));
    EXPECT_TRUE(play.canUndo());
}

TEST(BoardPlayHistory, CommandsThatLayOutAPositionStartAfresh)
{
    const struct {
        const char* what;
        Op op;
        bool keeps;
    } cases[] = {
        {"Start again", Op::StartAgain, false}, {"New Puzzle", Op::NewPuzzle, false},
        {"Show solution", Op::ShowSolution, false}, {"a picture choice", Op::Choose, false},
        {"opening the chooser", Op::Toggle, true},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        Play p(2);
        // Two moves and one undo leave one move to undo and one to redo, so the test sees both
        // sides of the history cleared or kept.
        p.play->moveToCell(p.pieceFor(p.freeCells().front()), p.freeCells().front());
        p.play->moveToCell(p.pieceFor(p.freeCells().back()), p.freeCells().back());
        p.play->undo();
        ASSERT_TRUE(p.play->canUndo() && p.play->canRedo());
        run(p, t.op);
        EXPECT_EQ(p.play->canUndo(), t.keeps);
        EXPECT_EQ(p.play->canRedo(), t.keeps);
    }
}

// ---------------------------------------------------------------- the pointer

TEST(BoardPlayDrag, OnlyTheLeftButtonMovesAndTheMarginRefusesWhole)
{
    Play p(0);
    BoardPlay& play = *p.play;
    const int k = p.pieceFor(p.freeCells().front());
    int locked = 0;
    // Finds a piece that is a given in this layout; the loop relies on there being one.
    while (!play.isLocked(locked))
        ++locked;
    const TwipPoint home = p.home(k);
    const struct {
        const char* what;
        int piece;
        TwipPoint pointer;  // relative to the piece's corner
        bool left;
        DragReply reply;
    } cases[] = {
        {"another button", k, {900, 900}, false, DragReply::Raised},
        {"a locked piece", locked, {900, 900}, true, DragReply::Refused},
        {"past the top margin", k, {780, 780 - home.y}, true, DragReply::Refused},
        {"the left button", k, {900, 950}, true, DragReply::Moved},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        const TwipPoint before = play.piecePosition(t.piece);
        EXPECT_EQ(play.drag(t.piece, t.pointer, t.left), t.reply);
        const TwipPoint moved{before.x + t.pointer.x - 780, before.y + t.pointer.y - 780};
        EXPECT_EQ(play.piecePosition(t.piece), t.reply == DragReply::Moved ? moved : before);
    }
}

// ---------------------------------------------------------------- layouts

class Layouts : public ::testing::TestWithParam<int> {};

TEST_P(Layouts, NewPuzzleShowSolutionAndStartAgainPlaceEveryPiece)
{
    Play p(GetParam(), 1);
    BoardPlay& play = *p.play;
    const BoardVariant& v = p.v();
    // Every piece ends where the solution puts it, given or not, and keeps its lock.
    auto expectEveryPiece = [&](bool onlyGivenInCells) {
        for (int cell = 0; cell < v.cellCount(); ++cell) {
            const int k = p.pieceFor(cell);
            const bool given = play.isGiven(cell);
            // The || binds tighter than the ?:, so the condition is "given, or all pieces are in
            // cells".
            EXPECT_EQ(play.piecePosition(k), given || !onlyGivenInCells ? p.cellCorner(cell) : p.home(k)) << k;
            EXPECT_EQ(play.isLocked(k), given) << k;
        }
    };
    expectEveryPiece(true);
    // One piece is left lying loose, so that Show solution has to collect it too and not only
    // those in the tray.
    play.moveTo(p.pieceFor(p.freeCells().front()), {7000, 2000});

    PlayEffects fx = play.command(BoardCommand::ShowSolution);
    EXPECT_TRUE(fx.piecesLaidOut);
    EXPECT_EQ(fx.sounds, std::vector<GameSound>{GameSound::Metal});
    expectEveryPiece(false);
    // Counts the filled cells from the positions and cell rectangles alone, as a second check
    // beside the piece-by-piece comparison.
    EXPECT_EQ(countFilledCells(play.piecePositions(), [&] {
                  std::vector<TwipRect> cells;
                  for (int cell = 0; cell < v.cellCount(); ++cell)
                      cells.push_back(v.cellRect(cell));
                  return cells;
              }()),
              v.cellCount());
    EXPECT_FALSE(play.checkPending());  // showing the solution arms no check

    fx = play.command(BoardCommand::StartAgain);
    EXPECT_EQ(fx.sounds, std::vector<GameSound>{GameSound::Space});
    expectEveryPiece(true);

    fx = play.command(BoardCommand::NewPuzzle);
    EXPECT_TRUE(fx.newPuzzle && fx.piecesLaidOut && fx.clockRestarted);
    expectEveryPiece(true);
    EXPECT_TRUE(obeysEveryRule(v, play.solution().grid));
}

// Range leaves out its end, so the sizes run from 0 to kBoardSizes - 1.
INSTANTIATE_TEST_SUITE_P(Sizes, Layouts, ::testing::Range(0, kBoardSizes));

TEST(BoardPlayPieces, TrayAndCellQueriesFollowThePositions)
{
    Play p(0);
    BoardPlay& play = *p.play;
    const int cell = p.freeCells().front();
    const int k = p.pieceFor(cell);
    const int picture = p.v().pictureOf(k);
    EXPECT_FALSE(play.pieceInCell(cell).has_value());
    // Pictures count from 1 and each has n consecutive pieces: with n = 6, those of picture 3
    // start at 12. Copies that are givens are not in the tray, so the first one found there may
    // have a higher number than this.
    const int lowest = (picture - 1) * p.v().n;
    std::optional<int> tray = play.trayPieceOf(picture);
    ASSERT_TRUE(tray.has_value());
    play.moveToCell(*tray, cell);
    EXPECT_EQ(play.pieceInCell(cell), tray);
    EXPECT_FALSE(play.isHome(*tray));
    // The next of its copies still in the tray is the lowest one left.
    const std::optional<int> next = play.trayPieceOf(picture);
    ASSERT_TRUE(next.has_value());
    EXPECT_GT(*next, *tray);
    EXPECT_GE(*tray, lowest);
    // Numbers just outside 1 to n must give no piece rather than one of a neighbouring picture.
    EXPECT_FALSE(play.trayPieceOf(0).has_value());
    EXPECT_FALSE(play.trayPieceOf(p.v().n + 1).has_value());
}

// ---------------------------------------------------------------- the clock

TEST(BoardPlayClock, CountsStopsAtASolveAndGoesOnAfterStartAgain)
{
    Play p(0, 2, 0);
    BoardPlay& play = *p.play;
    EXPECT_FALSE(play.clockVisible());
    EXPECT_FALSE(play.clockRunning());

    p.game.timerson = 1;
    // The timer option was switched on in game after the board was built; New Puzzle is the
    // command that has to take it up.
    PlayEffects fx = play.command(BoardCommand::NewPuzzle);
    EXPECT_TRUE(fx.clockRestarted);
    EXPECT_TRUE(play.clockVisible() && play.clockRunning());
    for (int i = 0; i < 5; ++i)
        play.clockTick();
    EXPECT_EQ(play.seconds(), 5);
    EXPECT_EQ(play.clockFace(), 5);

    p.fill();
    play.checkDue();
    EXPECT_FALSE(play.clockRunning());
    // The solve resets the running count, but the face goes on showing 5. After Start again it
    // still shows 5 until the first tick, which then shows 1 and not 6.
    EXPECT_EQ(play.seconds(), 0);
    EXPECT_EQ(play.clockFace(), 5);  // the face keeps the time of the solve

    fx = play.command(BoardCommand::StartAgain);
    EXPECT_FALSE(fx.clockRestarted);
    EXPECT_TRUE(play.clockRunning());
    EXPECT_EQ(play.clockFace(), 5);
    play.clockTick();
    EXPECT_EQ(play.clockFace(), 1);

    // The face wraps: the tick after 9999 shows 0.
    play.setSeconds(9999);
    play.clockTick();
    EXPECT_EQ(play.clockFace(), 0);
}

// ---------------------------------------------------------------- graded puzzles

// A graded start laid out: its givens locked on their cells, hints by the
// ladder to its one solution, its solve's time its grade's and never the
// level's, and New Puzzle back to a level's puzzle.
TEST(GradedPlay, LaysOutAGradedStartAndKeepsItsTimeApart)
{
    SeededRandom random(99);
    for (int size = 0; size < 3; ++size) {
        SCOPED_TRACE(size);
        Play p(size);
        // The hardest grade where it is quick to make; 6x6's first.
        const int grade = size < 2 ? static_cast<int>(boardGrades(p.v()).size()) - 1 : 0;
        const GradedStart deal = makeGradedStart(p.v(), random, grade);
        const PlayEffects dealt = p.play->dealGraded(grade, deal);
        EXPECT_TRUE(dealt.newPuzzle);
        EXPECT_EQ(p.play->grade(), grade);
        // Only the first cellCount() entries of the deal's solution belong to this board, so the
        // comparison stops there.
        EXPECT_EQ(p.play->solutionPictures(),
                  std::vector<int16_t>(deal.solution.cells.begin(), deal.solution.cells.begin() + p.v().cellCount()));
        for (int cell = 0; cell < p.v().cellCount(); ++cell) {
            // A zero in givens marks an empty cell; any other value is the picture given there,
            // and placed() uses the same form.
            const bool given = deal.givens[static_cast<std::size_t>(cell)] != 0;
            EXPECT_EQ(p.play->isGiven(cell), given) << cell;
            EXPECT_EQ(p.play->placed()[static_cast<std::size_t>(cell)], deal.givens[static_cast<std::size_t>(cell)]);
            if (given) {
                EXPECT_TRUE(p.play->isLocked(p.pieceFor(cell)));
            }
        }

        // Hints alone finish it: each places the solution's picture.
        for (int hints = 0; hints <= p.v().cellCount(); ++hints) {
            const std::optional<Hint> hint = p.play->hint();
            if (!hint)
                break;
            // Must hold before followHint(): from this start, every hint has to name a picture to
            // place.
            ASSERT_TRUE(hint->places());
            p.play->noteHint();
            p.play->followHint(*hint);
        }
        EXPECT_EQ(p.play->placed(), p.play->solutionPictures());
        PlayEffects judged = p.play->checkDue();
        ASSERT_TRUE(p.play->verdict().has_value());
        EXPECT_TRUE(p.play->verdict()->correct());
        EXPECT_FALSE(judged.gradedTime.has_value());  // a hint was given

        // Solved without hints: the grade's time, not the level's.
        p.play->dealGraded(grade, deal);
        p.fill();
        judged = p.play->checkDue();
        ASSERT_TRUE(p.play->verdict().has_value());
        EXPECT_TRUE(p.play->verdict()->correct());
        EXPECT_TRUE(judged.gradedTime.has_value());
        EXPECT_FALSE(judged.fastestTime.has_value());

        // Leaves the graded puzzle, so the next solve on the same board must count for the level
        // again.
        p.play->command(BoardCommand::NewPuzzle);
        EXPECT_FALSE(p.play->grade().has_value());
        p.fill();
        EXPECT_TRUE(p.play->checkDue().fastestTime.has_value());
    }
}

}  // namespace
}  // namespace tessolo
