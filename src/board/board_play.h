#pragma once
// The play of one board as plain state, without a window: where every piece
// lies, which pieces are locked in given cells, the clock, the answer check
// that waits a second after the grid fills, the verdict, and whether a solve
// may still enter the fastest times.
//
// The board screen feeds it the player's input (a piece pressed, dragged or
// let go, a command, a picture choice, a tick of either timer), draws the
// state that comes out and plays the sounds the input asked for. The state
// persists while the screen is unloaded, as the board's fields do; load()
// starts a visit afresh.
//
// Every way of moving a piece ends in one drop: a mouse release drops the
// piece where the drag left it, and moveTo() puts it at a corner first (a
// key, a test) and drops it there, through the same snap, push-off and
// filled-grid rules. Each drop that moves a piece enters an undo history;
// a command that lays out another position starts a fresh one.

#include "board/board_variant.h"
#include "board/graded_puzzle.h"
#include "board/hint_solver.h"
#include "board/judge.h"
#include "board/pencil_marks.h"
#include "board/solution.h"
#include "board/start_keys.h"
#include "core/game_sounds.h"
#include "core/game_state.h"
#include "core/random_source.h"
#include "core/twips.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tessolo {

struct KeptPuzzle;

// The commands that change the play; Exit and Fastest Times concern the
// screens around the board and stay with the screen.
enum class BoardCommand : std::uint8_t { StartAgain, NewPuzzle, ShowSolution, ToggleChooser };

// What the answer check found.
struct Verdict {
    std::optional<RegionFault> fault;  // none: the grid is correct
    bool timed = false;                // with Timers On the success names the time
    int16_t seconds = 0;               // the clock's face when the grid was judged
    bool correct() const { return !fault; }
};

// What an input asks of the screen beyond drawing the new state.
struct PlayEffects {
    std::vector<GameSound> sounds;        // in the order they are asked for; played only with Play Sound on
    bool newPuzzle = false;               // pictures put on the pieces afresh; locks and marks follow the given cells
    bool piecesLaidOut = false;           // every piece placed anew at once, out of the player's sight
    bool clockRestarted = false;          // the clock's second begins now
    bool chooserToggled = false;
    std::optional<int16_t> fastestTime;   // a solve's time to enter into the fastest times
    std::optional<int16_t> gradedTime;    // a graded puzzle's solve: its time, for its grade's own table
};

enum class DragReply : std::uint8_t {
    Refused,  // the move would cross the margin: nothing changes
    Raised,   // the piece is raised and the hand shows, but it stays (no left button)
    Moved,    // raised and centred under the pointer
};

// A cell's pencil marks before and after a step of the history.
struct MarkChange {
    int cell = 0;
    PencilMarks::Pictures before = 0;
    PencilMarks::Pictures after = 0;
    friend bool operator==(const MarkChange&, const MarkChange&) = default;
};

// One move of the undo history: piece k went from `from` to `to`. A move
// `joined` to the one before it is undone and redone with it, as one step
// (a digit on a filled cell sends one piece home and puts another in). A
// step of the pencil marks alone moves no piece (`piece` is kNoPiece); a
// piece placed in a cell carries the marks its placing took away.
struct PieceMove {
    static constexpr int kNoPiece = -1;
    int piece = 0;
    TwipPoint from;
    TwipPoint to;
    bool joined = false;
    std::vector<MarkChange> marks{};
    bool movesPiece() const { return piece != kNoPiece; }
    friend bool operator==(const PieceMove&, const PieceMove&) = default;
};

class BoardPlay {
public:
    // `game` gives the level, Timers On and whether the saved files were read,
    // looked at when they matter, as the board reads them from the game state.
    BoardPlay(const BoardVariant& variant, const GameState& game,
              std::unique_ptr<RandomSource> random = std::make_unique<SystemRandom>());

    const BoardVariant& variant() const { return variant_; }

    // ---- the board's own fields, read through their roles
    int16_t cellCount() const { return cellCount_; }
    const SolutionState& solution() const { return solution_; }
    const StartKeys& startKeys() const { return startKeys_; }
    // The clock's count; set, it runs on from there (a test's way past many ticks).
    int16_t seconds() const { return seconds_; }
    void setSeconds(int16_t count) { seconds_ = count; }
    bool chooserOpen() const { return chooserOn_ == 1; }
    // The picture set the pieces show: always one of the board's sets.
    int pictureSet() const { return pictureSet_; }

