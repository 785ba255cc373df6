#pragma once
// The hint behind the board menu: from the pictures on the grid now, the next
// step a player can reason out, explained as data. The words are the design
// layer's (design/hint_words.h); nothing here builds a sentence.
//
// The solver walks the board's own rule regions (BoardVariant::judgeRegions):
// every row, column, quarter, rectangle or diagonal is a group of N cells
// that holds each picture once. Two kinds of step follow from them:
// - a naked single: an empty cell where only one picture fits, since the
//   groups through it hold every other;
// - a hidden single: the only empty cell of a group where a picture can go,
//   since the groups through each of its other empty cells hold it.
// Every puzzle the board makes is solved by these alone.
//
// Before any step, a piece that stands in the way is named: one that repeats
// a picture in a group (the rule it breaks), else one that differs from the
// puzzle's solution (the puzzle cannot be finished with it there). A given
// piece is never named: it is the solution's.
//
// Cells are indexed r * N + c, pictures 1..N, 0 for an empty cell.

#include "board/board_variant.h"
#include "board/deduction_ladder.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tessolo {

enum class HintKind : std::uint8_t {
    RuleBroken,     // `cell`'s piece repeats `picture` in `group`, as `other` holds it too
    NotInSolution,  // `cell`'s piece is no picture of the solution there
    NakedSingle,    // only `picture` fits in `cell`; `reasons` hold the others
    HiddenSingle,   // in `group`, `picture` can only go in `cell`; `ruledOut` keep it from the rest
    FromSolution,   // no step follows from the rules alone: the solution's picture for `cell`
};

// What a group through the hinted cell already holds.
struct GroupPictures {
    int group = 0;              // index into judgeRegions
    std::vector<int> pictures;  // those not already named by an earlier group, ascending
};

// Why a hidden single's picture cannot go into another empty cell of its group.
struct RuledOut {
    Cell cell;
    int group = 0;  // a group through `cell` that holds the picture already, or -1: the hint's steps took it out
};

struct Hint {
    HintKind kind = HintKind::NakedSingle;
    Cell cell;
    int picture = 0;  // the picture to put in `cell`, or the wrong piece's picture
    int group = -1;   // HiddenSingle, RuleBroken
    Cell other;       // RuleBroken: the cell that holds the same picture in `group`
    std::vector<GroupPictures> reasons;  // NakedSingle
    std::vector<RuledOut> ruledOut;      // HiddenSingle
    // A graded puzzle's hint: the rulings out (pairs, confined pictures, a
    // trial, ...) that lead to the placing, in order, and for a naked
    // single the pictures they took out of `cell`.
    std::vector<Step> steps;
    std::vector<int> takenBySteps;
    // The hardest deduction the hint uses.
    Deduction hardest() const;
    // The cells to look at first: a cell's, or a hidden single's group's.
    bool pointsAtGroup() const { return kind == HintKind::HiddenSingle; }
    // Whether acting on the hint puts a picture in (else the piece goes home).
    bool places() const { return kind != HintKind::RuleBroken && kind != HintKind::NotInSolution; }
};

// How a group is named: its kind and number (1-based: row 2, the second block).
struct GroupPlace {
    enum class Kind : std::uint8_t { Row, Column, Block, Diagonal };
    Kind kind = Kind::Row;
    int number = 0;  // Row, Column: 1..N; Block: the block's number 1..; Diagonal: 1 from top left, 2 from top right
};
GroupPlace groupPlace(const BoardVariant& variant, int group);

// The pictures that fit in `cell` (bit p for picture p), by the groups through it.
unsigned candidates(const BoardVariant& variant, std::span<const int16_t> placed, Cell cell);

// The next step from `placed` by the rules alone: a hidden single (groups in
// the order rows, columns, then the board's other regions; pictures
// ascending), else a naked single (cells in reading order), else none.
std::optional<Hint> nextDeduction(const BoardVariant& variant, std::span<const int16_t> placed);

// The hint for the position: a wrong piece first, then the next deduction,
// else the solution's picture for the first empty cell; none on a full,
// correct grid. `solution` holds the puzzle's picture of every cell.
std::optional<Hint> nextHint(const BoardVariant& variant, std::span<const int16_t> placed,
                             std::span<const int16_t> solution);

// The same for a graded puzzle: after a wrong piece, the next placing the
// deductions up to `hardest` reach, with the fewest of the rulings out
// before it that still lead there.
std::optional<Hint> nextLadderHint(const BoardVariant& variant, std::span<const int16_t> placed,
                                   std::span<const int16_t> solution, Deduction hardest);

// The cells that repeat a picture in some group of the board: the mistakes
// the board shows on request. True at each such cell's index.
std::vector<bool> repeatedCells(const BoardVariant& variant, std::span<const int16_t> placed);

// The groups in which the picture of `cell` repeats, rows first, then
// columns, blocks and diagonals (the order a hint names groups in); none for
// an empty cell or one that is no mistake.
std::vector<int> groupsRepeatingAt(const BoardVariant& variant, std::span<const int16_t> placed, int cell);

// Which deductions a puzzle needs: the steps of each kind taken from `placed`
// to the end, hidden singles first, and whether they filled the grid. A
// puzzle needs naked singles exactly when nakedSingles > 0: hidden singles
// are tried first at every step.
struct DeductionsNeeded {
    int hiddenSingles = 0;
    int nakedSingles = 0;
    bool solved = false;
    std::vector<int16_t> grid;  // where the steps led
};
DeductionsNeeded deductionsNeeded(const BoardVariant& variant, std::span<const int16_t> placed);

}  // namespace tessolo
