#pragma once
// The words a screen reader says for the pieces and cells of a board: a piece
// by its picture and where it lies ("Yellow star, tray place 5", "Yellow star
// in row 2, column 3, given"), an empty cell by its place and the rule regions
// it belongs to beyond its row and column ("Row 1, column 3, empty, turquoise
// quarter"). Rows, columns and tray places are counted from 1, as a player
// counts them; the regions come from the variant's own list of rule regions,
// so a board reads as its rules are judged.

#include "board/board_variant.h"
#include "core/twips.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessolo {

class BoardPlay;

// Where a piece lies: in a cell, at its own tray place, or anywhere else (a
// drop that snapped nowhere leaves a piece where it was let go).
struct PiecePlace {
    enum class Kind : std::uint8_t { Cell, Tray, Loose };
    Kind kind = Kind::Loose;
    Cell cell;          // with Kind::Cell
    int trayPlace = 0;  // with Kind::Tray: 1 for the tray's first place
    int digit = 0;      // with Kind::Tray: the digit that puts this picture into a cell (0: not told)
};

// Where piece k lies, from every piece's corner: in the cell whose corner it
// shares, else at its own tray place, else loose.
PiecePlace piecePlace(const BoardVariant& variant, std::span<const TwipPoint> pieces, int k);

// "Yellow star, digit 3, tray place 5", "Yellow star in row 2, column 3"
// (", given" for a given piece), "Yellow star, not in a cell".
std::string pieceName(std::string_view picture, const PiecePlace& place, bool given);

// "Row 1, column 3, empty, turquoise quarter"; on a board with diagonal rules
// also ", on a diagonal" or ", on both diagonals".
std::string emptyCellName(const BoardVariant& variant, Cell cell);

// A cell holding a piece: "Row 2, column 3, Yellow star, given, blue
// quarter" (", given" for a given cell), read beneath the piece it holds.
std::string filledCellName(const BoardVariant& variant, Cell cell, std::string_view picture, bool given);

// "Tray place 5, empty": a tray place whose piece is elsewhere.
std::string emptyTrayPlaceName(int trayPlace);

// The regions of `cell` beyond its row and column, as in an empty cell's
// name: "orange rectangle", "blue quarter, on a diagonal"; empty for none.
std::string cellRegions(const BoardVariant& variant, Cell cell);

// What a screen reader says for every piece and every cell of the board as
// `play` has it now: piece k's words at pieces[k], cell k's (r * N + c) at
// cells[k], in the pictures of the play's set.
// A piece in a cell is read with its cell, so a filled cell reads once:
// pieceInCell[k] tells which pieces fold into their cells. A tray place reads
// as its piece while that lies there (trayPlaces[k] empty), else by itself.
struct BoardWords {
    std::vector<std::string> pieces;
    std::vector<std::string> cells;
    std::vector<bool> pieceInCell;
    std::vector<std::string> trayPlaces;
};
BoardWords boardWords(const BoardPlay& play);

// The colour of a region's rectangle as a player names it ("blue",
// "turquoise"), or none for a colour no board uses.
std::optional<std::string_view> colourName(Rgb colour);

}  // namespace tessolo