    // ---- the state the screen draws
    TwipPoint piecePosition(int k) const { return positions_[static_cast<std::size_t>(k)]; }
    std::span<const TwipPoint> piecePositions() const { return positions_; }
    // Locked in a given cell: takes no drag.
    bool isLocked(int k) const { return locked_[static_cast<std::size_t>(k)]; }
    // Whether cell k (r * N + c) was given by the starting position: it shows a mark.
    bool isGiven(int cell) const { return startKeys_.fixed[static_cast<std::size_t>(cell)] == 1; }
    // The verdict on view; none while it is hidden.
    const std::optional<Verdict>& verdict() const { return verdict_; }
    bool newPuzzleOffered() const { return newPuzzleOffered_; }      // "New Puzzle" on view
    bool showSolutionOffered() const { return showSolutionOffered_; }  // "Show solution" on view
    bool clockVisible() const { return clockVisible_; }
    bool clockRunning() const { return clockRunning_; }
    // The seconds on the clock's face: a solve stops the count at 0 but the
    // face keeps the time, and that time is the one recorded.
    int16_t clockFace() const { return clockFace_; }
    // The answer check waits for its second to pass.
    bool checkPending() const { return checkPending_; }
    // A solve now may enter the fastest times: none entered yet by this
    // start, and neither a solution shown nor a hint given since the puzzle
    // was laid out.
    bool mayRecordTime() const { return !timeRecorded_ && !solutionShown_ && !hintGiven_; }

    // ---- queries for moving pieces by cell
    // The piece lying in cell k, if any.
    std::optional<int> pieceInCell(int cell) const;
    // Whether piece k lies at its own place in the tray.
    bool isHome(int k) const;
    // The lowest-numbered piece of picture p lying at its place in the tray.
    std::optional<int> trayPieceOf(int picture) const;

    // ---- input
    // A new visit to the board: the picture set is drawn, the clock set up,
    // every piece put in the tray and the first puzzle laid out.
    PlayEffects load();

    // The mouse: a press on piece k starts a move, a drag carries it (the
    // pointer relative to the piece's corner; only the left button alone
    // moves it), a release drops it where it lies.
    void press(int k);
    DragReply drag(int k, TwipPoint pointer, bool leftButtonOnly);
    PlayEffects release(int k);
    // The piece pressed by the mouse and not yet let go.
    std::optional<int> pressedPiece() const
    {
        return pressedPiece_ >= 0 ? std::optional<int>(pressedPiece_) : std::nullopt;
    }

    // Puts piece k at `corner` and drops it there, as a release there would.
    // Locked pieces are the caller's to refuse, as the mouse never reaches them.
    PlayEffects moveTo(int k, TwipPoint corner);
    PlayEffects moveToCell(int k, int cell) { return moveTo(k, variant_.cellRect(cell).topLeft()); }

    PlayEffects command(BoardCommand command);
    // A thumbnail of the chooser: set `index` and a new puzzle in it. An index
    // that stands for no set (the 4x4 banner) changes nothing.
    PlayEffects choosePictures(int index);

    void clockTick();         // the clock, each second
    PlayEffects checkDue();   // the answer check, a second after the grid filled

    // The undo history of piece moves, by mouse or key. Undoing or redoing a
    // move puts the piece back where the move began or ended; it then counts
    // as a drop: the verdict goes, and a grid it fills arms the check. One
    // that empties a cell cancels a check still waiting (a drag out of the
    // grid leaves it armed, as it always did).
    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    PlayEffects undo();
    PlayEffects redo();
    std::span<const PieceMove> history() const { return undo_; }
    // The moves entered since the history began, the oldest let go included:
    // the history keeps the latest kMaxUndoMoves moves (and a quarter more
    // before it lets the oldest go), so its memory stays flat however long
    // the play.
    static constexpr std::size_t kMaxUndoMoves = 1000;
    std::size_t movesEntered() const { return dropped_ + undo_.size(); }
    // Makes the moves entered since movesEntered() was `entered` one step.
    void joinMovesSince(std::size_t entered);

