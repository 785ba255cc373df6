#pragma once
// The elements of a board window, made from the board's design as Qt's Ui::
// classes make theirs: every cell, piece, home slot, chooser thumbnail and
// given cell's mark, the coloured region rectangles, the six commands, the
// captions and the two timers, named (design/element_names.h), placed and
// captioned as the design has them, in the order that stacks them. The board
// screen connects them and draws its play on them.

#include "board/board_play.h"
#include "board/board_variant.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

#include <optional>
#include <vector>

class QTimer;

namespace tessolo {

class BoardWindow;
class CaptionLabel;
class CellElement;
class KeyCursorElement;
class PictureElement;
class PieceElement;

// The board's commands, in the order of the design's places.
enum BoardCommandLabel { kExit = 0, kStartAgain, kNewPuzzle, kFastestTimes, kShowSolution, kChangePictures, kCommandLabels };

struct BoardElements {
    BoardWindow* window = nullptr;
    std::vector<CellElement*> cells;
    std::vector<PieceElement*> pieces;
    std::vector<PictureElement*> homeSlots;
    std::vector<PictureElement*> thumbnails;  // by picture set; on 4x4 the banner is the last
    std::vector<PictureElement*> marks;
    std::vector<CaptionLabel*> commands;      // by BoardCommandLabel
    PictureElement* banner = nullptr;         // beside the chooser on 5x5 and 6x6
    CaptionLabel* levelBox = nullptr;
    CaptionLabel* ruleText = nullptr;
    CaptionLabel* clockHeading = nullptr;
    CaptionLabel* clock = nullptr;
    CaptionLabel* clockUnit = nullptr;
    CaptionLabel* verdict = nullptr;
    KeyCursorElement* keyCursor = nullptr;
    QTimer* clockTimer = nullptr;             // the clock, every second
    QTimer* checkTimer = nullptr;             // the answer check, one second after the grid fills
};

// Makes the window and the elements it opens with: the first home slot and
// the first mark only, showing `mark`; the chooser, the verdict, the clock and
// Fastest Times hidden.
void setupBoardElements(BoardElements& ui, const BoardVariant& variant, const QPixmap& mark);
// The home slots and marks after the first, which the board makes as it
// loads, and every home slot shown on its tray place.
void addHomeSlotsAndMarks(BoardElements& ui, const BoardVariant& variant, const QPixmap& mark);

// The play drawn on the elements: the pieces where the play has them (all at
// once when laid out anew, locked by a new puzzle), the chooser open or
// closed with the captions it changes, and the clock.
void drawPieces(BoardElements& ui, const BoardPlay& play, const PlayEffects& fx);
void drawChooser(BoardElements& ui, const BoardVariant& variant, const BoardPlay& play);
void drawClock(BoardElements& ui, const BoardPlay& play);
// The level box's number and the level's colour on it and the window; the colour.
QColor drawLevelColour(BoardElements& ui, int level);
// The commands the play offers and the verdict; the verdict's words when
// they appeared or changed, for a reader to be told.
std::optional<QString> drawVerdict(BoardElements& ui, const BoardPlay& play);
// The clock's and the check's timers, running while the play needs them.
void runTimers(BoardElements& ui, const BoardPlay& play, const PlayEffects& fx);

// The board's own corner mark, in its colour, drawn at the screen's pixel ratio.
QPixmap builtInMark(const BoardVariant& variant);

QColor toColour(Rgb rgb);

}  // namespace tessolo
