/*
 * Keeps one bit mask per cell and edits it by bit operations. The play changes single marks
 * directly, while fillPossible and piecePlaced work them out from the grid or the variant's
 * regions; cell indexes are not checked.
 */
#include "board/pencil_marks.h"

#include "board/hint_solver.h"

#include <algorithm>

namespace tessolo {

bool PencilMarks::none() const
{
    return std::all_of(cells_.begin(), cells_.end(), [](Pictures p) { return p == 0; });
}

void PencilMarks::toggle(int cell, int picture)
{
    // Flips one bit: marks 12 with picture 3 become 4, and 12 again the next time.
    cells_[static_cast<std::size_t>(cell)] ^= Pictures{1} << picture;
}

void PencilMarks::clear()
{
    std::fill(cells_.begin(), cells_.end(), 0);
}

void PencilMarks::fillPossible(const BoardVariant& variant, std::span<const int16_t> placed)
{
    for (int k = 0; k < cellCount(); ++k) {
        const Cell cell{k % variant.n, k / variant.n};
        set(k, placed[static_cast<std::size_t>(k)] != 0 ? 0 : candidates(variant, placed, cell));
    }
}

void PencilMarks::piecePlaced(const BoardVariant& variant, int cell, int picture, bool tidy)
{
    set(cell, 0);
    if (!tidy)
        return;
    const Cell at{cell % variant.n, cell / variant.n};
    // Every bit but the picture's, so a cell lying in several regions can be masked repeatedly
    // without further change.
    const Pictures others = ~(Pictures{1} << picture);
    for (const RuleRegion& region : variant.judgeRegions) {
        const bool through = std::any_of(region.cells.begin(), region.cells.end(),
                                         [&](const Cell& c) { return c.c == at.c && c.r == at.r; });
        if (!through)
            continue;
        for (const Cell& c : region.cells)
            cells_[static_cast<std::size_t>(c.r * variant.n + c.c)] &= others;
    }
}

}  // namespace tessolo
