#pragma once
// Pencil marks: the pictures a player thinks may still go into each empty
// cell, as plain data beside the play of a board. They never count for the
// verdict, a hint or a fastest time; they only help the player reason.
//
// A cell's marks are a set of pictures, bit p for picture p (as the hint
// solver's candidates are), so a picture's mark always has the same slot.
// Cells are indexed r * N + c, pictures 1..N, 0 on the grid for an empty cell.

#include "board/board_variant.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tessolo {

class PencilMarks {
public:
    using Pictures = std::uint32_t;  // bit p: picture p

    PencilMarks() = default;
    explicit PencilMarks(int cellCount) : cells_(static_cast<std::size_t>(cellCount), 0) {}

    int cellCount() const { return static_cast<int>(cells_.size()); }
    Pictures at(int cell) const { return cells_[static_cast<std::size_t>(cell)]; }
    bool has(int cell, int picture) const { return (at(cell) >> picture & 1u) != 0; }
    // No cell holds a mark.
    bool none() const;
    // Every cell's marks, by cell index.
    std::span<const Pictures> all() const { return cells_; }

    // Puts picture's mark into the cell, or takes it out when it is there.
    void toggle(int cell, int picture);
    // Replaces a cell's marks (a kept puzzle read back, an undo).
    void set(int cell, Pictures pictures) { cells_[static_cast<std::size_t>(cell)] = pictures; }
    void clear();
    // Each empty cell gets the pictures its row, column and regions still
    // allow; a filled cell keeps none.
    void fillPossible(const BoardVariant& variant, std::span<const int16_t> placed);
    // A piece of `picture` went into `cell`: the cell's marks go and, when
    // `tidy`, that picture's marks in every row, column and region through it.
    void piecePlaced(const BoardVariant& variant, int cell, int picture, bool tidy);

    friend bool operator==(const PencilMarks&, const PencilMarks&) = default;

private:
    std::vector<Pictures> cells_;
};

}  // namespace tessolo
