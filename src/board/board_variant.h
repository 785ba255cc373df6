#pragma once
// Everything in which the 4x4, 5x5 and 6x6 boards differ, as data. One table
// (boardVariant) drives the three boards: the board screen, the solution maker,
// the starting keys and the judge read it and never ask which size they serve.
//
// Facts held elsewhere are derived here, never copied: the picture-set count
// from the catalogue, the coloured rectangles and the marks from the judge's
// cell groups. Where the board's commands and captions lie, and how they look,
// is the screen's design (design/screen_layout.h).
//
// Conventions: positions are whole twips in the board window's client area;
// a cell is (column c, row r) and cell k = N*r + c; piece k shows picture
// number k / N + 1; picture numbers are 1..N.

#include "board/deduction.h"
#include "board/region_colours.h"
#include "core/game_state.h"
#include "core/twips.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <string>
#include <vector>

namespace tessolo {

struct Cell {
    int c = 0;  // column
    int r = 0;  // row
};

// The verdict a failing region gives. The judge reports the last failing
// region in the variant's order, so the order of the enum is no ranking.
enum class RegionFault : std::uint8_t { Quarters, Rectangles, Diagonals, RowOrColumn };

// A group of N cells that must hold every picture once.
struct RuleRegion {
    RegionFault fault;
    std::vector<Cell> cells;
};

// The quarters (4x4) and rectangles (6x6) are a board's coloured blocks: each
// shows as a coloured rectangle behind its cells and gives the marks of its
// given cells their colour and file. Blocks are numbered 1.. in the reading
// order of their first cells.
constexpr bool isBlock(RegionFault fault)
{
    return fault == RegionFault::Quarters || fault == RegionFault::Rectangles;
}

// A coloured rectangle behind the cells.
struct RegionShape {
    TwipRect rect;
    Rgb colour;
};

// How a given cell's corner mark gets its picture.
enum class MarkPictures : std::uint8_t {
    BuiltIn,  // the board's own mark, a triangle in the board's colour
    ByBlock,  // the file of the cell's block: markFilePrefix, its number, ".jpg"
};

struct TrayRow {
    int count;  // pieces in this row
    int top;
};

// How makeSolution turns a size's grid after the mirror.
enum class Turning : std::uint8_t {
    QuarterTurns,         // 1 to 4 quarter turns, from a draw of 0 to 3
    QuarterTurnsFromOne,  // 2 to 5 quarter turns, from a draw of 0 to 3 plus one
    HalfTurn,             // none or a half turn, from a draw of 0 or 1
};

// The largest side of any board below: the rules' fixed tables (a solution,
// the starting keys) hold this many cells a side. The table checks it.
inline constexpr int kMaxN = 6;

// A grade of graded puzzles (board/graded_puzzle.h).
struct Grade {
    std::string_view key;  // "gentle", "tricky", "fiendish", "diabolical"; the design names it
    Deduction hardest;     // the hardest deduction a puzzle of the grade may need
};

struct BoardVariant {
    int boardsize;              // 0, 1, 2 (the size's index in GameState)
    std::string_view screenName;  // "jigsaw", "jigsaw5x5", "jigsaw6x6"
    int n;                      // 4, 5, 6
    int cellSize;               // cell and piece side
    int cellPitch;              // distance between neighbouring cells
    int gridLeft;               // Left of cell 0
    int gridTop;                // Top of cell 0

    // Tray: pieces in index order, left to right, rows top to bottom.
    std::vector<TrayRow> trayRows;
    int trayLeft;
    int trayPitch;

    // The colours of the blocks by number, or on a board without blocks the
    // one colour of the rectangle behind the whole grid (board/region_colours.h).
    std::vector<RegionColour> regionColours;
    int shapeLead;              // a region's rectangle reaches this far above and left of its cells
    int shapeTrail;             // and this far below and right of them

