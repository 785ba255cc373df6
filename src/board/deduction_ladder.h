#pragma once
// The deductions a player can make on a board, easiest first, over the
// pictures each empty cell can still take (its candidates). The hint solver
// explains one step at a time with them, and a graded puzzle's grade is the
// hardest one it needs: the solver always takes the easiest step there is.
//
// Every step is one of two kinds:
// - a placing: a hidden single (the only cell of a group where a picture can
//   go) or a naked single (the only picture a cell can take);
// - a ruling out, which takes candidates away and places nothing:
//   - a pair or a triple in a group: two (three) cells that between them take
//     only two (three) pictures must hold those, so no other cell of the
//     group takes them (naked); or two (three) pictures that can only go in
//     two (three) cells of the group fill them, so those cells take nothing
//     else (hidden);
//   - a confined picture: where a group's picture can go lies wholly inside
//     another group (a block's picture in one row, a row's picture in one
//     block), so it goes there, and the rest of the other group cannot take it;
//   - a trial: a cell's picture that, tried, leads by singles alone to a
//     group with no place for some picture, or a cell with none, cannot go
//     there.
// A pair of groups crossing in one cell confines nothing a hidden single does
// not already say; a triple says nothing on a board of 5 or fewer columns
// that a pair or a single does not (its group's other empty cells are then
// a pair or a single), so triples are tried only on boards of 6.
//
// Cells are indexed r * N + c, pictures 1..N; a candidate set holds bit p for
// picture p.

#include "board/board_variant.h"
#include "board/deduction.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tessolo {


// Where the solver stands: the grid and every cell's candidates.
struct Candidates {
    std::vector<int16_t> grid;   // 0 for an empty cell
    std::vector<unsigned> fits;  // by cell; a placed cell's is its picture's bit
    bool broken = false;         // some cell takes nothing, or some group has no place for a picture
};

// Candidates of `placed`: each empty cell takes what no group through it holds.
Candidates candidatesOf(const BoardVariant& variant, std::span<const int16_t> placed);

// Cells losing candidates in a ruling out.
struct Removal {
    int cell = 0;
    unsigned pictures = 0;
};

struct Step {
    Deduction deduction = Deduction::HiddenSingle;
    int group = -1;           // the group the step is made in (a naked single: none)
    int cell = -1;            // a placing: where; a trial: the cell tried
    int picture = 0;          // a placing: what; a confined picture or a trial: the picture
    bool hidden = false;      // a pair or triple: of pictures with only these cells (else of cells with only these pictures)
    std::vector<int> cells;   // a pair or triple: its cells; a confined picture: the cells it can go in
    unsigned pictures = 0;    // a pair or triple: its pictures
    int otherGroup = -1;      // a confined picture: the group it is confined to; a trial: the group left with no place, or -1
    std::array<int, 2> coverGroups{-1, -1};  // a fish: the two groups that hold the picture in its cells
    int emptyCell = -1;       // a trial: the cell left with no picture, when no group is named
    int missing = 0;          // a trial: the picture the group has no place for
    std::vector<Removal> removed;  // a ruling out: what it takes away
    bool places() const { return deduction == Deduction::HiddenSingle || deduction == Deduction::NakedSingle; }
};

// The easiest step from `state` using deductions no harder than `hardest`,
// or none when none of them takes the solver further (or the state is
// broken). Groups are tried rows, columns, blocks, then diagonals.
std::optional<Step> nextStep(const BoardVariant& variant, const Candidates& state,
                             Deduction hardest = Deduction::Trial);

// Takes the step: places its picture (and takes it from every group through
// the cell) or removes its candidates.
void applyStep(const BoardVariant& variant, Candidates& state, const Step& step);

// How a puzzle goes with deductions no harder than `hardest`.
struct Grading {
    bool solved = false;
    Deduction hardest = Deduction::HiddenSingle;  // the hardest used, when solved
    std::array<int, kDeductions> used{};          // steps of each deduction
};
Grading gradePuzzle(const BoardVariant& variant, std::span<const int16_t> placed,
                    Deduction hardest = Deduction::Trial);

// Whether the deductions up to `hardest` solve `placed`, whose pictures are
// all cells of one solution grid: a sound step keeps each cell's picture of
// that grid among its candidates, so no state on the way is broken and no
// step looks for it. `taken`, when not -1, is the one cell `placed` lacks of
// a start these deductions solve: singles place from more givens whatever
// they place from fewer, so with singles alone the puzzle is solved as soon
// as that cell is placed.
bool solvesGridStart(const BoardVariant& variant, std::span<const int16_t> placed, Deduction hardest, int taken = -1);

// The solutions of `placed` by search, up to `limit`: 1 means the puzzle has
// exactly one.
int countSolutions(const BoardVariant& variant, std::span<const int16_t> placed, int limit = 2);

// Whether the board can need `deduction` at all (triples only on boards of 6).
bool boardAllows(const BoardVariant& variant, Deduction deduction);

// The groups of the board, as the ladder walks them: cells of each, and the
// groups through each cell, in the order rows, columns, blocks, diagonals.
struct LadderGroups {
    std::vector<std::vector<int>> cells;  // by judge region index
    std::vector<std::vector<int>> through;
    std::vector<int> order;
    std::vector<std::uint64_t> masks;     // by judge region index: bit k for each cell k
};
const LadderGroups& ladderGroups(const BoardVariant& variant);

}  // namespace tessolo
