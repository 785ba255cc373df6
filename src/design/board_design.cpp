/*
 * Holds the fixed layout and wording in which the boards' screens differ, and fills the board's
 * side into caption templates. All three functions take a board size and look it up through
 * boardVariant first: boardDesign uses the result to pick a table row, while boardWords and
 * boardText take the side n from it. The table is built once at program start and handed out by
 * reference, so callers share the same rows.
 */
#include "design/board_design.h"

#include "board/board_variant.h"

#include <QCoreApplication>

#include <array>

namespace tessolo {

namespace {

// Two rows of four squares, 1320 twips (88 pixels) apart both ways. It must stay above kDesigns,
// which copies it while both are being initialised in the order they are written.
const std::vector<TwipPoint> kThumbnails8{
    {240, 7080}, {1560, 7080}, {2880, 7080}, {4200, 7080},
    {240, 8400}, {1560, 8400}, {2880, 8400}, {4200, 8400},
};

// The rules screen names the picture folder "images"; the game matches names
// without regard to case.
const std::array<BoardDesign, kBoardSizes> kDesigns{{
    {.showSolutionTop = 4080,
     .newPuzzleTop = 4920,
     .changePicturesTop = 5760,
     .fastestTimesTop = 8880,
     .ruleText = {300, 6540, 4905, 4155},
     .rule = QT_TRANSLATE_NOOP("Design",
                               "Drag and drop the pictures into the grid so that all the pictures in each row are "
                               "different, all the pictures in each column are different, all the pictures in each "
                               "diagonal are different and all the pictures in each quarter are different."),
     .verdictTop = 3480,
     .verdictPoints = 26.25,
     .thumbnails = kThumbnails8,
     .rulePictures = {"images\\4x4puzzle.jpg", "images\\4x4solution.jpg"}},
    {.showSolutionTop = 4200,
     .newPuzzleTop = 5040,
     .changePicturesTop = 5880,
     .fastestTimesTop = 9120,
     .ruleText = {180, 6600, 5265, 3075},
     .rule = QT_TRANSLATE_NOOP("Design",
                               "Drag and drop the pictures into the grid so that all the pictures in each row are "
                               "different, all the pictures in each column are different and all the pictures along "
                               "each diagonal are different."),
     .verdictTop = 3240,
     .verdictPoints = 26.25,
     .thumbnails = kThumbnails8,
     .rulePictures = {"images\\5x5puzzle.jpg", "images\\5x5solution.jpg"}},
    {.showSolutionTop = 3960,
     .newPuzzleTop = 4740,
     .changePicturesTop = 5520,
     .fastestTimesTop = 9000,
     .ruleText = {300, 6240, 4785, 3435},
     .rule = QT_TRANSLATE_NOOP("Design",
                               "Drag and drop the pictures into the grid so that all the pictures in each row are "
                               "different, all the pictures in each column are different and all the pictures in "
                               "each of the six coloured rectangles are different."),
     .verdictTop = 3525,
     .verdictPoints = 24.0,
     .thumbnails = {{240, 6840}, {1560, 6840}, {2880, 6840}, {4200, 6840}, {1560, 8160}, {2880, 8160}},
     .rulePictures = {"images\\6x6puzzle2.jpg", "images\\6x6solution2.jpg"}},
}};

}  // namespace

const BoardDesign& boardDesign(int boardsize)
{
    // The rows lie in order of board size, 0 to 2, and this index has no range check of its own;
    // boardVariant has to turn away a wrong size first.
    return kDesigns[static_cast<std::size_t>(boardVariant(boardsize).boardsize)];
}

std::string boardWords(const char* sizeTemplate, int boardsize)
{
    // arg fills both "%1" marks at once, so side 4 turns "%1x%1 Board" into "4x4 Board".
    return QString::fromLatin1(sizeTemplate).arg(boardVariant(boardsize).n).toStdString();
}

QString boardText(const char* sizeTemplate, int boardsize)
{
    // The translation is looked up before the side goes in, because the bare template is the key;
    // a filled-in caption would match no entry.
    return QCoreApplication::translate("Design", sizeTemplate).arg(boardVariant(boardsize).n);
}

}  // namespace tessolo