    // ---- pencil marks: a help to the player, never counted for the
    // verdict, a hint or a fastest time. Each change is one step of the undo
    // history; a command that lays out another position clears them.
    const PencilMarks& marks() const { return marks_; }
    // Whether a piece placed in a cell also takes its picture's marks from
    // the cell's row, column and regions (the cell's own marks always go).
    void setTidyMarks(bool on) { tidyMarks_ = on; }
    bool tidyMarks() const { return tidyMarks_; }
    // Puts picture's mark into an empty cell, or takes it out; false, and
    // nothing changes, on a cell that holds a piece.
    bool toggleMark(int cell, int picture);
    // Each empty cell gets the pictures its row, column and regions still
    // allow; false when that changed nothing.
    bool fillMarks();
    // Every mark goes; false when there were none.
    bool clearMarks();
    // A release that marks instead of placing: piece k, carried from its own
    // tray place and let go where it would snap into an empty cell, goes home
    // and toggles its picture's mark in that cell (the cell, or none when the
    // release was an ordinary one and was dropped as such).
    std::optional<int> releaseAsMark(int k, PlayEffects& fx);

    // ---- hints
    // The picture on each cell now, and the solution's, indexed r * N + c.
    std::vector<int16_t> placed() const;
    std::vector<int16_t> solutionPictures() const;
    // The hint for the position now, if the grid is not full and correct.
    std::optional<Hint> hint() const;
    // A hint was given on this puzzle: it records no fastest time until a
    // new puzzle starts ("Start again" does not lift this).
    void noteHint() { hintGiven_ = true; }
    bool hintGiven() const { return hintGiven_; }
    // Does what the hint says, as a key would: a piece from the tray into its
    // cell, or the wrong piece home; one drop, one step of the undo history.
    PlayEffects followHint(const Hint& hint);

    // ---- graded puzzles (board/graded_puzzle.h)
    // Lays out `deal` as a new puzzle of the board's grade `grade` (an index
    // into boardGrades), as New Puzzle lays out a level's: its hints follow
    // the ladder of deductions and its solve's time is the grade's. New
    // Puzzle and a picture choice lay out a level's puzzle again.
    PlayEffects dealGraded(int grade, const GradedStart& deal);
    // The grade of the puzzle on the board; none for a level's.
    std::optional<int> grade() const { return grade_; }

    // ---- an unfinished puzzle kept between runs (board/kept_puzzle.h)
    // The puzzle in play as it would be kept, at the game's level now.
    KeptPuzzle kept() const;
    // Lays out a kept puzzle of this board exactly as it was left, the clock
    // going on from its seconds, as load() lays out a new one. The game's
    // level must be the puzzle's.
    PlayEffects continueFrom(const KeptPuzzle& puzzle);

private:
    // The puzzle in play.
    int16_t cellCount_ = 0;
    SolutionState solution_;  // makeSolution's grid and symmetry
    StartKeys startKeys_;     // makeStartKeys' keys and the given cells (fixed)
    int16_t seconds_ = 0;     // the clock's count
    int16_t chooserOn_ = 0;   // 1 while the picture chooser is open
    int16_t pictureSet_ = 0;  // the catalogue's set the pieces show

    PlayEffects drop(int k, TwipPoint from);
    PlayEffects putPiece(int k, TwipPoint corner);
    void settle(int filledCells);
    void newPuzzle(PlayEffects& fx);
    void makeSolution();
    void makeStart(PlayEffects& fx);
    void layGivens(PlayEffects& fx);
    void showSolution();
    void startAgain();
    void checkAnswer(PlayEffects& fx);
    void checkFastestTime(PlayEffects& fx);
    void freshHistory();

    const BoardVariant& variant_;
    const GameState& game_;
    std::unique_ptr<RandomSource> random_;

    std::vector<TwipRect> cells_;
    std::vector<TwipRect> homes_;
    std::vector<TwipPoint> positions_;
    std::vector<bool> locked_;

    std::optional<Verdict> verdict_;
    bool newPuzzleOffered_ = true;
    bool showSolutionOffered_ = true;
    bool clockVisible_ = false;
    bool clockRunning_ = false;
    int16_t clockFace_ = 0;
    bool checkPending_ = false;
    // One solve enters the fastest times once, and a puzzle whose solution
    // was shown enters them not at all until a new puzzle starts.
    bool timeRecorded_ = false;
    bool solutionShown_ = false;
    bool hintGiven_ = false;
    std::optional<int> grade_;

    int pressedPiece_ = -1;  // the piece under the mouse, and where its move began
    TwipPoint pressedFrom_;
    PencilMarks marks_;
    bool tidyMarks_ = true;
    // Sets the marks to `after` as one step of the history.
    bool changeMarks(const PencilMarks& after);
    void applyMarks(const PieceMove& move, bool undoing);
    std::vector<PieceMove> undo_;
    std::vector<PieceMove> redo_;
    std::size_t dropped_ = 0;  // the oldest moves let go of the history
    void enterMove(const PieceMove& move);
    void boundHistory();
};

}  // namespace tessolo
