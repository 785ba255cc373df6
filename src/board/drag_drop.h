#pragma once
// The rules of moving pieces, decided on rectangles in whole twips so that a
// piece lies in a cell exactly when its corner equals the cell's.
//
// A drag move centres the piece under the pointer unless any of its edges
// would come nearer than the margin to the window's edge; then the whole move
// is refused. A drop snaps the piece into the cell (or back to its own home
// slot) whose corner lies strictly less than half a cell from its own, and
// pushes it off diagonally when it lands on another piece. Push-offs that
// would carry the piece nearer than the margin to an edge bounce off it, so
// every piece stays where the player can reach it and a pile of pieces on one
// spot still fans out.

#include "board/board_variant.h"
#include "core/twips.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tessolo {

inline constexpr int kEdgeMargin = 120;
inline constexpr int kPushOffRight = 600;
inline constexpr int kPushOffUp = 600;

// The new corner of `piece` for a pointer at `pointer` (relative to the
// piece's corner), or none when the move is refused at the margin.
std::optional<TwipPoint> dragTarget(const TwipRect& piece, TwipPoint pointer, int windowWidth, int windowHeight);

// Whether `corner` lies strictly within half of `target` from target's corner,
// in both directions.
bool inCaptureZone(TwipPoint corner, const TwipRect& target);

struct DropResult {
    int clicks = 0;        // one click sound per snap
    int filledCells = 0;   // cells holding a piece afterwards
};

// Drops piece k: snaps it into a cell, sends it to its own home slot or leaves
// it, then pushes it off any piece on the same spot, within the window's
// margins, and counts filled cells. `pieces` holds every piece's corner and is
// updated in place; every piece is `cells[0]`'s size.
DropResult dropPiece(int k, std::span<TwipPoint> pieces, std::span<const TwipRect> cells,
                     std::span<const TwipRect> homes, int windowWidth = kGameWindowWidth,
                     int windowHeight = kGameWindowHeight);

// `corner` of a square piece of `size` brought within the margins as a ball
// bounces off a wall: a point inside them is left as it is, one beyond an edge
// is mirrored back by as much as it went beyond.
TwipPoint withinMargins(TwipPoint corner, int size, int windowWidth, int windowHeight);

// Pairs of (piece, cell) whose corners are equal.
int countFilledCells(std::span<const TwipPoint> pieces, std::span<const TwipRect> cells);

// The picture number on each cell (0 when empty), indexed r * N + c.
std::vector<int16_t> placedPictures(const BoardVariant& variant, std::span<const TwipPoint> pieces);

}  // namespace tessolo
