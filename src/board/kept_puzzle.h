#pragma once
// An unfinished puzzle as the game keeps it between runs: everything needed
// to lay it out again exactly as it was left (board size, level, picture set,
// the solution and its given cells, where every piece lies, the clock, the
// help used, the undo history), and its text, one "key=value" a line under
// one heading:
//
//   [unfinished]
//   board=4x4
//   level=2                      1..3, as a player names it
//   pictures=dice                the set's folder under Images
//   solution=1234 3412 4321 2143 row by row, picture numbers
//   givens=1000 0000 0010 0000   1: the cell was given and its piece is locked
//   pieces=2355,4620 ...         each piece's corner in twips, piece 0 first
//   seconds=42
//   hint=0                       a hint was given on this puzzle
//   solution-shown=0             "Show solution" was used on it
//   new-puzzle-offered=0         "New Puzzle" on view
//   show-solution-offered=1      "Show solution" on view
//   judging=0                    a full grid waited for its verdict or showed it wrong
//   grade=tricky                 a graded puzzle's grade, by its key; none for a level's
//   undo=3:2355,4620>900,1500 5:...+   piece:from>to, "+" joined to the one before
//   redo=
//   marks=0 12 0 ...             pencil marks by cell, bit p for picture p; only when there are any
//
// A step of the history names the pencil marks it changed after its move,
// "|cell=before>after" each; a step of the marks alone moves no piece, "-".
//
// A reader passes over keys it does not know, so that later additions (the
// pencil marks) go into the same text without breaking an older reader. Any
// known key that does not hold what it should, or a puzzle that breaks the
// board's rules, makes the whole text unreadable: the game then plays a new
// puzzle as it always did.

#include "board/board_play.h"
#include "board/board_variant.h"
#include "board/graded_puzzle.h"
#include "board/solution.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <optional>
#include <vector>

namespace tessolo {

struct KeptPuzzle {
    int boardsize = 0;
    int level = 0;       // 0..2
    int pictureSet = 0;  // index into the board's catalogue
    SolutionGrid solution;
    std::vector<bool> given;         // r * N + c
    std::vector<TwipPoint> pieces;   // piece k's corner
    int16_t seconds = 0;
    bool hintGiven = false;
    bool solutionShown = false;
    bool newPuzzleOffered = true;
    bool showSolutionOffered = true;
    bool judging = false;            // judged again a second after it is laid out
    std::optional<int> grade;        // a graded puzzle's grade (an index into boardGrades)
    std::vector<PieceMove> undo;     // oldest first
    std::vector<PieceMove> redo;     // as BoardPlay holds it: the next to redo last
    std::vector<PencilMarks::Pictures> marks;  // r * N + c

    // How many cells hold a piece.
    int placedCount(const BoardVariant& variant) const;
    friend bool operator==(const KeptPuzzle&, const KeptPuzzle&) = default;
};

// The most moves of each history the text holds: the newest are kept, so
// that a long game still fits in a saved file's size.
inline constexpr std::size_t kMaxKeptMoves = 1000;

QByteArray keptPuzzleText(const KeptPuzzle& puzzle);

// The puzzle the text holds for `variant`'s board, when it reads whole and
// obeys the board's rules: a solution that obeys every rule, one corner for
// every piece, each inside the window, no two pieces in one cell, each given
// cell holding the solution's piece for it, a picture set of the board's
// catalogue, a level and a clock the game can show, and moves of pieces that
// exist and are not locked, pencil marks only of the board's pictures and
// only in empty cells.
std::optional<KeptPuzzle> parseKeptPuzzle(QByteArrayView text, const BoardVariant& variant);

// A graded start made ready and not yet laid out, kept between runs so that
// the board's first visit of the next run lays out a puzzle of the grade
// chosen at once, in a text of the same kind:
//
//   [next-graded]
//   board=5x5
//   grade=fiendish
//   solution=12345 34512 51234 23451 45123
//   givens=10000 00100 00000 01000 00001
//
// Read only when it is a start of its grade: the grade's deductions finish
// it (so it has exactly one solution) and those of the grade below do not.
struct KeptGradedStart {
    int grade = 0;  // an index into boardGrades
    GradedStart start;
};
QByteArray keptGradedStartText(const BoardVariant& variant, const KeptGradedStart& kept);
std::optional<KeptGradedStart> parseKeptGradedStart(QByteArrayView text, const BoardVariant& variant);

}  // namespace tessolo