    int markSize;
    MarkPictures markPictures;
    std::string_view markFilePrefix;  // ByBlock: "Images\\corner", then the block's number
    Rgb builtInMarkColour;      // the design's own mark triangle
    bool bannerInChooser;       // 4x4: the banner is the chooser's last square, shown with it

    // Solution maker.
    std::vector<std::vector<int>> basePatterns;  // [pattern][r * n + c], labels 1..n
    bool reseedBeforePattern;   // 4x4 and 6x6 reseed before the base pattern, 5x5 does not
    Turning turning;
    bool columnSwaps;           // neighbouring columns of one block may swap (6x6)

    // Starting position.
    int patternSize;                           // cells given at every level
    std::vector<std::vector<int>> givenPatterns;  // key entries (1-based) set to 1
    std::array<int, kLevels> thresholds;       // by level

    // Rule regions in the order the judge tests them.
    std::vector<RuleRegion> judgeRegions;

    // Graded puzzles' grades, easiest first, as measured to be reachable on
    // the board (make bench's survey): each grade's puzzles need a deduction
    // harder than the grade before allows, and none harder than its own.
    std::vector<Grade> grades;

    // The instructions that makeSolution plus makeStartKeys may take per
    // call (make bench counts them), as counted at bcad3eb: a new puzzle's
    // rules may never cost more.
    double rulesInstructionCeiling;

    // Derived from the above and from the picture catalogue when the table is made.
    int pictureSetCount = 0;            // the sets of the board's catalogue: 8, 8, 6
    std::vector<RegionShape> shapes{};  // the blocks' rectangles by number, or the whole grid's
    std::vector<int> cellBlocks{};      // the block of each cell (r * N + c), 0-based, or -1
    std::uint32_t sharedColumns = 0;    // bit c: columns c and c + 1 lie in the same blocks

    // Derived geometry.
    int cellCount() const { return n * n; }
    TwipRect cellRect(int k) const;       // cell k
    TwipRect trayRect(int piece) const;   // the tray place and home slot of piece k
    // The corner mark of given cell k, on its piece's top-right corner.
    TwipRect markRect(int k) const;
    int pictureOf(int piece) const { return piece / n + 1; }
    // The piece the board itself puts into row r for picture p: copy r.
    int pieceFor(int picture, int row) const { return (picture - 1) * n + row; }
    // The block the cell lies in, 0-based, or -1 (5x5 has none).
    int blockOf(Cell cell) const { return cellBlocks[static_cast<std::size_t>(cell.r * n + cell.c)]; }
    // Whether columns c and c + 1 lie in the same blocks, so that swapping
    // them keeps every block's pictures.
    bool columnsShareBlocks(int c) const { return (sharedColumns >> c & 1u) != 0; }
    // "Images\..." of the mark of the given cell (c, r), or empty for the built-in mark.
    std::string markFile(Cell cell) const;
};

// The variant of board size 0 (4x4), 1 (5x5) or 2 (6x6); any other size is a
// fault of the caller and aborts.
const BoardVariant& boardVariant(int boardsize);

// Level colours, by level 0..2: the level box, the board background and the
// start screen's level buttons.
Rgb levelColour(int level);

// The region a player asks to hear at a cell: its coloured block, else a
// diagonal through it, else none.
const RuleRegion* regionToRead(const BoardVariant& variant, Cell cell);
// Every region a player can hear at a cell, in the order G reads them on
// repeated presses: its coloured block first, then each diagonal through it.
std::vector<const RuleRegion*> regionsToRead(const BoardVariant& variant, Cell cell);

// Cells in the order a player reads them: the top row first, each row from
// the left. A row then reads from the left, a column and a block from the
// top, and either diagonal from its top end, as its name says.
std::vector<Cell> inReadingOrder(std::vector<Cell> cells);

// The game window: a board's, and the rules screen's.
inline constexpr int kGameWindowWidth = 15360;
inline constexpr int kGameWindowHeight = 11520;

}  // namespace tessolo
