#pragma once
// Everything in which the 4x4, 5x5 and 6x6 boards differ, as data. One table
// (boardVariant) drives the three boards: the board screen, the solution maker,
// the starting keys and the judge read it and never ask which size they serve.
//
// Conventions: positions are whole twips in the board window's client area;
// a cell is (column c, row r) and cell k = N*r + c; piece k shows picture
// number k / N + 1; picture numbers are 1..N.

#include "core/twips.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <string>
#include <vector>

namespace tessolo {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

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

// A coloured rectangle behind the cells (Shape1(i)).
struct RegionShape {
    TwipRect rect;
    Rgb colour;
};

// How a given cell's corner mark gets its picture.
enum class MarkPictures : std::uint8_t {
    ByQuarter,    // "Images\cornerQ.jpg", Q = 1..4
    BuiltIn,      // the board's own mark, a blue triangle
    ByRectangle,  // "Images\corner6x6R.jpg", R = 1..6
};

struct TrayRow {
    int count;  // pieces in this row
    int top;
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

    std::vector<RegionShape> shapes;  // Shape1(0..)

    int markSize;
    MarkPictures markPictures;
    Rgb builtInMarkColour;      // the design's own mark triangle
    int pictureSetCount;        // 8, 8, 6
    bool bannerInChooser;       // 4x4: the banner is Image4(8), shown with the chooser

    std::string_view ruleText;  // Label1(1) while the chooser is closed

    // Elements whose place differs between the boards.
    int showSolutionTop;        // Label3(4)
    int newPuzzleTop;           // Label3(2)
    int changePicturesTop;      // Label3(5)
    int fastestTimesTop;        // Label3(3)
    TwipRect ruleLabel;         // Label1(1)
    int verdictTop;             // Label7
    double verdictPoints;       // Label7 font size
    std::vector<TwipPoint> thumbnails;  // Image4(k), k < pictureSetCount

    // Solution maker.
    std::vector<std::vector<int>> basePatterns;  // [pattern][r * n + c], labels 1..n

    // Starting position.
    int patternSize;                           // cells given at every level
    std::vector<std::vector<int>> givenPatterns;  // key entries (1-based) set to 1
    std::array<int, 3> thresholds;             // by level 0..2

    // Rule regions in the order the judge tests them.
    std::vector<RuleRegion> judgeRegions;

    // Derived geometry.
    int cellCount() const { return n * n; }
    TwipRect cellRect(int k) const;       // Image1(k)
    TwipRect trayRect(int piece) const;   // the tray place and home slot of piece k
    int pictureOf(int piece) const { return piece / n + 1; }
    // The piece the board itself puts into row r for picture p: copy r.
    int pieceFor(int picture, int row) const { return (picture - 1) * n + row; }
    // "Images\..." of the mark of the given cell (c, r), or empty for the built-in mark.
    std::string markFile(Cell cell) const;
};

// The variant of board size 0 (4x4), 1 (5x5) or 2 (6x6).
const BoardVariant& boardVariant(int boardsize);

// Level colours, by level 0..2: the level box, the board background and the
// start screen's level buttons.
Rgb levelColour(int level);

// The window of a board or of the rules screen.
inline constexpr int kGameWindowWidth = 15360;
inline constexpr int kGameWindowHeight = 11520;

}  // namespace tessolo
